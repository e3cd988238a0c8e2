import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import CorvaneUI

// The save dialog of an exported PDF, wrapped in an item so that a Loader can make it on demand.
//
// The dialog drawn by Qt Quick (where the desktop offers none of its own) is mended: a change of
// folder keeps the file name typed or suggested, where the dialog would put the folder just left
// (or the new folder's first entry) in its place, and would leave Save disabled in an empty
// folder until the name field lost the focus.
Item {
    id: wrapper

    readonly property alias dialog: saveDialog
    // The path chosen when the dialog is accepted.
    signal accepted(url file)

    PdfExport {
        id: files
    }

    // The dialog's file name field, found once it shows; null for a desktop's own dialog.
    property TextField nameField: null

    function findNameField(item: Item): Item {
        if (item.objectName === "fileNameTextField" && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNameField(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function attachNameField() {
        nameField = wrapper.Overlay.overlay ? findNameField(wrapper.Overlay.overlay) as TextField : null
    }
    Connections {
        target: wrapper.nameField
        function onTextEdited() {
            saveDialog.fileName = wrapper.nameField.text
        }
    }

    function restoreName() {
        if (!nameField)
            attachNameField()
        if (!nameField || !saveDialog.visible || saveDialog.fileName.length === 0)
            return
        if (nameField.text !== saveDialog.fileName)
            nameField.text = saveDialog.fileName
        // Hands the name to the dialog, as leaving the field does.
        nameField.editingFinished()
    }

    // Each runs once the dialog has finished what it does on the same change.
    Timer {
        id: attachLater
        interval: 0
        onTriggered: wrapper.attachNameField()
    }
    Timer {
        id: restoreLater
        interval: 0
        onTriggered: wrapper.restoreName()
    }

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"

        // The name of the file to save, as suggested, typed or picked in the list.
        property string fileName: ""

        title: qsTr("Export PDF")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("PDF documents (*.pdf)")]
        defaultSuffix: "pdf"
        acceptLabel: qsTr("Save")
        // Cancelling is not an error: nothing happens.
        onAccepted: wrapper.accepted(selectedFile)

        onVisibleChanged: {
            if (visible)
                attachLater.start()
        }
        onSelectedFileChanged: {
            // The file suggested before the dialog shows is taken as it is.
            const name = files.fileNameIn(selectedFile, visible ? currentFolder : "")
            if (name.length > 0)
                fileName = name
        }
        onCurrentFolderChanged: restoreLater.start()
    }
}
