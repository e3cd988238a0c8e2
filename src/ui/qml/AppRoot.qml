import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import CorvaneUI

// The window's content: the tools, or the unavailable state when the fee tables cannot be
// loaded; the save dialog for the quote PDF and the alert when saving fails.
Item {
    id: root

    // Made once for the window; null when the fee tables cannot be loaded.
    readonly property QuoteViewModel quoteViewModel: AppSession.createQuoteViewModel(root)
    readonly property alias exportAction: exportPdfAction
    readonly property alias saveDialog: saveDialog
    readonly property alias shell: shellLoader.item
    property string selectedTool: "probate"

    // The PDF being saved, and why the last save failed (empty: no failure to show).
    property var exportDocument: null
    property string exportError: ""

    PdfExport {
        id: pdfExport
    }

    // Writes the PDF being exported to `file`; a failure shows the alert.
    function saveExport(file) {
        exportError = pdfExport.save(file, exportDocument)
    }

    Action {
        id: exportPdfAction
        text: qsTr("Export PDF…")
        enabled: root.shell !== null && root.shell.showsExportControls && !saveDialog.visible
        onTriggered: {
            root.exportDocument = root.quoteViewModel.exportPdf
            saveDialog.selectedFile = pdfExport.suggestedFile(root.quoteViewModel.matterReference)
            saveDialog.open()
        }
    }

    // One shortcut for the menu item and the button (two would cancel each other out).
    Shortcut {
        sequence: "Ctrl+E"
        enabled: exportPdfAction.enabled
        onActivated: exportPdfAction.trigger()
    }

    UnavailableView {
        anchors.fill: parent
        visible: root.quoteViewModel === null
    }

    Loader {
        id: shellLoader
        anchors.fill: parent
        active: root.quoteViewModel !== null
        sourceComponent: AppShell {
            quoteViewModel: root.quoteViewModel
            selectedTool: root.selectedTool
            onSelectedToolChanged: root.selectedTool = selectedTool
            exportControls: ExportControls {
                viewModel: root.quoteViewModel
                exporter: pdfExport
                exportAction: exportPdfAction
                onShareFailed: message => shareAlert.show(message)
            }
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: qsTr("Export PDF")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("PDF documents (*.pdf)")]
        defaultSuffix: "pdf"
        acceptLabel: qsTr("Save")
        // Cancelling is not an error: nothing happens.
        onAccepted: root.saveExport(selectedFile)
    }

    Dialog {
        id: alert
        objectName: "saveErrorAlert"
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 420)
        modal: true
        title: qsTr("Couldn't save PDF")
        visible: root.exportError.length > 0
        standardButtons: Dialog.Ok
        closePolicy: Popup.NoAutoClose
        onClosed: root.exportError = ""
        Label {
            width: alert.availableWidth
            text: root.exportError
            wrapMode: Text.Wrap
        }
    }

    Dialog {
        id: shareAlert
        objectName: "shareErrorAlert"
        property string message
        function show(text) {
            message = text
            open()
        }
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 420)
        modal: true
        title: qsTr("Couldn't share PDF")
        standardButtons: Dialog.Ok
        Label {
            width: shareAlert.availableWidth
            text: shareAlert.message
            wrapMode: Text.Wrap
        }
    }
}
