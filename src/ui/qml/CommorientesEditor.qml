// Delegates here reach the ids around them. The linter accepts that only in components bound to
// their context, which Qt 6.4 cannot create from a view.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// Deaths close together: the people not known to have survived the intestate (treated as not
// surviving) and the pairs whose order of death is uncertain, each with a note for the report.
// Rarely needed, so shown on request, and open whenever the matter records any.
ColumnLayout {
    id: editor

    required property IntestacyViewModel viewModel
    readonly property alias survivors: survivors
    readonly property alias pairs: pairs
    property bool open: false
    readonly property bool shown: open || survivors.count > 0 || pairs.count > 0

    spacing: Theme.spacingSmall

    UncertainSurvivorListModel {
        id: survivors
        viewModel: editor.viewModel
    }
    UncertainPairListModel {
        id: pairs
        viewModel: editor.viewModel
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        SectionCaption {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("UNCERTAIN ORDER OF DEATH")
        }
        ToolButton {
            objectName: "commorientesToggle"
            // Open while anything is recorded: it cannot be closed over facts it would hide.
            enabled: survivors.count === 0 && pairs.count === 0
            icon.source: editor.shown ? "icons/chevron-up.svg" : "icons/chevron-down.svg"
            Accessible.name: editor.shown ? qsTr("Hide uncertain order of death") : qsTr("Show uncertain order of death")
            onClicked: editor.open = !editor.open
        }
        Item {
            Layout.fillWidth: true
        }
    }

    ColumnLayout {
        objectName: "commorientesDetails"
        Layout.fillWidth: true
        visible: editor.shown
        spacing: Theme.spacingSmall

        Label {
            Layout.fillWidth: true
            text: qsTr("Not known to have survived the intestate (treated as not surviving):")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.callout
            color: Theme.secondary
        }
        Repeater {
            objectName: "uncertainSurvivorRows"
            model: survivors
            delegate: RowLayout {
                id: survivorRow
                required property int index
                required property string person
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingWide
                spacing: Theme.spacingMedium
                Label {
                    Layout.fillWidth: true
                    text: survivorRow.person
                    elide: Text.ElideRight
                    color: Theme.primary
                }
                ToolButton {
                    icon.source: "icons/minus-circle.svg"
                    Accessible.name: qsTr("Remove %1 from the uncertain survivors").arg(survivorRow.person)
                    onClicked: survivors.remove(survivorRow.index)
                }
            }
        }
        FittedComboBox {
            objectName: "addUncertainSurvivor"
            Layout.leftMargin: Theme.spacingWide
            enabled: survivors.candidates.length > 0
            model: survivors.candidates
            displayText: qsTr("Add person…")
            Accessible.name: qsTr("Add an uncertain survivor")
            onActivated: index => survivors.add(index)
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("Order of death uncertain (reported with the result):")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.callout
            color: Theme.secondary
        }
        Repeater {
            objectName: "uncertainPairRows"
            model: pairs
            delegate: RowLayout {
                id: pairRow
                required property int index
                required property int personA
                required property int personB
                required property string note
                required property string person
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacingWide
                spacing: Theme.spacingMedium
                FittedComboBox {
                    objectName: "pairPersonA"
                    model: pairs.candidates
                    currentIndex: pairRow.personA
                    Accessible.name: qsTr("First person, pair %1").arg(pairRow.index + 1)
                    onActivated: index => pairs.setValue(pairRow.index, "personA", index)
                }
                Label {
                    text: qsTr("and")
                    color: Theme.secondary
                }
                FittedComboBox {
                    objectName: "pairPersonB"
                    model: pairs.candidates
                    currentIndex: pairRow.personB
                    Accessible.name: qsTr("Second person, pair %1").arg(pairRow.index + 1)
                    onActivated: index => pairs.setValue(pairRow.index, "personB", index)
                }
                TextField {
                    objectName: "pairNote"
                    Layout.fillWidth: true
                    text: pairRow.note
                    placeholderText: qsTr("Note for the report (optional)")
                    placeholderTextColor: Theme.tertiary
                    selectByMouse: true
                    Accessible.name: qsTr("Note, %1").arg(pairRow.person)
                    onTextEdited: pairs.setValue(pairRow.index, "note", text)
                }
                ToolButton {
                    icon.source: "icons/minus-circle.svg"
                    Accessible.name: qsTr("Remove %1").arg(pairRow.person)
                    onClicked: pairs.remove(pairRow.index)
                }
            }
        }
        Button {
            objectName: "addPair"
            Layout.leftMargin: Theme.spacingWide
            text: qsTr("Add pair")
            icon.source: "icons/plus-circle.svg"
            flat: true
            enabled: pairs.candidates.length >= 2
            Accessible.name: qsTr("Add a pair whose order of death is uncertain")
            onClicked: pairs.add()
        }
    }
}
