// Delegates here reach the ids around them. The linter accepts that only in components bound to
// their context, which Qt 6.4 cannot create from a view.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The parents or the grandparents: a check box per place, and for someone recorded there their
// name, whether they survived by 30 days and whether they disclaimed.
ColumnLayout {
    id: ancestorsEditor

    required property AncestorListModel model

    spacing: Theme.spacingHairline

    // The name fields line up: every check box is as wide as the widest.
    readonly property real boxWidth: {
        let widest = 0
        for (let i = 0; i < rows.count; ++i) {
            const item = rows.itemAt(i)
            if (item)
                widest = Math.max(widest, item.boxImplicitWidth)
        }
        return widest
    }

    Repeater {
        id: rows
        model: ancestorsEditor.model
        delegate: RowLayout {
            id: row
            readonly property real boxImplicitWidth: box.implicitWidth
            required property int index
            required property string slot
            required property string label
            required property bool present
            required property string name
            required property string person
            required property bool survived
            required property bool disclaimed
            Layout.fillWidth: true
            spacing: Theme.spacingMedium

            CheckBox {
                id: box
                objectName: row.slot + "Box"
                Layout.preferredWidth: Math.max(implicitWidth, ancestorsEditor.boxWidth)
                text: row.label
                checked: row.present
                onToggled: ancestorsEditor.model.setValue(row.index, "present", checked)
            }
            TextField {
                objectName: row.slot + "Name"
                visible: row.present
                Layout.fillWidth: true
                text: row.name
                placeholderText: qsTr("Name")
                placeholderTextColor: Theme.tertiary
                selectByMouse: true
                Accessible.name: qsTr("Name, %1").arg(row.label)
                onTextEdited: ancestorsEditor.model.setValue(row.index, "name", text)
            }
            CheckBox {
                objectName: row.slot + "Survived"
                visible: row.present
                text: qsTr("Survived 30 days")
                Accessible.name: qsTr("Survived 30 days, %1").arg(row.person)
                checked: row.survived
                onToggled: ancestorsEditor.model.setValue(row.index, "survived", checked)
            }
            CheckBox {
                objectName: row.slot + "Disclaimed"
                visible: row.present
                text: qsTr("Disclaimed")
                Accessible.name: qsTr("Disclaimed, %1").arg(row.person)
                checked: row.disclaimed
                onToggled: ancestorsEditor.model.setValue(row.index, "disclaimed", checked)
            }
            Item {
                visible: !row.present
                Layout.fillWidth: true
            }
        }
    }
}
