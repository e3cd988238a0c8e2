import QtQuick
import QtQuick.Layouts
import CorvaneUI

// The two fee scales a quote rests on, each a citation the user can open.
ColumnLayout {
    id: sources

    required property QuoteViewModel viewModel

    spacing: Theme.spacingSmall

    SectionCaption {
        text: qsTr("Sources")
    }
    CitationBadge {
        objectName: "professionalSourceBadge"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        pixelSize: Theme.caption
        label: sources.viewModel.professionalSourceCitation
        headnote: sources.viewModel.professionalSourceHeadnote
        summary: sources.viewModel.professionalSourceSummary
        url: sources.viewModel.professionalSourceUrl
    }
    CitationBadge {
        objectName: "filingSourceBadge"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        pixelSize: Theme.caption
        label: sources.viewModel.filingSourceCitation
        headnote: sources.viewModel.filingSourceHeadnote
        summary: sources.viewModel.filingSourceSummary
        url: sources.viewModel.filingSourceUrl
    }
}
