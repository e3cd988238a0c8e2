// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// Aunts and uncles, and for a predeceased one the first cousins who stand in their place.
// Names are stored when the field is left (or Return is pressed); storing one leaves the rows in
// place, so the button the user goes to from a name field takes that first click.
ColumnLayout {
    id: aunts

    required property SurvivorsEditor editor

    spacing: 8

    FocusKeeper {
        id: focusKeeper
        anchor: aunts
    }
    RowFocus {
        id: rowFocus
    }

    Repeater {
        id: lines
        model: aunts.editor.auntUncleRows
        delegate: ColumnLayout {
            id: line
            required property var modelData
            required property int index
            readonly property alias removeButton: removeLine
            readonly property alias cousins: cousins
            readonly property alias addCousinButton: addCousin
            readonly property alias registryButton: fromRegistry
            // Who this aunt or uncle is, for a screen reader.
            readonly property string person: aunts.editor.auntUnclePeople[index] || ""
            Layout.fillWidth: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Label {
                    text: line.modelData.alive ? qsTr("Aunt/Uncle") : qsTr("Predeceased aunt/uncle")
                    font.pixelSize: Theme.body
                    color: Theme.primary
                }
                TextField {
                    Layout.fillWidth: true
                    placeholderText: qsTr("Display name")
                    text: line.modelData.name
                    selectByMouse: true
                    Accessible.name: (line.modelData.alive ? qsTr("Aunt/Uncle %1")
                                                           : qsTr("Predeceased aunt/uncle %1")).arg(line.index + 1)
                    onEditingFinished: focusKeeper.around(() => aunts.editor.setAuntUncleName(line.index, text))
                }
                Button {
                    id: removeLine
                    text: qsTr("Remove")
                    Accessible.name: qsTr("Remove %1").arg(line.person)
                    flat: true
                    onClicked: {
                        const at = line.index
                        rowFocus.around(removeLine, () => aunts.editor.removeAuntUncle(at),
                                            rowFocus.inRows(lines, at, "removeButton", addLiving))
                    }
                }
            }

            ColumnLayout {
                visible: !line.modelData.alive
                Layout.fillWidth: true
                Layout.leftMargin: 16
                spacing: 4
                Label {
                    text: qsTr("First cousins (s 131(3) substitution):")
                    font.pixelSize: Theme.caption
                    color: Theme.secondary
                }
                Repeater {
                    id: cousins
                    model: line.modelData.cousins
                    delegate: RowLayout {
                        id: cousin
                        required property var modelData
                        required property int index
                        readonly property alias removeButton: removeCousin
                        readonly property string person: (aunts.editor.cousinPeople[line.index] || [])[index] || ""
                        Layout.fillWidth: true
                        TextField {
                            Layout.fillWidth: true
                            placeholderText: qsTr("Cousin name")
                            text: cousin.modelData.name
                            selectByMouse: true
                            Accessible.name: qsTr("Cousin %1 of %2").arg(cousin.index + 1).arg(line.person)
                            onEditingFinished: focusKeeper.around(() => aunts.editor.setCousinName(line.index, cousin.index,
                                                                                                   text))
                        }
                        Button {
                            id: removeCousin
                            text: qsTr("Remove")
                            Accessible.name: qsTr("Remove %1").arg(cousin.person)
                            flat: true
                            onClicked: {
                                const at = line.index
                                const position = cousin.index
                                const rows = lines
                                const focus = rowFocus
                                // The aunt's or uncle's row is made afresh too: it is found again by its place.
                                focus.around(removeCousin, () => aunts.editor.removeCousin(at, position), () => {
                                                 const row = rows.itemAt(at)
                                                 return row ? focus.rowControl(row.cousins, position, "removeButton",
                                                                               row.addCousinButton) : null
                                             })
                            }
                        }
                    }
                }
                RowLayout {
                    spacing: 8
                    Button {
                        id: addCousin
                        text: qsTr("Add cousin")
                        Accessible.name: qsTr("Add cousin for %1").arg(line.person)
                        onClicked: {
                            const at = line.index
                            const rows = lines
                            rowFocus.around(addCousin, () => aunts.editor.addCousin(at), () => {
                                                const row = rows.itemAt(at)
                                                return row ? row.addCousinButton : null
                                            })
                        }
                    }
                    RegistryAddButton {
                        id: fromRegistry
                        text: qsTr("Add cousin from registry…")
                        Accessible.name: qsTr("Add cousin from registry for %1").arg(line.person)
                        names: aunts.editor.registryNames
                        refind: {
                            const at = line.index
                            const rows = lines
                            return () => {
                                const row = rows.itemAt(at)
                                return row ? row.registryButton : null
                            }
                        }
                        onChosen: index => aunts.editor.addCousinFromRegistry(line.index, index)
                    }
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        Button {
            id: addLiving
            text: qsTr("Add living aunt/uncle")
            onClicked: aunts.editor.addAuntUncle(true)
        }
        RegistryAddButton {
            id: addLivingRegistry
            text: qsTr("…from registry")
            Accessible.name: qsTr("Add living aunt/uncle from registry")
            names: aunts.editor.registryNames
            refind: () => addLivingRegistry
            onChosen: index => aunts.editor.addAuntUncleFromRegistry(true, index)
        }
        Button {
            text: qsTr("Add predeceased aunt/uncle")
            onClicked: aunts.editor.addAuntUncle(false)
        }
        RegistryAddButton {
            id: addPredeceasedRegistry
            text: qsTr("…from registry")
            Accessible.name: qsTr("Add predeceased aunt/uncle from registry")
            names: aunts.editor.registryNames
            refind: () => addPredeceasedRegistry
            onChosen: index => aunts.editor.addAuntUncleFromRegistry(false, index)
        }
    }
}
