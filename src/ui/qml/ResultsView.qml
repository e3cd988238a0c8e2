import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The fees of one quote and their total.
ColumnLayout {
    id: results

    required property QuoteViewModel viewModel

    spacing: Theme.spacingRelaxed

    WarningNotice {
        objectName: "quoteWarnings"
        Layout.fillWidth: true
        messages: results.viewModel.warnings
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 0.5
        color: Theme.hairline
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingRegular

        LineItem {
            objectName: "professionalFeeRow"
            Layout.fillWidth: true
            label: qsTr("Professional fee")
            amount: results.viewModel.professionalFee
        }
        LineItem {
            objectName: "gstRow"
            Layout.fillWidth: true
            visible: results.viewModel.quoteIncludesGST
            label: results.viewModel.gstLabel
            amount: results.viewModel.professionalFeeGST
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingHairline
            LineItem {
                objectName: "filingFeeRow"
                Layout.fillWidth: true
                label: qsTr("Filing fee")
                amount: results.viewModel.filingFee
            }
            Label {
                text: qsTr("GST exempt")
                font.pixelSize: Theme.caption2
                color: Theme.secondary
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.hairline
    }

    RowLayout {
        objectName: "totalRow"
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Total") + ": " + results.viewModel.total
        Label {
            Layout.alignment: Qt.AlignBaseline
            Accessible.ignored: true
            text: qsTr("Total")
            font.pixelSize: Theme.total
            font.weight: Font.DemiBold
            color: Theme.primary
        }
        Item {
            Layout.fillWidth: true
        }
        AmountText {
            objectName: "totalAmount"
            Layout.alignment: Qt.AlignBaseline
            text: results.viewModel.total
            Accessible.ignored: true
            font.pixelSize: Theme.total
            font.weight: Font.DemiBold
            color: Theme.primary
        }
    }
}
