import QtQuick
import QtQuick.Dialogs

// The save dialog of the quote PDF, wrapped in an item so that a Loader can make it on demand.
Item {
    id: wrapper

    readonly property alias dialog: saveDialog
    signal accepted

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: qsTr("Export PDF")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("PDF documents (*.pdf)")]
        defaultSuffix: "pdf"
        acceptLabel: qsTr("Save")
        // Cancelling is not an error: nothing happens.
        onAccepted: wrapper.accepted()
    }
}
