import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The two fee scales a quote rests on, each a citation the user can open.
ColumnLayout {
    id: sources

    required property QuoteViewModel viewModel

    spacing: 6

    Label {
        text: qsTr("Sources")
        font.pixelSize: Theme.caption
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
        color: Theme.secondary
    }
    CitationBadge {
        objectName: "professionalSourceBadge"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        pixelSize: Theme.caption
        label: sources.viewModel.professionalSourceCitation
        headnote: qsTr("Probate professional fee scale")
        summary: qsTr("Schedule 3, Part 1 of the Legal Profession Uniform Law Application Regulation 2025 (NSW) prescribes the maximum costs a solicitor may charge a client for obtaining a grant of probate or letters of administration. The fee is tiered by the gross value of the estate disclosed in the grant.")
        url: sources.viewModel.professionalSourceUrl
    }
    CitationBadge {
        objectName: "filingSourceBadge"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        pixelSize: Theme.caption
        label: sources.viewModel.filingSourceCitation
        headnote: qsTr("Supreme Court of NSW probate filing fees")
        summary: qsTr("Filing fees for probate and administration applications in the Supreme Court of NSW. The fee scale is tiered by the gross estate value and is reviewed periodically by the Court.")
        url: sources.viewModel.filingSourceUrl
    }
}
