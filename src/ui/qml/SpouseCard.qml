import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// One spouse or de facto partner: the name, the kind of relationship, whether they survived by
// 30 days or disclaimed, and for a de facto partner the evidence of the relationship. The card
// stays while its spouse is edited (the model changes the row in place).
Frame {
    id: card

    required property SpouseListModel spouses
    required property int index
    required property string name
    required property string person
    required property int kind
    required property bool deFacto
    required property bool liveTogether
    required property bool twoYearsOrChild
    required property string circumstancesNotes
    required property bool survived
    required property bool disclaimed
    readonly property alias removeButton: removeSpouse

    // Asked to remove this spouse (the form moves the keyboard focus on).
    signal removeClicked

    Layout.fillWidth: true
    // A screen reader reads the card's controls, each named for the spouse, without a frame
    // around them.
    Accessible.ignored: true

    function set(role, value) {
        card.spouses.setValue(card.index, role, value)
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Theme.spacingTight
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            TextField {
                objectName: "spouseName"
                Layout.fillWidth: true
                text: card.name
                placeholderText: qsTr("Name")
                placeholderTextColor: Theme.tertiary
                selectByMouse: true
                Accessible.name: qsTr("Name, spouse %1").arg(card.index + 1)
                onTextEdited: card.set("name", text)
            }
            FittedComboBox {
                objectName: "spouseKind"
                Accessible.name: qsTr("Spouse type, %1").arg(card.person)
                model: card.spouses.kindChoices
                currentIndex: card.kind
                onActivated: index => card.set("kind", index)
            }
            ToolButton {
                id: removeSpouse
                icon.source: "icons/minus-circle.svg"
                Accessible.name: qsTr("Remove %1").arg(card.person)
                onClicked: card.removeClicked()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingLarge
            CheckBox {
                objectName: "spouseSurvived"
                text: qsTr("Survived by 30 days (s 107)")
                Accessible.name: qsTr("Survived by 30 days (s 107), %1").arg(card.person)
                checked: card.survived
                onToggled: card.set("survived", checked)
            }
            CheckBox {
                objectName: "spouseDisclaimed"
                text: qsTr("Disclaimed")
                Accessible.name: qsTr("Disclaimed, %1").arg(card.person)
                checked: card.disclaimed
                onToggled: card.set("disclaimed", checked)
            }
        }
        CheckBox {
            objectName: "spouseLiveTogether"
            visible: card.deFacto
            text: qsTr("Live together as a couple (s 21C)")
            Accessible.name: qsTr("Live together as a couple (s 21C), %1").arg(card.person)
            checked: card.liveTogether
            onToggled: card.set("liveTogether", checked)
        }
        CheckBox {
            objectName: "spouseTwoYearsOrChild"
            visible: card.deFacto
            text: qsTr("2+ years together OR shared child (s 105)")
            Accessible.name: qsTr("2+ years together OR shared child (s 105), %1").arg(card.person)
            checked: card.twoYearsOrChild
            onToggled: card.set("twoYearsOrChild", checked)
        }
        TextField {
            objectName: "spouseCircumstances"
            visible: card.deFacto
            Layout.fillWidth: true
            text: card.circumstancesNotes
            placeholderText: qsTr("Circumstances of the relationship (optional)")
            placeholderTextColor: Theme.tertiary
            selectByMouse: true
            Accessible.name: qsTr("Circumstances of the relationship, %1").arg(card.person)
            onTextEdited: card.set("circumstancesNotes", text)
        }
    }
}
