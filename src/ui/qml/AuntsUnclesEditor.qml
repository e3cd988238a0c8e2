// Delegates reach the ids around them. The linter accepts that only in components bound to their
// context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import CorvaneUI

// Aunts and uncles, and for a predeceased one the first cousins who stand in their place. The
// rows are the model's: an edit changes its own row in place, so the control the user goes to
// from a name field takes that first click.
ColumnLayout {
    id: aunts

    required property AuntsUnclesModel auntsUncles
    readonly property alias rows: lines

    spacing: Theme.spacingMedium

    Repeater {
        id: lines
        model: DelegateModel {
            id: auntRows
            model: aunts.auntsUncles
            delegate: ColumnLayout {
                id: line
                required property int index
                required property var model
                required property string name
                required property bool alive
                required property bool canChangeAlive
                required property bool survivedThirtyDays
                required property bool disclaimed
                required property string label
                required property string person
                readonly property alias removeButton: removeLine
                readonly property alias cousins: cousins
                readonly property alias addCousinButton: addCousin
                Layout.fillWidth: true
                spacing: Theme.spacingTight

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingRegular
                    Label {
                        text: line.label
                        font.pixelSize: Theme.body
                        color: Theme.primary
                    }
                    TextField {
                        Layout.fillWidth: true
                        placeholderText: qsTr("Display name")
                        text: line.name
                        selectByMouse: true
                        Accessible.name: (line.alive ? qsTr("Aunt/Uncle %1")
                                                     : qsTr("Predeceased aunt/uncle %1")).arg(line.index + 1)
                        onTextEdited: line.model.name = text
                    }
                    Button {
                        id: removeLine
                        text: qsTr("Remove")
                        Accessible.name: qsTr("Remove %1").arg(line.person)
                        flat: true
                        onClicked: {
                            let target = null
                            if (removeLine.activeFocus) {
                                const next = lines.itemAt(line.index + 1) || lines.itemAt(line.index - 1)
                                target = next ? next.removeButton : addLiving
                            }
                            const reason = removeLine.focusReason
                            aunts.auntsUncles.remove(auntRows.modelIndex(line.index))
                            if (target)
                                target.forceActiveFocus(reason)
                        }
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.spacingMedium
                    // Changed in place while no cousins stand in the aunt's or uncle's place.
                    CheckBox {
                        objectName: "predeceasedBox"
                        text: qsTr("Predeceased")
                        Accessible.name: qsTr("Predeceased, %1").arg(line.person)
                        checked: !line.alive
                        enabled: line.canChangeAlive
                        onToggled: line.model.alive = !checked
                    }
                    CheckBox {
                        visible: line.alive
                        text: qsTr("30-day survival")
                        Accessible.name: qsTr("30-day survival, %1").arg(line.person)
                        checked: line.survivedThirtyDays
                        onToggled: line.model.survivedThirtyDays = checked
                    }
                    CheckBox {
                        visible: line.alive
                        text: qsTr("Disclaimed")
                        Accessible.name: qsTr("Disclaimed, %1").arg(line.person)
                        checked: line.disclaimed
                        onToggled: line.model.disclaimed = checked
                    }
                }

                ColumnLayout {
                    visible: !line.alive
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacingWide
                    spacing: Theme.spacingTight
                    Label {
                        text: qsTr("First cousins (s 131(3) substitution):")
                        font.pixelSize: Theme.caption
                        color: Theme.secondary
                    }
                    Repeater {
                        id: cousins
                        model: DelegateModel {
                            id: cousinRows
                            model: aunts.auntsUncles
                            rootIndex: auntRows.modelIndex(line.index)
                            delegate: RowLayout {
                                id: cousin
                                required property int index
                                required property var model
                                required property string name
                                required property bool survivedThirtyDays
                                required property bool disclaimed
                                required property string person
                                readonly property alias removeButton: removeCousin
                                Layout.fillWidth: true
                                spacing: Theme.spacingMedium
                                TextField {
                                    Layout.fillWidth: true
                                    placeholderText: qsTr("Cousin name")
                                    text: cousin.name
                                    selectByMouse: true
                                    Accessible.name: qsTr("Cousin %1 of %2").arg(cousin.index + 1).arg(line.person)
                                    onTextEdited: cousin.model.name = text
                                }
                                CheckBox {
                                    text: qsTr("30-day survival")
                                    Accessible.name: qsTr("30-day survival, %1").arg(cousin.person)
                                    checked: cousin.survivedThirtyDays
                                    onToggled: cousin.model.survivedThirtyDays = checked
                                }
                                CheckBox {
                                    text: qsTr("Disclaimed")
                                    Accessible.name: qsTr("Disclaimed, %1").arg(cousin.person)
                                    checked: cousin.disclaimed
                                    onToggled: cousin.model.disclaimed = checked
                                }
                                Button {
                                    id: removeCousin
                                    text: qsTr("Remove")
                                    Accessible.name: qsTr("Remove %1").arg(cousin.person)
                                    flat: true
                                    onClicked: {
                                        let target = null
                                        if (removeCousin.activeFocus) {
                                            const next = cousins.itemAt(cousin.index + 1)
                                                || cousins.itemAt(cousin.index - 1)
                                            target = next ? next.removeButton : addCousin
                                        }
                                        const reason = removeCousin.focusReason
                                        aunts.auntsUncles.remove(cousinRows.modelIndex(cousin.index))
                                        if (target)
                                            target.forceActiveFocus(reason)
                                    }
                                }
                            }
                        }
                    }
                    RowLayout {
                        spacing: Theme.spacingMedium
                        Button {
                            id: addCousin
                            text: qsTr("Add cousin")
                            Accessible.name: qsTr("Add cousin for %1").arg(line.person)
                            onClicked: aunts.auntsUncles.addCousin(auntRows.modelIndex(line.index))
                        }
                        RegistryAddButton {
                            text: qsTr("Add cousin from registry…")
                            Accessible.name: qsTr("Add cousin from registry for %1").arg(line.person)
                            names: aunts.auntsUncles.registryNames
                            onChosen: index => aunts.auntsUncles.addCousinFromRegistry(auntRows.modelIndex(line.index), index)
                        }
                    }
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        Button {
            id: addLiving
            text: qsTr("Add living aunt/uncle")
            onClicked: aunts.auntsUncles.addAuntUncle(true)
        }
        RegistryAddButton {
            text: qsTr("…from registry")
            Accessible.name: qsTr("Add living aunt/uncle from registry")
            names: aunts.auntsUncles.registryNames
            onChosen: index => aunts.auntsUncles.addAuntUncleFromRegistry(true, index)
        }
        Button {
            text: qsTr("Add predeceased aunt/uncle")
            onClicked: aunts.auntsUncles.addAuntUncle(false)
        }
        RegistryAddButton {
            text: qsTr("…from registry")
            Accessible.name: qsTr("Add predeceased aunt/uncle from registry")
            names: aunts.auntsUncles.registryNames
            onChosen: index => aunts.auntsUncles.addAuntUncleFromRegistry(false, index)
        }
    }
}
