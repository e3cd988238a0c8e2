import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The outcome of an update check: checking, up to date, an available version with its notes and
// a button to its download page, or why the check could not be made.
Item {
    id: host
    required property UpdateChecker checker
    function open() {
        dialog.open()
    }

    Dialog {
        id: dialog
        anchors.centerIn: parent
        objectName: "updateDialog"

        title: qsTr("Software Update")
        modal: true
        width: Math.min(parent ? parent.width - 80 : 480, 480)
        standardButtons: Dialog.Ok

        ColumnLayout {
            width: dialog.availableWidth
            spacing: Theme.spacingLarge

            RowLayout {
                spacing: Theme.spacingRegular
                BusyIndicator {
                    visible: host.checker.checking
                    running: visible
                    implicitWidth: 24
                    implicitHeight: 24
                }
                Label {
                    objectName: "updateMessage"
                    Layout.fillWidth: true
                    text: host.checker.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
            Label {
                Layout.fillWidth: true
                visible: host.checker.notes.length > 0
                text: host.checker.notes
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.footnote
                color: Theme.secondary
            }
            Button {
                objectName: "openReleasePage"
                visible: host.checker.status === UpdateChecker.UpdateAvailable
                         && String(host.checker.releasePage) !== ""
                text: qsTr("Open Download Page")
                highlighted: true
                onClicked: Qt.openUrlExternally(host.checker.releasePage)
            }
        }
    }
}
