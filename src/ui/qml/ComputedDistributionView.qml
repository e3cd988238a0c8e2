import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// One computed distribution: the net estate, a block per taker with a row per capacity, the
// statutory notes when there are any, and the audit line of the data behind a legacy.
ColumnLayout {
    id: view

    // A distribution as the intestacy view model presents it.
    required property distributionView distribution

    spacing: Theme.spacingLarge

    RowLayout {
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: IntestacyTexts.netEstateCaption + ": " + view.distribution.netEstate
        SectionCaption {
            Accessible.ignored: true
            Layout.alignment: Qt.AlignBaseline
            text: IntestacyTexts.netEstateCaption
        }
        Item {
            Layout.fillWidth: true
        }
        AmountText {
            objectName: "netEstate"
            Accessible.ignored: true
            Layout.alignment: Qt.AlignBaseline
            text: view.distribution.netEstate
            font.pixelSize: Theme.distributionTotal
            font.weight: Font.DemiBold
            font.family: Theme.monospaceDigitsFamily
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.hairline
    }

    Repeater {
        objectName: "entitlements"
        model: view.distribution.entitlements
        delegate: ColumnLayout {
            id: block
            required property entitlementView modelData
            required property int index
            Layout.fillWidth: true
            spacing: Theme.spacingTight

            Rectangle {
                visible: block.index > 0
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacingSmall
                implicitHeight: 1
                color: Theme.hairline
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingMedium
                Accessible.role: Accessible.StaticText
                Accessible.name: block.modelData.label + (block.modelData.name.length > 0 ? " \u2014 " + block.modelData.name : "")
                                 + ": " + block.modelData.amount
                Label {
                    objectName: "entitlementLabel"
                    Accessible.ignored: true
                    Layout.alignment: Qt.AlignBaseline
                    text: block.modelData.label
                    font.pixelSize: Theme.body
                    font.weight: Font.Medium
                    color: Theme.primary
                }
                Label {
                    objectName: "entitlementName"
                    Accessible.ignored: true
                    Layout.alignment: Qt.AlignBaseline
                    visible: block.modelData.name.length > 0
                    text: "\u2014 " + block.modelData.name
                    font.pixelSize: Theme.body
                    color: Theme.secondary
                    elide: Text.ElideRight
                    // Takes the room up to the amount (shortened only when the name needs more);
                    // without a name, the spacer below takes it.
                    Layout.fillWidth: true
                }
                Item {
                    visible: block.modelData.name.length === 0
                    Layout.fillWidth: true
                }
                AmountText {
                    objectName: "entitlementAmount"
                    Accessible.ignored: true
                    Layout.alignment: Qt.AlignBaseline
                    text: block.modelData.amount
                    font.pixelSize: Theme.entitlementAmount
                    font.weight: Font.DemiBold
                    font.family: Theme.monospaceDigitsFamily
                }
            }
            Repeater {
                objectName: "capacities"
                model: block.modelData.capacities
                delegate: RowLayout {
                    id: capacity
                    required property capacityView modelData
                    Layout.fillWidth: true
                    spacing: 0
                    // A screen reader reads the capacity with its amount, then its citation.
                    Label {
                        objectName: "capacityLabel"
                        Layout.alignment: Qt.AlignVCenter
                        text: capacity.modelData.label + " ("
                        Accessible.name: capacity.modelData.label + ": " + capacity.modelData.amount
                        font.pixelSize: Theme.caption2
                        color: Theme.secondary
                    }
                    CitationLink {
                        objectName: "capacityCitation"
                        Layout.alignment: Qt.AlignVCenter
                        citation: capacity.modelData.cite.label
                        pixelSize: Theme.caption2
                    }
                    Label {
                        Layout.alignment: Qt.AlignVCenter
                        text: ")"
                        Accessible.ignored: true
                        font.pixelSize: Theme.caption2
                        color: Theme.secondary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        Layout.alignment: Qt.AlignVCenter
                        text: capacity.modelData.amount
                        Accessible.ignored: true
                        font.pixelSize: Theme.caption2
                        font.family: Theme.monospaceDigitsFamily
                        color: Theme.secondary
                    }
                }
            }
            // The spouse's share part by part: the effects, the legacy with its indexation and
            // interest, and the half of the residue.
            ColumnLayout {
                objectName: "spouseShare"
                readonly property spouseShareView share: block.modelData.spouseShare
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingTight
                Layout.leftMargin: Theme.spacingLarge
                visible: block.modelData.hasSpouseShare
                spacing: Theme.spacingNarrow
                Label {
                    objectName: "spouseShareCaption"
                    text: parent.share.caption
                    font.pixelSize: Theme.caption
                    font.weight: Font.Medium
                    color: Theme.secondary
                }
                Repeater {
                    model: parent.share.lines
                    delegate: ColumnLayout {
                        id: shareLine
                        required property spouseShareLineView modelData
                        Layout.fillWidth: true
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "spouseShareLabel"
                                Layout.fillWidth: true
                                text: shareLine.modelData.label
                                Accessible.name: shareLine.modelData.label + ": " + shareLine.modelData.amount
                                wrapMode: Text.Wrap
                                font.pixelSize: Theme.caption2
                                color: Theme.secondary
                            }
                            Label {
                                objectName: "spouseShareAmount"
                                Layout.alignment: Qt.AlignTop
                                text: shareLine.modelData.amount
                                Accessible.ignored: true
                                font.pixelSize: Theme.caption2
                                font.family: Theme.monospaceDigitsFamily
                                color: Theme.secondary
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacingRegular
                            visible: shareLine.modelData.detail.length > 0
                            text: shareLine.modelData.detail
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.caption2
                            color: Theme.tertiary
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "statutoryNotes"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingSmall
        visible: view.distribution.notes.length > 0
        spacing: Theme.spacingTight
        SectionCaption {
            text: IntestacyTexts.statutoryNotesCaption
        }
        Repeater {
            model: view.distribution.notes
            delegate: RowLayout {
                id: note
                required property noteView modelData
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                CitationLink {
                    Layout.alignment: Qt.AlignTop
                    citation: note.modelData.cite.label
                    pixelSize: Theme.caption
                }
                Label {
                    Layout.fillWidth: true
                    text: note.modelData.text
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.caption
                    color: Theme.secondary
                }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingSmall
        spacing: Theme.spacingHairline
        SectionCaption {
            text: IntestacyTexts.auditCaption
        }
        Label {
            objectName: "auditLine"
            Layout.fillWidth: true
            text: view.distribution.audit
            wrapMode: Text.Wrap
            font.pixelSize: Theme.caption2
            color: Theme.tertiary
        }
    }
}
