// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// Lines of descent (children, or brothers and sisters), each predeceased line with its own
// descendants indented beneath it and its own add buttons.
ColumnLayout {
    id: tree

    required property SurvivorsEditor editor
    // SurvivorsEditor.Issue or SurvivorsEditor.Siblings.
    required property int which
    required property var rows
    // The control used last from the keyboard ("<path>/<control>"): the rows are made afresh on
    // every change, and that control takes the keyboard focus back in its new row.
    property string refocus: ""

    spacing: 6

    function refocusOn(control, path, name) {
        refocus = control.activeFocus ? JSON.stringify(path) + "/" + name : ""
    }

    // After the line at `path` is removed: the Remove button of the line that took its place,
    // else of the line before it in the same list; else the list's first add button.
    function afterRemoval(path) {
        const at = path.lastIndexOf("/")
        const owner = at < 0 ? "" : path.slice(0, at)
        const position = Number(path.slice(at + 1))
        const before = (at < 0 ? "" : owner + "/") + (position - 1)
        let previous = null
        for (let i = 0; i < lines.count; ++i) {
            const row = lines.itemAt(i)
            if (row.type === "line" && row.modelData.path === path && row.removeButton.visible)
                return row.removeButton
            if (row.type === "line" && row.modelData.path === before && row.removeButton.visible)
                previous = row.removeButton
            if (row.type === "add" && row.modelData.path === owner)
                return previous || row.addButton
        }
        return previous
    }

    RowFocus {
        id: rowFocus
    }

    // A finder for the control `name` of the add row of the list at `path`, once the rows have
    // been made afresh.
    function addRowControl(path, name) {
        return () => {
            for (let i = 0; i < lines.count; ++i) {
                const row = lines.itemAt(i)
                if (row && row.type === "add" && row.modelData.path === path)
                    return row[name]
            }
            return null
        }
    }

    Repeater {
        id: lines
        model: tree.rows
        delegate: ColumnLayout {
            id: row
            required property var modelData
            readonly property string type: modelData.type
            readonly property string lineKind: modelData.lineKind !== undefined ? modelData.lineKind : ""
            readonly property string person: modelData.person
            readonly property alias removeButton: removeButton
            readonly property alias addButton: addAlive
            readonly property alias aliveRegistryButton: addAliveRegistry
            readonly property alias predeceasedRegistryButton: addPredeceasedRegistry
            Layout.fillWidth: true
            Layout.leftMargin: 16 * (type === "descendants" ? modelData.depth - 1 : modelData.depth)
            spacing: 4

            Component.onCompleted: {
                if (tree.refocus === "")
                    return
                const control = {
                    "add/alive": addAlive,
                    "add/predeceased": addPredeceased,
                    "line/survived": survived,
                    "line/otherParent": otherParent
                }[tree.refocus.replace(JSON.stringify(row.modelData.path) + "/", row.type + "/")]
                if (control === undefined)
                    return
                control.forceActiveFocus(Qt.TabFocusReason)
                tree.refocus = ""
            }

            // A line.
            RowLayout {
                visible: row.type === "line"
                Layout.fillWidth: true
                spacing: 10
                Label {
                    text: row.modelData.label !== undefined ? row.modelData.label
                        : row.lineKind === "posthumous" ? qsTr("Posthumous (s 107(1)(b))")
                        : qsTr("Stillborn (recorded)")
                    font.pixelSize: Theme.body
                    color: Theme.primary
                }
                // Someone picked from the registry goes by their name there.
                Label {
                    objectName: "registeredName"
                    readonly property string name: tree.editor.registryNames.length >= 0 && row.type === "line"
                                                   ? tree.editor.registeredName(row.modelData.id) : ""
                    visible: name !== ""
                    text: name
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                    color: Theme.primary
                }
                CheckBox {
                    id: survived
                    visible: row.lineKind === "alive"
                    text: qsTr("30-day survival")
                    Accessible.name: qsTr("30-day survival, %1").arg(row.person)
                    checked: row.modelData.survived === true
                    onToggled: {
                        tree.refocusOn(survived, row.modelData.path, "survived")
                        tree.editor.setSurvivedThirtyDays(tree.which, row.modelData.path, checked)
                    }
                }
                Button {
                    id: removeButton
                    visible: row.lineKind === "alive" || row.lineKind === "predeceased"
                    text: qsTr("Remove")
                    Accessible.name: qsTr("Remove %1").arg(row.person)
                    flat: true
                    onClicked: {
                        const path = row.modelData.path
                        const list = tree
                        rowFocus.around(removeButton, () => list.editor.removeLine(list.which, path),
                                            () => list.afterRemoval(path))
                    }
                }
                FittedComboBox {
                    id: otherParent
                    objectName: "otherParentPicker"
                    visible: row.modelData.showOtherParent === true
                    Accessible.name: qsTr("Other parent, %1").arg(row.person)
                    model: tree.editor.otherParentOptions
                    currentIndex: row.modelData.otherParent !== undefined ? row.modelData.otherParent : -1
                    onActivated: index => {
                        tree.refocusOn(otherParent, row.modelData.path, "otherParent")
                        tree.editor.setOtherParent(tree.which, row.modelData.path, index)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            // The line's own problem, beside it as well as in the list under the form.
            Label {
                objectName: "lineProblem"
                visible: row.type === "line" && row.modelData.problem !== ""
                Layout.fillWidth: true
                text: row.type === "line" ? row.modelData.problem : ""
                wrapMode: Text.Wrap
                font.pixelSize: Theme.callout
                color: Theme.error
            }

            Label {
                visible: row.type === "descendants"
                text: qsTr("Descendants:")
                font.pixelSize: Theme.caption
                color: Theme.secondary
            }

            Flow {
                visible: row.type === "add"
                Layout.fillWidth: true
                spacing: 8
                // The add buttons' names say under whom the line goes.
                readonly property string place: row.person !== "" ? qsTr(" for %1").arg(row.person) : ""
                Button {
                    id: addAlive
                    text: row.type === "add" ? row.modelData.addAlive : ""
                    Accessible.name: text + parent.place
                    onClicked: {
                        tree.refocusOn(addAlive, row.modelData.path, "alive")
                        tree.editor.addLine(tree.which, row.modelData.path, true)
                    }
                }
                RegistryAddButton {
                    id: addAliveRegistry
                    text: qsTr("…from registry")
                    Accessible.name: qsTr("%1 from registry%2").arg(addAlive.text).arg(parent.place)
                    names: tree.editor.registryNames
                    refind: tree.addRowControl(row.modelData.path, "aliveRegistryButton")
                    onChosen: index => tree.editor.addLineFromRegistry(tree.which, row.modelData.path, true, index)
                }
                Button {
                    id: addPredeceased
                    text: row.type === "add" ? row.modelData.addPredeceased : ""
                    Accessible.name: text + parent.place
                    onClicked: {
                        tree.refocusOn(addPredeceased, row.modelData.path, "predeceased")
                        tree.editor.addLine(tree.which, row.modelData.path, false)
                    }
                }
                RegistryAddButton {
                    id: addPredeceasedRegistry
                    text: qsTr("…from registry")
                    Accessible.name: qsTr("%1 from registry%2").arg(addPredeceased.text).arg(parent.place)
                    names: tree.editor.registryNames
                    refind: tree.addRowControl(row.modelData.path, "predeceasedRegistryButton")
                    onChosen: index => tree.editor.addLineFromRegistry(tree.which, row.modelData.path, false, index)
                }
            }
        }
    }
}
