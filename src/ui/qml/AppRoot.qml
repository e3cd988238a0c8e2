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
    readonly property Action exportAction: selectedTool === AppTool.Intestacy ? intestacyExport : exportPdfAction
    // Made the first time a PDF is exported (the dialogs are heavy, and start-up is not).
    readonly property var saveDialog: saveDialogLoader.item ? (saveDialogLoader.item as SaveDialog).dialog : null
    readonly property AppShell shell: shellLoader.item as AppShell
    // The tool shown, an AppTool.
    property int selectedTool: AppTool.Probate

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

    // Draws the document of `viewModel` (now, not while the user typed) and offers the save
    // dialog for it, named after the matter.
    function startExport(viewModel, title) {
        const pdf = viewModel.exportPdf
        if (pdf.byteLength === 0) {
            exportError = qsTr("The PDF could not be drawn.")
            return
        }
        exportDocument = pdf
        saveDialogLoader.active = true
        saveDialog.selectedFile = pdfExport.suggestedFile(viewModel.matterReference, title)
        saveDialog.open()
    }

    Action {
        id: exportPdfAction
        text: qsTr("Export PDF…")
        enabled: root.shell !== null && root.shell.showsExportControls && !(root.saveDialog && root.saveDialog.visible)
        onTriggered: root.startExport(root.quoteViewModel, "Probate Quote")
    }

    Action {
        id: intestacyExport
        readonly property IntestacyViewModel viewModel: root.shell !== null && root.selectedTool === AppTool.Intestacy
                                                        ? root.shell.intestacyViewModel : null
        text: qsTr("Export PDF…")
        enabled: viewModel !== null && viewModel.canExport && !(root.saveDialog && root.saveDialog.visible)
        onTriggered: root.startExport(viewModel, "Intestacy Distribution")
    }

    // The matter's file: File › New (which empties the intestacy form; the other tools keep
    // theirs), Open, Save, Save As and Quit, each asking before edits would be lost.
    readonly property alias matter: matter
    readonly property Action newMatterAction: matter.newAction
    MatterActions {
        id: matter
        anchors.fill: parent
        shell: root.shell
        onToolWanted: tool => root.selectedTool = tool
    }

    // A matter file dropped on the window is opened, as File › Open would.
    DropArea {
        anchors.fill: parent
        onEntered: drag => drag.accepted = drag.hasUrls
        onDropped: drop => {
                       if (!drop.hasUrls || drop.urls.length === 0)
                       return
                       drop.accept(Qt.CopyAction)
                       root.matter.openAfterAsking(drop.urls[0])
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
            exportControls: ExportControls {
                viewModel: root.quoteViewModel
                documentTitle: "Probate Quote"
                exporter: pdfExport
                exportAction: exportPdfAction
                onShareFailed: message => root.shareError = message
            }
            intestacyExportControls: ExportControls {
                viewModel: intestacyExport.viewModel
                documentTitle: "Intestacy Distribution"
                exporter: pdfExport
                exportAction: intestacyExport
                onShareFailed: message => root.shareError = message
            }
        }
    }

    Loader {
        id: saveDialogLoader
        active: false
        // A file of its own, so that the dialogs' modules load only when a PDF is first exported.
        source: "SaveDialog.qml"
        onLoaded: (item as SaveDialog).accepted.connect(file => root.saveExport(file))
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
