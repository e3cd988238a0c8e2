// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The people named once and then picked in the issue, sibling and aunt forms. Editing them
// changes no result; a name is stored when its field is left.
ColumnLayout {
    id: list

    required property PersonRegistry registry

    spacing: Theme.spacingSmall

    Label {
        text: qsTr("People")
        font.pixelSize: Theme.body
        font.weight: Font.DemiBold
        color: Theme.primary
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Add named individuals here once; pick them in the issue / sibling / aunts forms. This is how the calculator handles s 132 (same person filling multiple roles).")
        wrapMode: Text.Wrap
        font.pixelSize: Theme.caption
        color: Theme.secondary
    }
    FocusKeeper {
        id: focusKeeper
        anchor: list
    }
    RowFocus {
        id: rowFocus
    }
    Repeater {
        id: people
        model: list.registry.people
        delegate: RowLayout {
            id: person
            required property var modelData
            required property int index
            readonly property alias removeButton: removePerson
            Layout.fillWidth: true
            TextField {
                Layout.fillWidth: true
                placeholderText: qsTr("Display name")
                text: person.modelData.displayName
                selectByMouse: true
                Accessible.name: qsTr("Person %1").arg(person.index + 1)
                onEditingFinished: focusKeeper.around(() => list.registry.setDisplayName(person.index, text))
            }
            ToolButton {
                id: removePerson
                icon.source: "icons/minus-circle.svg"
                Accessible.name: qsTr("Remove %1").arg(person.modelData.displayName !== ""
                                                       ? person.modelData.displayName
                                                       : qsTr("person %1").arg(person.index + 1))
                onClicked: {
                    const at = person.index
                    rowFocus.around(removePerson, () => list.registry.removePerson(at),
                                        rowFocus.inRows(people, at, "removeButton", addPerson))
                }
            }
        }
    }
    Button {
        id: addPerson
        text: qsTr("Add person")
        icon.source: "icons/plus-circle.svg"
        onClicked: list.registry.addPerson()
    }
}
