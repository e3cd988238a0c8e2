import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The intestacy tool: header, the survivors form, the outcome of the last calculation (or a hint
// while there is none) with the family tree, the export controls and the disclaimer. The view
// model is the window's, which keeps the form while other tabs are shown.
//
// A window wide enough shows the outcome in a column of its own beside the form, each scrolling
// by itself, so that the effect of an edit is in view as it is made. A narrower one shows the
// outcome under the form, and keeps a strip at the foot with who takes what, which scrolls to
// the full results when clicked.
Item {
    id: screen
    objectName: "intestacyScreen"

    property IntestacyViewModel viewModel
    // The export controls, shown while the outcome is a computed distribution.
    property Component exportControls
    readonly property PersonRegistry registry: viewModel ? viewModel.personRegistry : null
    readonly property alias form: form
    readonly property bool hasResult: viewModel !== null && viewModel.hasResult
    // The input's problems are shown beside their fields and listed under the form: the hint to
    // enter an estate is not shown with them.
    readonly property bool hasErrors: viewModel !== null && (viewModel.validationMessages.length > 0
                                                             || viewModel.estateError !== ""
                                                             || viewModel.deathDayTextError !== "")

    // The narrowest window with room for the form and the results side by side.
    readonly property int twoColumnWidth: Math.round(1100 * Theme.unit)
    readonly property bool twoColumns: width >= twoColumnWidth
    // The form's column: the whole width, or a little more than half of it beside the results.
    readonly property int formColumnWidth: twoColumns ? Math.round(width * 0.54) : width

    // The page that holds the form (and, in one column, the outcome), and the results' own page.
    readonly property alias page: formPage
    readonly property alias resultsPage: resultsPage
    readonly property alias summaryStrip: strip
    readonly property alias contentItem: formPage.contentItem
    property alias contentY: formPage.contentY
    readonly property alias contentHeight: formPage.contentHeight

    Flickable {
        id: formPage
        objectName: "formPage"
        width: screen.formColumnWidth
        height: screen.height - (strip.visible ? strip.height : 0)
        contentWidth: width
        contentHeight: page.implicitHeight + Theme.pageTop + Theme.pageBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll")
        }

        FocusFollower {
            flickable: formPage
        }

        ColumnLayout {
            id: page
            x: Theme.pageMargin
            y: Theme.pageTop
            width: formPage.width - Theme.pageMargin - (screen.twoColumns ? Theme.blockSpacing : Theme.pageMargin)
            spacing: Theme.blockSpacing

            ColumnLayout {
                spacing: Theme.spacingHairline
                Label {
                    text: IntestacyTexts.title
                    font.pixelSize: Theme.largeTitle
                    font.weight: Font.DemiBold
                    color: Theme.primary
                }
                Label {
                    Layout.fillWidth: true
                    text: IntestacyTexts.subtitle
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.callout
                    color: Theme.secondary
                }
            }

            SurvivorsForm {
                id: form
                Layout.fillWidth: true
                viewModel: screen.viewModel
                registry: screen.registry
            }

            // Where the outcome stands in one column.
            Item {
                id: narrowSlot
                objectName: "outcomeUnderForm"
                Layout.fillWidth: true
                visible: !screen.twoColumns
                implicitHeight: screen.twoColumns ? 0 : outcomeColumn.implicitHeight
            }
        }
    }

    Rectangle {
        visible: screen.twoColumns
        x: formPage.width
        width: 1
        height: screen.height
        color: Theme.hairline
    }

    Flickable {
        id: resultsPage
        objectName: "resultsPage"
        visible: screen.twoColumns
        x: formPage.width + 1
        width: screen.width - x
        height: screen.height
        contentWidth: width
        contentHeight: resultsSlot.implicitHeight + Theme.pageTop + Theme.pageBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the results")
        }

        FocusFollower {
            flickable: resultsPage
        }

        // Where the outcome stands beside the form.
        Item {
            id: resultsSlot
            x: Theme.blockSpacing
            y: Theme.pageTop
            width: resultsPage.width - Theme.blockSpacing - Theme.pageMargin
            implicitHeight: screen.twoColumns ? outcomeColumn.implicitHeight : 0
        }
    }

    ColumnLayout {
        id: outcomeColumn
        objectName: "outcome"
        parent: screen.twoColumns ? resultsSlot : narrowSlot
        width: parent ? parent.width : 0
        spacing: Theme.blockSpacing

        // Under the form, a line between it and the outcome.
        Rectangle {
            Layout.fillWidth: true
            visible: !screen.twoColumns
            implicitHeight: 1
            color: Theme.hairline
        }

        // The outcome, or the hint while there is none (and no problem with the input). Each fades as the other takes its place,
        // and the outcome slides in from the top.
        Item {
            id: outcome
            Layout.fillWidth: true
            implicitHeight: screen.hasResult ? results.implicitHeight : screen.hasErrors ? 0 : hint.implicitHeight
            Behavior on implicitHeight {
                Fade {}
            }

            DistributionResultsView {
                id: results
                objectName: "results"
                width: parent.width
                view: screen.viewModel.resultView
                opacity: screen.hasResult ? 1 : 0
                visible: opacity > 0
                transform: Translate {
                    y: screen.hasResult ? 0 : -Theme.slideDistance
                    Behavior on y {
                        Fade {}
                    }
                }
                Behavior on opacity {
                    Fade {}
                }
            }

            ColumnLayout {
                id: hint
                objectName: "emptyHint"
                width: parent.width
                implicitHeight: Math.max(140, hintContent.implicitHeight)
                opacity: screen.hasResult || screen.hasErrors ? 0 : 1
                visible: opacity > 0
                Behavior on opacity {
                    Fade {}
                }
                ColumnLayout {
                    id: hintContent
                    Layout.alignment: Qt.AlignCenter
                    spacing: Theme.spacingRegular
                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        source: "icons/scroll.svg"
                        sourceSize.width: 28
                        sourceSize.height: 28
                        opacity: 0.45
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: IntestacyTexts.emptyState
                        font.pixelSize: Theme.callout
                        color: Theme.tertiary
                    }
                }
            }
        }

        // The family with what each member takes, under the figures.
        FamilyTreePanel {
            Layout.fillWidth: true
            drawing: screen.viewModel ? screen.viewModel.familyTree : null
            maxViewportHeight: Math.max(Math.round(240 * Theme.unit), screen.height * 0.7)
        }

        RowLayout {
            Layout.fillWidth: true
            visible: exportRow.active
            Item {
                Layout.fillWidth: true
            }
            Loader {
                id: exportRow
                objectName: "exportRow"
                active: screen.viewModel !== null && screen.viewModel.canExport
                sourceComponent: screen.exportControls
            }
        }

        Label {
            Layout.fillWidth: true
            text: IntestacyTexts.disclaimer
            wrapMode: Text.Wrap
            font.pixelSize: Theme.caption2
            color: Theme.tertiary
        }
    }

    SummaryStrip {
        id: strip
        objectName: "summaryStrip"
        visible: !screen.twoColumns && screen.hasResult
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        view: screen.viewModel.resultView
        onActivated: screen.showResults()
    }

    // Scrolls the form's page to the full results (in one column; beside the form they are in
    // view already).
    function showResults() {
        if (screen.twoColumns)
            return
        const top = narrowSlot.mapToItem(formPage.contentItem, 0, 0).y - Theme.spacingWide
        formPage.contentY = Math.max(0, Math.min(top, formPage.contentHeight - formPage.height))
    }

    function takeFocus() {
        form.estateField.forceActiveFocus()
    }
}
