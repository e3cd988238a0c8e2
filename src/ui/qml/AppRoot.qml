// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import CorvaneUI

// The window's content: the tools, or the unavailable state when the fee tables cannot be
// loaded; the save dialog for the quote PDF and the alert when saving fails.
Item {
    id: root

    // Made once for the window; null when the fee tables cannot be loaded.
    readonly property QuoteViewModel quoteViewModel: AppSession.createQuoteViewModel(root)
    // The export of the tool shown: the quote, or the intestacy distribution.
    readonly property Action exportAction: selectedTool === "intestacy" ? intestacyExport : exportPdfAction
    // Made the first time a PDF is exported (the dialogs are heavy, and start-up is not).
    readonly property var saveDialog: saveDialogLoader.item ? (saveDialogLoader.item as SaveDialog).dialog : null
    readonly property AppShell shell: shellLoader.item as AppShell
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
        enabled: root.shell !== null && root.shell.showsExportControls && !(root.saveDialog && root.saveDialog.visible)
        onTriggered: {
            root.exportDocument = root.quoteViewModel.exportPdf
            saveDialogLoader.active = true
            root.saveDialog.selectedFile = pdfExport.suggestedFile(root.quoteViewModel.matterReference)
            root.saveDialog.open()
        }
    }

    Action {
        id: intestacyExport
        readonly property IntestacyViewModel viewModel: root.shell !== null && root.selectedTool === "intestacy"
                                                        ? root.shell.intestacyViewModel : null
        text: qsTr("Export PDF…")
        enabled: viewModel !== null && viewModel.canExport && !(root.saveDialog && root.saveDialog.visible)
        onTriggered: {
            root.exportDocument = viewModel.exportPdf
            saveDialogLoader.active = true
            root.saveDialog.selectedFile = pdfExport.suggestedFile(viewModel.matterReference, "Intestacy Distribution")
            root.saveDialog.open()
        }
    }

    // One shortcut for the menu item and the buttons (two would cancel each other out).
    Shortcut {
        sequence: "Ctrl+E"
        enabled: root.exportAction.enabled
        onActivated: root.exportAction.trigger()
    }

    Loader {
        anchors.fill: parent
        active: root.quoteViewModel === null
        source: "UnavailableView.qml"
    }

    Loader {
        id: shellLoader
        anchors.fill: parent
        active: root.quoteViewModel !== null
        sourceComponent: AppShell {
            quoteViewModel: root.quoteViewModel
            selectedTool: root.selectedTool
            onSelectedToolChanged: root.selectedTool = selectedTool
            intestacyExportAction: intestacyExport
            exportControls: ExportControls {
                viewModel: root.quoteViewModel
                exporter: pdfExport
                exportAction: exportPdfAction
                onShareFailed: message => root.shareError = message
            }
        }
    }

    Loader {
        id: saveDialogLoader
        active: false
        // A file of its own, so that the dialogs' modules load only when a PDF is first exported.
        source: "SaveDialog.qml"
        onLoaded: (item as SaveDialog).accepted.connect(() => root.saveExport(root.saveDialog.selectedFile))
    }

    // Each alert exists while there is a failure to show.
    Loader {
        anchors.fill: parent
        active: root.exportError.length > 0
        source: "AlertDialog.qml"
        onLoaded: {
            item.alertName = "saveErrorAlert"
            item.title = qsTr("Couldn't save PDF")
            item.message = root.exportError
            item.closePolicy = Popup.NoAutoClose
            item.dismissed.connect(() => root.exportError = "")
        }
    }

    property string shareError: ""
    Loader {
        anchors.fill: parent
        active: root.shareError.length > 0
        source: "AlertDialog.qml"
        onLoaded: {
            item.alertName = "shareErrorAlert"
            item.title = qsTr("Couldn't share PDF")
            item.message = root.shareError
            item.dismissed.connect(() => root.shareError = "")
        }
    }
}
