import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// One super tax result: who receives it and by which route, whether the fund may pay them and
// whether the benefit is tax-free to them, the tax on each component, the totals and the
// explanation with its sections.
ColumnLayout {
    id: view

    required property superResultView result

    spacing: Theme.spacingLoose

    component Amount: Label {
        font.family: Theme.monospaceDigitsFamily
        color: Theme.secondary
    }

    // Recipient, route and status
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingRegular

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingRegular
            SectionCaption {
                Layout.alignment: Qt.AlignVCenter
                text: view.result.recipientCaption
            }
            Label {
                objectName: "recipientLabel"
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                text: view.result.recipientLabel
                font.pixelSize: Theme.body
                font.weight: Font.DemiBold
                color: Theme.primary
                elide: Text.ElideRight
            }
            StatusPill {
                objectName: "routePill"
                tint: view.result.viaEstate ? Theme.estate : Theme.neutral
                iconSource: view.result.viaEstate ? "icons/building-columns.svg" : "icons/arrow-right-circle-fill.svg"
                title: view.result.routeTitle
                citation: "s 302-10"
                detail: view.result.routeShortLabel
                detailColor: Theme.secondary
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            StatusPill {
                objectName: "sisPill"
                visible: view.result.showsSISStatus
                tint: view.result.isSISDependant ? Theme.positive : Theme.caution
                iconSource: view.result.isSISDependant ? "icons/check-circle-fill.svg"
                                                       : "icons/exclamation-circle-fill.svg"
                title: view.result.sisTitle
                citation: "s 10"
                detail: view.result.sisVerdict
            }
            StatusPill {
                objectName: "taxPill"
                tint: view.result.isTaxDependant ? Theme.positive : Theme.caution
                iconSource: view.result.isTaxDependant ? "icons/check-circle-fill.svg"
                                                       : "icons/exclamation-circle-fill.svg"
                title: view.result.taxTitle
                citation: "s 302-195"
                detail: view.result.taxVerdict
            }
        }
    }

    // Component breakdown
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingRegular

        SectionCaption {
            text: view.result.breakdownCaption
        }
        Repeater {
            model: view.result.components
            delegate: ColumnLayout {
                id: component

                required property superComponentRow modelData
                required property int index

                objectName: "componentRow" + index
                Layout.fillWidth: true
                spacing: Theme.spacingNarrow

                RowLayout {
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: component.modelData.componentLabel + ": " + component.modelData.gross
                    Label {
                        Accessible.ignored: true
                        Layout.alignment: Qt.AlignBaseline
                        Layout.fillWidth: true
                        text: component.modelData.componentLabel
                        font.pixelSize: Theme.callout
                        color: Theme.primary
                    }
                    Amount {
                        Accessible.ignored: true
                        Layout.alignment: Qt.AlignBaseline
                        text: component.modelData.gross
                        font.pixelSize: Theme.callout
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Row {
                        objectName: "rateLine"
                        Layout.fillWidth: true
                        Text {
                            objectName: "rateCaption"
                            text: component.modelData.rateCaption + " ("
                            font.pixelSize: Theme.caption2
                            color: Theme.secondary
                        }
                        CitationLink {
                            citation: component.modelData.sectionCite
                            pixelSize: Theme.caption2
                        }
                        Text {
                            text: ")"
                            font.pixelSize: Theme.caption2
                            color: Theme.secondary
                        }
                    }
                    Amount {
                        objectName: "taxAmount"
                        text: component.modelData.tax
                        Accessible.name: qsTr("Tax on %1, %2: %3").arg(component.modelData.componentLabel).arg(
                                             component.modelData.rateCaption).arg(component.modelData.tax)
                        font.pixelSize: Theme.caption2
                        color: component.modelData.isTaxed ? Theme.error : Theme.secondary
                    }
                }
            }
        }
    }

    // Totals
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium

        RowLayout {
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: view.result.totalBenefitLabel + ": " + view.result.totalBenefit
            Label {
                Accessible.ignored: true
                Layout.fillWidth: true
                text: view.result.totalBenefitLabel
                font.pixelSize: Theme.body
                color: Theme.primary
            }
            Amount {
                Accessible.ignored: true
                objectName: "totalBenefit"
                text: view.result.totalBenefit
                font.pixelSize: Theme.body
                color: Theme.primary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: view.result.totalTaxLabel + ": " + view.result.totalTax
            Label {
                Accessible.ignored: true
                Layout.fillWidth: true
                text: view.result.totalTaxLabel
                font.pixelSize: Theme.body
                color: Theme.primary
            }
            Amount {
                Accessible.ignored: true
                objectName: "totalTax"
                text: view.result.totalTax
                font.pixelSize: Theme.body
                color: view.result.isTaxed ? Theme.error : Theme.secondary
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
        }
        RowLayout {
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: view.result.netToBeneficiaryLabel + ": " + view.result.netToBeneficiary
            Label {
                Accessible.ignored: true
                Layout.alignment: Qt.AlignBaseline
                Layout.fillWidth: true
                text: view.result.netToBeneficiaryLabel
                font.pixelSize: Theme.componentField
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            Amount {
                Accessible.ignored: true
                objectName: "netToBeneficiary"
                Layout.alignment: Qt.AlignBaseline
                text: view.result.netToBeneficiary
                font.pixelSize: Theme.componentField
                font.weight: Font.DemiBold
                color: Theme.primary
            }
        }
    }

    // Explanation
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingSmall

        SectionCaption {
            text: view.result.explanationCaption
        }
        RichCitationText {
            objectName: "explanation"
            Layout.fillWidth: true
            text: view.result.explanation
            pixelSize: Theme.callout
            color: Theme.primary
        }
    }
}
