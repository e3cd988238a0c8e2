// Delegates here reach the ids around them. The linter accepts that only in components bound to
// their context, which Qt 6.4 cannot create from a view.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// What the spouse was paid under the intestacy law of another jurisdiction, which reduces the
// statutory legacy unless renounced: one row per payment.
ColumnLayout {
    id: editor

    required property IntestacyViewModel viewModel
    readonly property alias offsets: offsets

    spacing: Theme.spacingTight

    OffsetListModel {
        id: offsets
        viewModel: editor.viewModel
    }
    RowFocus {
        id: rowFocus
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingSmall
        SectionCaption {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("PAID UNDER ANOTHER JURISDICTION")
        }
        CitationLink {
            Layout.alignment: Qt.AlignVCenter
            citation: "s 106(3)"
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: addOffset
            objectName: "addOffset"
            text: qsTr("Add payment")
            icon.source: "icons/plus-circle.svg"
            flat: true
            onClicked: offsets.add()
        }
    }
    Repeater {
        id: rows
        objectName: "offsetRows"
        model: offsets
        delegate: ColumnLayout {
            id: row
            required property int index
            required property string jurisdiction
            required property string amountText
            required property string amountError
            required property bool renounced
            required property string person
            readonly property alias removeButton: removeOffset
            Layout.fillWidth: true
            spacing: Theme.spacingHairline
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingMedium
                TextField {
                    objectName: "offsetJurisdiction"
                    Layout.fillWidth: true
                    text: row.jurisdiction
                    placeholderText: qsTr("Jurisdiction (e.g. Victoria)")
                    placeholderTextColor: Theme.tertiary
                    selectByMouse: true
                    Accessible.name: qsTr("Jurisdiction, payment %1").arg(row.index + 1)
                    onTextEdited: offsets.setValue(row.index, "jurisdiction", text)
                }
                Label {
                    text: "$"
                    Accessible.ignored: true
                    color: Theme.secondary
                }
                TextField {
                    objectName: "offsetAmount"
                    text: row.amountText
                    placeholderText: qsTr("Amount paid")
                    placeholderTextColor: Theme.tertiary
                    selectByMouse: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Accessible.name: qsTr("Amount paid, %1").arg(row.person)
                    onTextEdited: offsets.setValue(row.index, "amountText", text)
                }
                CheckBox {
                    objectName: "offsetRenounced"
                    text: qsTr("Renounced")
                    Accessible.name: qsTr("Renounced, %1").arg(row.person)
                    checked: row.renounced
                    onToggled: offsets.setValue(row.index, "renounced", checked)
                }
                ToolButton {
                    id: removeOffset
                    icon.source: "icons/minus-circle.svg"
                    Accessible.name: qsTr("Remove %1").arg(row.person)
                    onClicked: {
                        const at = row.index
                        rowFocus.around(removeOffset, () => offsets.remove(at),
                                            rowFocus.inRows(rows, at, "removeButton", addOffset))
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.amountError
                wrapMode: Text.Wrap
                font.pixelSize: Theme.footnote
                color: Theme.error
            }
        }
    }
}
