import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// Aunts and uncles, and for a predeceased one the first cousins who stand in their place.
// Names are stored when the field is left (or Return is pressed).
ColumnLayout {
    id: aunts

    required property SurvivorsEditor editor

    spacing: 8

    FocusKeeper {
        id: focusKeeper
        anchor: aunts
    }

    Repeater {
        model: aunts.editor.auntUncleRows
        delegate: ColumnLayout {
            id: line
            required property var modelData
            required property int index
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
                    Accessible.name: line.modelData.alive ? qsTr("Aunt/Uncle") : qsTr("Predeceased aunt/uncle")
                    onEditingFinished: focusKeeper.around(() => aunts.editor.setAuntUncleName(line.index, text))
                }
                Button {
                    text: qsTr("Remove")
                    flat: true
                    onClicked: aunts.editor.removeAuntUncle(line.index)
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
                    model: line.modelData.cousins
                    delegate: RowLayout {
                        id: cousin
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        TextField {
                            Layout.fillWidth: true
                            placeholderText: qsTr("Cousin name")
                            text: cousin.modelData.name
                            selectByMouse: true
                            Accessible.name: qsTr("Cousin name")
                            onEditingFinished: focusKeeper.around(() => aunts.editor.setCousinName(line.index, cousin.index,
                                                                                                   text))
                        }
                        Button {
                            text: qsTr("Remove")
                            flat: true
                            onClicked: aunts.editor.removeCousin(line.index, cousin.index)
                        }
                    }
                }
                RowLayout {
                    spacing: 8
                    Button {
                        text: qsTr("Add cousin")
                        onClicked: aunts.editor.addCousin(line.index)
                    }
                    Button {
                        id: fromRegistry
                        text: qsTr("Add cousin from registry…")
                        enabled: aunts.editor.registryNames.length > 0
                        onClicked: registryMenu.popup(fromRegistry, 0, fromRegistry.height)
                        Menu {
                            id: registryMenu
                            Repeater {
                                model: aunts.editor.registryNames
                                delegate: MenuItem {
                                    required property string modelData
                                    required property int index
                                    text: modelData
                                    onTriggered: aunts.editor.addCousinFromRegistry(line.index, index)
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
            text: qsTr("Add living aunt/uncle")
            onClicked: aunts.editor.addAuntUncle(true)
        }
        Button {
            text: qsTr("Add predeceased aunt/uncle")
            onClicked: aunts.editor.addAuntUncle(false)
        }
    }
}
