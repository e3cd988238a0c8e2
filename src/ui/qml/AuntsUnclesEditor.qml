// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// Aunts and uncles, and for a predeceased one the first cousins who stand in their place.
// Names are stored when the field is left (or Return is pressed).
ColumnLayout {
    id: aunts

    required property SurvivorsEditor editor
    // How the "Add cousin from registry…" button last opened its menu had the focus (to give it back
    // in the same way once a cousin chosen there has made the rows afresh).
    property int registryFocusReason: Qt.OtherFocusReason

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
                    Accessible.name: qsTr("Remove %1").arg(line.modelData.person)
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
                        Layout.fillWidth: true
                        TextField {
                            Layout.fillWidth: true
                            placeholderText: qsTr("Cousin name")
                            text: cousin.modelData.name
                            selectByMouse: true
                            Accessible.name: qsTr("Cousin %1 of %2").arg(cousin.index + 1).arg(line.modelData.person)
                            onEditingFinished: focusKeeper.around(() => aunts.editor.setCousinName(line.index, cousin.index,
                                                                                                   text))
                        }
                        Button {
                            id: removeCousin
                            text: qsTr("Remove")
                            Accessible.name: qsTr("Remove %1").arg(cousin.modelData.person)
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
                        Accessible.name: qsTr("Add cousin for %1").arg(line.modelData.person)
                        onClicked: {
                            const at = line.index
                            const rows = lines
                            rowFocus.around(addCousin, () => aunts.editor.addCousin(at), () => {
                                                const row = rows.itemAt(at)
                                                return row ? row.addCousinButton : null
                                            })
                        }
                    }
                    Button {
                        id: fromRegistry
                        text: qsTr("Add cousin from registry…")
                        Accessible.name: qsTr("Add cousin from registry for %1").arg(line.modelData.person)
                        enabled: aunts.editor.registryNames.length > 0
                        onClicked: {
                            aunts.registryFocusReason = fromRegistry.activeFocus ? fromRegistry.focusReason
                                                                                 : Qt.OtherFocusReason
                            registryMenu.popup(fromRegistry, 0, fromRegistry.height)
                        }
                        Menu {
                            id: registryMenu
                            Repeater {
                                model: aunts.editor.registryNames
                                delegate: MenuItem {
                                    required property string modelData
                                    required property int index
                                    text: modelData
                                    onTriggered: {
                                        const at = line.index
                                        const rows = lines
                                        const reason = aunts.registryFocusReason
                                        aunts.editor.addCousinFromRegistry(at, index)
                                        // The menu closes first, handing the focus back to the button
                                        // it came from, which went with its row.
                                        Qt.callLater(() => {
                                                         const row = rows.itemAt(at)
                                                         if (row)
                                                             row.registryButton.forceActiveFocus(reason)
                                                     })
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: 8
        Button {
            id: addLiving
            text: qsTr("Add living aunt/uncle")
            onClicked: aunts.editor.addAuntUncle(true)
        }
        Button {
            text: qsTr("Add predeceased aunt/uncle")
            onClicked: aunts.editor.addAuntUncle(false)
        }
    }
}
