import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// One benefit component: its caption over a "$" and a borderless amount field on a hairline, and
// under it the message for text that is not an amount.
ColumnLayout {
    id: component

    required property string caption
    property alias text: field.text
    // The message under the field; empty when there is none.
    property string error
    readonly property alias field: field

    // Every edit the user makes, with the field's new text.
    signal edited(string text)

    spacing: 2

    Label {
        text: component.caption
        font.pixelSize: Theme.caption
        color: Theme.secondary
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Label {
            Layout.alignment: Qt.AlignBaseline
            text: "$"
            Accessible.ignored: true
            font.pixelSize: Theme.componentField
            font.weight: Font.Light
            color: Theme.secondary
        }
        TextField {
            id: field
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            placeholderText: "0"
            placeholderTextColor: Theme.tertiary
            color: Theme.primary
            font.pixelSize: Theme.componentField
            font.family: Theme.monospaceDigitsFamily
            leftPadding: 0
            rightPadding: 0
            topPadding: 2
            bottomPadding: 2
            background: null
            selectByMouse: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: component.caption
            // The field makes its "0" placeholder its description whenever a screen reader connects: the
            // description says what the amount is instead.
            readonly property string description: qsTr("Amount in dollars")
            Accessible.description: description
            Accessible.onDescriptionChanged: Accessible.description = description
            onTextEdited: component.edited(text)
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.hairline
        // Thicker, in the accent colour, while the field has the focus.
        Rectangle {
            width: parent.width
            height: 2
            color: Theme.accent
            visible: field.activeFocus
        }
    }
    Label {
        objectName: "amountError"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: component.error.length > 0
        text: component.error
        wrapMode: Text.Wrap
        font.pixelSize: Theme.footnote
        color: Theme.error
    }
}
