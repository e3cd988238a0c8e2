import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The people named once and then picked in the issue, sibling and aunt forms. Editing them
// changes no result; a name is stored when its field is left.
ColumnLayout {
    id: list

    required property PersonRegistry registry

    spacing: 6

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
    Repeater {
        model: list.registry.people
        delegate: RowLayout {
            id: person
            required property var modelData
            required property int index
            Layout.fillWidth: true
            TextField {
                Layout.fillWidth: true
                placeholderText: qsTr("Display name")
                text: person.modelData.displayName
                selectByMouse: true
                Accessible.name: qsTr("Person's name")
                onEditingFinished: focusKeeper.around(() => list.registry.setDisplayName(person.index, text))
            }
            ToolButton {
                icon.source: "icons/minus-circle.svg"
                Accessible.name: qsTr("Remove person")
                onClicked: list.registry.removePerson(person.index)
            }
        }
    }
    Button {
        text: qsTr("Add person")
        icon.source: "icons/plus-circle.svg"
        onClicked: list.registry.addPerson()
    }
}
