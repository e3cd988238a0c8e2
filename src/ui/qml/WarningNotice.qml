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
    implicitHeight: visible ? column.implicitHeight + 20 : 0
    radius: 8
    color: Qt.rgba(Theme.caution.r, Theme.caution.g, Theme.caution.b, 0.08)
    border.width: 1
    border.color: Qt.rgba(Theme.caution.r, Theme.caution.g, Theme.caution.b, 0.35)

    RowLayout {
        id: column
        x: 12
        y: 10
        width: notice.width - 24
        spacing: 8

        Image {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            source: "icons/warning-fill.svg"
            sourceSize.width: Theme.body + 1
            sourceSize.height: Theme.body + 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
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
