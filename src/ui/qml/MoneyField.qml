import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// An amount in dollars: a "$" before a borderless field with a "0" placeholder, underlined by a
// hairline that turns to the accent colour while the field has the focus, and under it the
// message for text that is not an amount.
ColumnLayout {
    id: money

    property alias text: field.text
    readonly property alias field: field
    // What a screen reader says the field is, and what the amount is.
    property string accessibleName
    property string description: qsTr("Amount in dollars")
    // The message under the field; empty when there is none.
    property string error
    property string errorName: "amountError"
    property int fontSize: Theme.estateField
    property int signSize: Theme.currencySign
    property int signSpacing: Theme.spacingMedium
    // Without the hairline the focus shows as a bar under the field alone.
    property bool underlined: true
    // A long figure is drawn smaller until the whole of it fits (down to a third of the size),
    // the field keeping the height of the full-size figure so that nothing below it moves; away
    // from the keyboard the field shows a figure from its first digit.
    property bool fitsText: false

    // Every edit the user makes, with the field's new text.
    signal edited(string text)

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        spacing: money.signSpacing

        Label {
            Layout.alignment: Qt.AlignBaseline
            text: "$"
            Accessible.ignored: true
            font.pixelSize: money.signSize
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
            font.pixelSize: money.fitsText
                            ? Math.max(Math.floor(money.fontSize / 3),
                                       Math.min(money.fontSize,
                                                Math.floor(money.fontSize * (width - 4) / Math.max(1, fullSize.advanceWidth))))
                            : money.fontSize
            font.family: Theme.monospaceDigitsFamily
            leftPadding: 0
            rightPadding: 0
            background: Item {
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Theme.accent
                    visible: field.activeFocus && !money.underlined
                }
            }
            selectByMouse: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: money.accessibleName
            // The field makes its "0" placeholder its description whenever a screen reader connects: the
            // description says what the amount is instead.
            Accessible.description: money.description
            Accessible.onDescriptionChanged: Accessible.description = money.description
            onTextEdited: money.edited(text)
            onActiveFocusChanged: if (money.fitsText && !activeFocus) ensureVisible(0)
            onTextChanged: if (money.fitsText && !activeFocus) ensureVisible(0)

            TextMetrics {
                id: fullSize
                font.family: Theme.monospaceDigitsFamily
                font.pixelSize: money.fontSize
                text: field.text
            }
            FontMetrics {
                id: fullLine
                font: fullSize.font
            }
            // A fitted field takes its width from the layout, and the height of the full-size figure.
            Binding on implicitWidth {
                when: money.fitsText
                value: 120
            }
            Binding on implicitHeight {
                when: money.fitsText
                value: Math.ceil(fullLine.height) + field.topPadding + field.bottomPadding
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        visible: money.underlined
        color: Theme.hairline
        Rectangle {
            width: parent.width
            height: 2
            color: Theme.accent
            visible: field.activeFocus
        }
    }
    Label {
        objectName: money.errorName
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingTight
        visible: money.error.length > 0
        text: money.error
        wrapMode: Text.Wrap
        font.pixelSize: Theme.footnote
        color: Theme.error
    }
}
