import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The intestate's personal effects: whether the net estate counts them (a spouse then takes
// them first), what they are worth and what they are.
ColumnLayout {
    id: section

    required property IntestacyViewModel viewModel
    readonly property alias effects: effects

    spacing: Theme.spacingTight

    PersonalEffectsEditor {
        id: effects
        viewModel: section.viewModel
    }

    RowLayout {
        spacing: Theme.spacingSmall
        SectionCaption {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("PERSONAL EFFECTS")
        }
        CitationLink {
            Layout.alignment: Qt.AlignVCenter
            citation: "s 101"
        }
    }
    CheckBox {
        objectName: "effectsIncludedBox"
        text: qsTr("Counted in the net estate (a spouse takes them first)")
        checked: effects.included
        onToggled: effects.included = checked
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        Label {
            text: "$"
            Accessible.ignored: true
            color: Theme.secondary
        }
        TextField {
            objectName: "effectsValueField"
            Layout.preferredWidth: implicitWidth * 1.2
            text: effects.valueText
            placeholderText: qsTr("Estimated value")
            placeholderTextColor: Theme.tertiary
            selectByMouse: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Accessible.name: qsTr("Estimated value of the personal effects")
            onTextEdited: effects.valueText = text
        }
        TextField {
            objectName: "effectsDescriptionField"
            Layout.fillWidth: true
            text: effects.description
            placeholderText: qsTr("Description (optional)")
            placeholderTextColor: Theme.tertiary
            selectByMouse: true
            Accessible.name: qsTr("Description of the personal effects")
            onTextEdited: effects.description = text
        }
    }
    Label {
        objectName: "effectsValueError"
        Layout.fillWidth: true
        visible: text.length > 0
        text: effects.valueError
        wrapMode: Text.Wrap
        font.pixelSize: Theme.footnote
        color: Theme.error
    }
}
