import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The outcome of an update check: checking, up to date, an available version with its notes and
// a button to its download page, or why the check could not be made.
Dialog {
    id: dialog
    objectName: "updateDialog"

    required property UpdateChecker checker

    title: qsTr("Software Update")
    modal: true
    width: Math.min(parent ? parent.width - 80 : 480, 480)
    standardButtons: Dialog.Ok

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 12

        RowLayout {
            spacing: 10
            BusyIndicator {
                visible: dialog.checker.checking
                running: visible
                implicitWidth: 24
                implicitHeight: 24
            }
            Label {
                objectName: "updateMessage"
                Layout.fillWidth: true
                text: dialog.checker.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }
        Label {
            Layout.fillWidth: true
            visible: dialog.checker.notes.length > 0
            text: dialog.checker.notes
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.footnote
            color: Theme.secondary
        }
        Button {
            objectName: "openReleasePage"
            visible: dialog.checker.status === UpdateChecker.UpdateAvailable
                     && dialog.checker.releasePage.toString().length > 0
            text: qsTr("Open Download Page")
            highlighted: true
            onClicked: Qt.openUrlExternally(dialog.checker.releasePage)
        }
    }
}
