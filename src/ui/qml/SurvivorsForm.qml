// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The input column of the intestacy tool, section by section: estate, date and matter, the
// indigenous distribution status, the person registry, spouses, issue, the classes that take
// only without a spouse, and the input's problems.
ColumnLayout {
    id: form

    required property IntestacyViewModel viewModel
    required property PersonRegistry registry
    property bool showRegistry: false
    readonly property alias estateField: estate.field
    readonly property alias issueLines: issueLines
    readonly property alias siblingLines: siblingLines
    readonly property alias auntsUncles: auntUncleLines
    readonly property alias spouses: spouseList
    readonly property alias parents: parentList
    readonly property alias grandparents: grandparentList

    spacing: Theme.spacingWide

    LinesModel {
        id: issueLines
        viewModel: form.viewModel
        tree: LinesModel.Issue
    }
    LinesModel {
        id: siblingLines
        viewModel: form.viewModel
        tree: LinesModel.Siblings
    }
    AuntsUnclesModel {
        id: auntUncleLines
        viewModel: form.viewModel
    }
    SpouseListModel {
        id: spouseList
        viewModel: form.viewModel
    }
    AncestorListModel {
        id: parentList
        viewModel: form.viewModel
        generation: AncestorListModel.Parents
    }
    AncestorListModel {
        id: grandparentList
        viewModel: form.viewModel
        generation: AncestorListModel.Grandparents
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.hairline
    }
    component CaptionWithCitation: RowLayout {
        id: captionRow
        required property string caption
        required property string citation
        spacing: Theme.spacingSmall
        SectionCaption {
            Layout.alignment: Qt.AlignVCenter
            text: captionRow.caption
        }
        CitationLink {
            Layout.alignment: Qt.AlignVCenter
            citation: captionRow.citation
        }
    }

    // 1. Net estate
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        SectionCaption {
            text: qsTr("NET INTESTATE ESTATE")
        }
        MoneyField {
            id: estate
            Layout.fillWidth: true
            field.objectName: "estateField"
            text: form.viewModel.estateText
            accessibleName: qsTr("Net intestate estate")
            description: qsTr("Net value of the intestate estate, in dollars")
            error: form.viewModel.estateError
            errorName: "estateError"
            underlined: false
            fitsText: true
            onEdited: text => form.viewModel.estateText = text
        }
    }

    // 2. Date of death and matter reference
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.spacingWide
        rowSpacing: Theme.spacingTight
        SectionCaption {
            Layout.columnSpan: 2
            text: qsTr("DATE OF DEATH")
        }
        DeathDateField {
            id: deathDate
            objectName: "deathDate"
            Layout.alignment: Qt.AlignTop
            viewModel: form.viewModel
        }
        TextField {
            objectName: "matterField"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            text: form.viewModel.matterReference
            placeholderText: qsTr("Matter reference (optional)")
            placeholderTextColor: Theme.tertiary
            selectByMouse: true
            Accessible.name: qsTr("Matter reference")
            onTextEdited: form.viewModel.matterReference = text
        }
        // Beside its cause: a typed text that is no day, or a day in the future.
        Label {
            objectName: "deathDateMessage"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: text !== ""
            text: deathDate.message
            wrapMode: Text.Wrap
            font.pixelSize: Theme.callout
            color: Theme.error
        }
    }

    // 3. Indigenous distribution
    ColumnLayout {
        spacing: Theme.spacingTight
        SectionCaption {
            text: qsTr("INDIGENOUS DISTRIBUTION")
        }
        ComboBox {
            objectName: "indigenousPicker"
            model: form.viewModel.indigenousDistributionChoices
            currentIndex: form.viewModel.indigenousDistribution
            implicitContentWidthPolicy: ComboBox.WidestText
            Accessible.name: qsTr("Indigenous distribution")
            onActivated: index => form.viewModel.indigenousDistribution = index
        }
    }

    // 4. People
    Divider {}
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingSmall
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingMedium
            CaptionWithCitation {
                caption: qsTr("PEOPLE")
                citation: "s 132"
            }
            Label {
                objectName: "registryCount"
                text: form.registry.countText
                font.pixelSize: Theme.caption
                color: Theme.secondary
            }
            ToolButton {
                objectName: "registryToggle"
                icon.source: form.showRegistry ? "icons/chevron-up.svg" : "icons/chevron-down.svg"
                Accessible.name: form.showRegistry ? qsTr("Hide people") : qsTr("Show people")
                onClicked: form.showRegistry = !form.showRegistry
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Name a person once here, then add them as alive issue, predeceased issue, or a cousin — the engine collapses their share across capacities.")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.caption
            color: Theme.tertiary
        }
        PersonRegistryList {
            objectName: "registryList"
            Layout.fillWidth: true
            visible: form.showRegistry
            registry: form.registry
        }
    }

    // 5. Spouses
    Divider {}
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        RowLayout {
            Layout.fillWidth: true
            SectionCaption {
                text: qsTr("SURVIVING SPOUSE(S)")
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: addSpouse
                objectName: "addSpouse"
                text: qsTr("Add")
                Accessible.name: qsTr("Add spouse")
                icon.source: "icons/plus-circle.svg"
                flat: true
                onClicked: spouseList.add()
            }
        }
        Label {
            visible: spouseList.count === 0
            text: qsTr("No surviving spouse recorded.")
            font.pixelSize: Theme.callout
            color: Theme.tertiary
        }
        RowFocus {
            id: rowFocus
        }
        Repeater {
            id: spouseCards
            objectName: "spouseCards"
            model: spouseList
            delegate: SpouseCard {
                id: card
                spouses: spouseList
                onRemoveClicked: {
                    const at = card.index
                    rowFocus.around(card.removeButton, () => spouseList.remove(at),
                                        rowFocus.inRows(spouseCards, at, "removeButton", addSpouse))
                }
            }
        }
        CheckBox {
            objectName: "multipleSpouseBox"
            // Where spouses share; kept in view while set, so that it can be cleared.
            visible: spouseList.count >= 2 || checked
            text: qsTr("s 125(2) preconditions met (28-day notice given, no agreement / order)")
            checked: form.viewModel.multipleSpousePreconditionsMet
            onToggled: form.viewModel.multipleSpousePreconditionsMet = checked
        }
        OffsetsEditor {
            id: offsetsEditor
            objectName: "offsetsEditor"
            Layout.fillWidth: true
            // What a spouse was paid: shown with a spouse, and while any payment is recorded.
            visible: spouseList.count > 0 || offsetsEditor.offsets.count > 0
            viewModel: form.viewModel
        }
    }

    // Personal effects
    Divider {}
    EffectsSection {
        objectName: "effectsSection"
        Layout.fillWidth: true
        viewModel: form.viewModel
    }

    // 6. Issue
    Divider {}
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingMedium
        SectionCaption {
            text: qsTr("ISSUE (CHILDREN)")
        }
        IssueTreeEditor {
            objectName: "issueEditor"
            Layout.fillWidth: true
            lines: issueLines
        }
    }

    // 7. The classes that take only when there is no spouse
    Divider {
        visible: spouseList.count === 0
    }
    ColumnLayout {
        objectName: "fallbackClasses"
        Layout.fillWidth: true
        visible: spouseList.count === 0
        spacing: Theme.spacingWide

        ColumnLayout {
            spacing: Theme.spacingHairline
            CaptionWithCitation {
                caption: qsTr("PARENTS")
                citation: "s 128"
            }
            AncestorsEditor {
                objectName: "parentsEditor"
                Layout.fillWidth: true
                model: parentList
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            CaptionWithCitation {
                caption: qsTr("SIBLINGS")
                citation: "s 129"
            }
            IssueTreeEditor {
                objectName: "siblingEditor"
                Layout.fillWidth: true
                lines: siblingLines
            }
        }
        ColumnLayout {
            spacing: Theme.spacingHairline
            CaptionWithCitation {
                caption: qsTr("GRANDPARENTS")
                citation: "s 130"
            }
            AncestorsEditor {
                objectName: "grandparentsEditor"
                Layout.fillWidth: true
                model: grandparentList
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            CaptionWithCitation {
                caption: qsTr("AUNTS & UNCLES")
                citation: "s 131"
            }
            AuntsUnclesEditor {
                Layout.fillWidth: true
                auntsUncles: auntUncleLines
            }
        }
    }

    // Deaths close together
    Divider {}
    CommorientesEditor {
        objectName: "commorientesEditor"
        Layout.fillWidth: true
        viewModel: form.viewModel
    }

    // 8. The input's problems
    Divider {
        visible: form.viewModel.validationMessages.length > 0
    }
    ColumnLayout {
        objectName: "validation"
        Layout.fillWidth: true
        visible: form.viewModel.validationMessages.length > 0
        spacing: Theme.spacingTight
        Label {
            text: qsTr("VALIDATION")
            font.pixelSize: Theme.caption
            font.weight: Font.DemiBold
            color: Theme.secondary
        }
        Repeater {
            model: form.viewModel.validationMessages
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                wrapMode: Text.Wrap
                font.pixelSize: Theme.callout
                color: Theme.error
            }
        }
    }

    // The estate field takes the keyboard focus shortly after the form first appears.
    Timer {
        interval: 150
        running: true
        onTriggered: estateField.forceActiveFocus()
    }
}
