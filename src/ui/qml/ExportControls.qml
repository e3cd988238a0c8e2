import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// A tool's export controls: a share menu (icon only) and "Export PDF…".
RowLayout {
    id: controls

    // The quote or intestacy view model (either type, so untyped here): its `exportPdf` is drawn
    // when a control is used, and its `matterReference` names the file.
    required property var viewModel
    // What the shared file is called before the matter reference ("Probate Quote").
    required property string documentTitle
    required property PdfExport exporter
    // Starts the save dialog.
    required property Action exportAction
    // Receives the reason when sharing fails.
    signal shareFailed(string message)

    spacing: Theme.spacingLarge

    ToolButton {
        id: shareButton
        objectName: "shareButton"
        icon.name: "document-send"
        icon.source: "icons/share.svg"
        icon.color: Theme.accent
        display: AbstractButton.IconOnly
        Accessible.name: qsTr("Share")
        ToolTip.visible: hovered && !shareMenu.visible
        ToolTip.text: qsTr("Share")
        onClicked: shareMenu.open()

        Menu {
            id: shareMenu
            objectName: "shareMenu"
            y: shareButton.height
            x: shareButton.width - width  // opens leftwards: the button sits at the right edge
            MenuItem {
                text: qsTr("Open in PDF Viewer")
                onTriggered: controls.report(controls.exporter.openInViewer(controls.viewModel.exportPdf,
                                                             controls.viewModel.matterReference, controls.documentTitle))
            }
            MenuItem {
                text: qsTr("Email…")
                enabled: controls.exporter.emailAvailable
                onTriggered: controls.report(controls.exporter.email(controls.viewModel.exportPdf,
                                                             controls.viewModel.matterReference, controls.documentTitle))
            }
            MenuItem {
                text: qsTr("Copy")
                onTriggered: controls.report(controls.exporter.copy(controls.viewModel.exportPdf,
                                                             controls.viewModel.matterReference, controls.documentTitle))
            }
        }
    }

    Button {
        objectName: "exportButton"
        action: controls.exportAction
        highlighted: true
        Accessible.name: qsTr("Export PDF")
    }

    function report(message) {
        if (message.length > 0)
            shareFailed(message)
    }
}
