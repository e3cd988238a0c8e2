import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// What a result's figures do not show, beside the result: one paragraph per warning, on a
// cautionary tint. Hidden when there is nothing to say.
Rectangle {
    id: notice

    required property var messages

    visible: messages !== undefined && messages.length > 0
    implicitHeight: visible ? column.implicitHeight + 2 * Theme.spacingRegular : 0
    radius: Theme.cornerRadius
    color: Theme.cautionBackground
    border.width: 1
    border.color: Theme.cautionBorder

    RowLayout {
        id: column
        x: Theme.spacingLarge
        y: Theme.spacingRegular
        width: notice.width - 2 * Theme.spacingLarge
        spacing: Theme.spacingMedium

        Image {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.spacingFine
            source: "icons/warning-fill.svg"
            sourceSize.width: Theme.body + 1
            sourceSize.height: Theme.body + 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            Repeater {
                model: notice.messages
                delegate: Label {
                    required property string modelData
                    objectName: "warningText"
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.callout
                    color: Theme.primary
                }
            }
        }
    }
}
