// Delegates reach the ids around them. The linter accepts that only in components bound to their
// context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import CorvaneUI

// One list of lines of descent (the intestate's children or brothers and sisters, or a
// predeceased line's descendants) with its add buttons; a predeceased line shows its own list
// indented beneath it. The rows are the model's: an edit changes its own row in place, so the
// control the user is in stays as it is.
ColumnLayout {
    id: list

    property LinesModel lines: null
    // The row of the predeceased line whose descendants these are; none for the top list.
    property var ownerRow: null
    readonly property var rootIndex: ownerRow ? ownerRow.modelIndex : lines ? lines.index(-1, 0) : null
    // Who that line is ("Child 2"), for the names of the add buttons; empty for the top list.
    readonly property string ownerPerson: ownerRow ? ownerRow.person : ""
    readonly property alias rows: rows
    readonly property alias addButton: addAlive

    spacing: Theme.spacingSmall

    Repeater {
        id: rows
        model: DelegateModel {
            id: lineRows
            model: list.lines
            rootIndex: list.rootIndex
            delegate: ColumnLayout {
                id: row
                required property int index
                required property var model
                required property string name
                required property bool hasPerson
                required property int kind
                required property bool canChangeKind
                required property string label
                required property string person
                required property bool hasStatus
                required property bool survivedThirtyDays
                required property bool disclaimed
                required property bool showOtherParent
                required property int otherParent
                required property string otherParentLabel
                required property string problem
                readonly property var modelIndex: lineRows.modelIndex(index)
                readonly property alias removeButton: removeButton
                readonly property alias nameField: nameField
                Layout.fillWidth: true
                spacing: Theme.spacingTight

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingRegular
                    Label {
                        objectName: "lineLabel"
                        text: row.label
                        font.pixelSize: Theme.body
                        color: Theme.primary
                    }
                    TextField {
                        id: nameField
                        objectName: "lineName"
                        visible: row.hasPerson
                        Layout.fillWidth: true
                        placeholderText: qsTr("Name")
                        text: row.name
                        selectByMouse: true
                        Accessible.name: qsTr("Name, %1").arg(row.person)
                        onTextEdited: row.model.name = text
                    }
                    Item {
                        visible: !row.hasPerson
                        Layout.fillWidth: true
                    }
                    Button {
                        id: removeButton
                        text: qsTr("Remove")
                        Accessible.name: qsTr("Remove %1").arg(row.person)
                        flat: true
                        // The keyboard focus goes on to the same button of the row after, else of
                        // the row before, else to the list's add button.
                        onClicked: {
                            let target = null
                            if (removeButton.activeFocus) {
                                const next = rows.itemAt(row.index + 1) || rows.itemAt(row.index - 1)
                                target = next ? next.removeButton : addAlive
                            }
                            const reason = removeButton.focusReason
                            list.lines.removeLine(lineRows.modelIndex(row.index))
                            if (target)
                                target.forceActiveFocus(reason)
                        }
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.spacingMedium
                    FittedComboBox {
                        objectName: "kindPicker"
                        Accessible.name: qsTr("Kind, %1").arg(row.person)
                        model: list.lines ? list.lines.kindChoices : []
                        currentIndex: row.kind
                        enabled: row.canChangeKind
                        onActivated: index => row.model.kind = index
                    }
                    CheckBox {
                        objectName: "survivedBox"
                        visible: row.hasStatus
                        text: qsTr("30-day survival")
                        Accessible.name: qsTr("30-day survival, %1").arg(row.person)
                        checked: row.survivedThirtyDays
                        onToggled: row.model.survivedThirtyDays = checked
                    }
                    CheckBox {
                        objectName: "disclaimedBox"
                        visible: row.hasStatus
                        text: qsTr("Disclaimed")
                        Accessible.name: qsTr("Disclaimed, %1").arg(row.person)
                        checked: row.disclaimed
                        onToggled: row.model.disclaimed = checked
                    }
                    FittedComboBox {
                        id: otherParent
                        objectName: "otherParentPicker"
                        visible: row.showOtherParent
                        Accessible.name: qsTr("Other parent, %1").arg(row.person)
                        model: list.lines ? list.lines.otherParentOptions : []
                        currentIndex: row.otherParent
                        onActivated: index => row.model.otherParent = index
                    }
                    // Who the other parent is, when not a spouse: for the record only. Asked on
                    // the row of the intestate's own child once "Other" is picked; on the other rows
                    // (where the other parent decides nothing) behind the row's disclosure.
                    ToolButton {
                        id: more
                        objectName: "moreToggle"
                        property bool shown: row.otherParentLabel !== ""
                        visible: row.hasPerson && !row.showOtherParent
                        icon.source: shown ? "icons/chevron-up.svg" : "icons/chevron-down.svg"
                        Accessible.name: (shown ? qsTr("Fewer details, %1") : qsTr("More details, %1")).arg(row.person)
                        onClicked: shown = !shown
                    }
                    TextField {
                        id: otherParentLabel
                        objectName: "otherParentLabel"
                        readonly property bool otherChosen: list.lines !== null
                                                            && row.otherParent === list.lines.otherParentOptions.length - 1
                        visible: row.hasPerson && otherChosen && (row.showOtherParent || more.shown)
                        implicitWidth: placeholderWidth.advanceWidth + leftPadding + rightPadding + Theme.spacingWide
                        placeholderText: qsTr("Other parent (optional)")
                        text: row.otherParentLabel
                        selectByMouse: true
                        Accessible.name: qsTr("Other parent's description, %1").arg(row.person)
                        onTextEdited: row.model.otherParentLabel = text
                        TextMetrics {
                            id: placeholderWidth
                            font: otherParentLabel.font
                            text: otherParentLabel.placeholderText
                        }
                    }
                }
                // The line's own problem, beside it as well as in the list under the form.
                Label {
                    objectName: "lineProblem"
                    visible: row.problem !== ""
                    Layout.fillWidth: true
                    text: row.problem
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.callout
                    color: Theme.error
                }
                Label {
                    visible: descendants.active
                    Layout.leftMargin: Theme.spacingWide
                    text: qsTr("Descendants:")
                    font.pixelSize: Theme.caption
                    color: Theme.secondary
                }
                Loader {
                    id: descendants
                    active: row.kind === LinesModel.Predeceased
                    visible: active
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacingWide
                    // The same list for the descendants, made with its line from the start.
                    Component.onCompleted: setSource("IssueTreeEditor.qml", {
                                                         "lines": list.lines,
                                                         "ownerRow": row
                                                     })
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        // The add buttons' names say under whom the line goes.
        readonly property string place: list.ownerPerson !== "" ? qsTr(" for %1").arg(list.ownerPerson) : ""
        readonly property bool topList: list.ownerPerson === ""
        Button {
            id: addAlive
            text: parent.topList && list.lines ? list.lines.addAliveText : qsTr("Add alive child")
            Accessible.name: text + parent.place
            onClicked: list.lines.addLine(list.rootIndex, true)
        }
        RegistryAddButton {
            text: qsTr("…from registry")
            Accessible.name: qsTr("%1 from registry%2").arg(addAlive.text).arg(parent.place)
            names: list.lines ? list.lines.registryNames : []
            onChosen: index => list.lines.addLineFromRegistry(list.rootIndex, true, index)
        }
        Button {
            id: addPredeceased
            text: parent.topList && list.lines ? list.lines.addPredeceasedText : qsTr("Add predeceased line")
            Accessible.name: text + parent.place
            onClicked: list.lines.addLine(list.rootIndex, false)
        }
        RegistryAddButton {
            text: qsTr("…from registry")
            Accessible.name: qsTr("%1 from registry%2").arg(addPredeceased.text).arg(parent.place)
            names: list.lines ? list.lines.registryNames : []
            onChosen: index => list.lines.addLineFromRegistry(list.rootIndex, false, index)
        }
    }
}
