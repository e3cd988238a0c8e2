import QtQuick
import QtQuick.Dialogs

// The open dialog of a matter file, wrapped in an item so that a Loader can make it on demand.
Item {
    id: wrapper

    readonly property alias dialog: openDialog
    // The file chosen when the dialog is accepted.
    signal accepted(url file)

    FileDialog {
        id: openDialog
        objectName: "openMatterDialog"
        title: qsTr("Open Matter")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Corvane matters (*.corvane)"), qsTr("Survivors documents (*.json)"), qsTr(
                "All files (*)")]
        onAccepted: wrapper.accepted(selectedFile)
    }
}
