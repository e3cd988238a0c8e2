// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The probate tool: the inputs, the quote as soon as the value is valid, its sources, the
// disclaimer and the export controls.
Flickable {
    id: screen

    required property QuoteViewModel viewModel
    // The export controls, shown while the quote's PDF renders.
    property Component exportControls
    readonly property bool showsExportControls: exportRow.active
    readonly property alias editor: editor

    contentWidth: width
    contentHeight: page.implicitHeight + Theme.pageTop + Theme.pageBottom
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { Accessible.name: qsTr("Scroll") }

    FocusFollower {
        flickable: screen
    }

    // Starts making the results and sources once the window has had time to show itself.
    Timer {
        id: prepare
        property bool done: false
        interval: 250
        running: true
        onTriggered: done = true
    }

    ColumnLayout {
        id: page
        x: Theme.pageMargin
        y: Theme.pageTop
        width: screen.width - 2 * Theme.pageMargin
        spacing: Theme.blockSpacing

        // Header
        ColumnLayout {
            spacing: Theme.spacingHairline
            Label {
                text: qsTr("Corvane Calculator")
                font.pixelSize: Theme.largeTitle
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            Label {
                text: qsTr("NSW probate cost estimate")
                font.pixelSize: Theme.callout
                color: Theme.secondary
            }
        }

        QuoteEditorView {
            id: editor
            objectName: "quoteEditor"
            Layout.fillWidth: true
            viewModel: screen.viewModel
        }

        // The results, or the hint while there is no quote. Each fades (and the results slide
        // down from the top) as the other takes its place. The window first shows the hint: the
        // results (and the sources) are made in the background once it is up, or at once when a
        // quote comes first.
        Item {
            id: resultsArea
            Layout.fillWidth: true
            implicitHeight: screen.viewModel.hasQuote ? resultsLoader.implicitHeight : hint.implicitHeight
            Behavior on implicitHeight {
                Fade {}
            }

            Loader {
                id: resultsLoader
                width: parent.width
                asynchronous: true
                active: screen.viewModel.hasQuote || prepare.done
                sourceComponent: ResultsView {
                    objectName: "results"
                    viewModel: screen.viewModel
                    opacity: screen.viewModel.hasQuote ? 1 : 0
                    visible: opacity > 0
                    transform: Translate {
                        y: screen.viewModel.hasQuote ? 0 : -Theme.slideDistance
                        Behavior on y {
                            Fade {}
                        }
                    }
                    Behavior on opacity {
                        Fade {}
                    }
                }
            }

            ColumnLayout {
                id: hint
                objectName: "emptyHint"
                width: parent.width
                implicitHeight: Math.max(160, hintContent.implicitHeight)
                opacity: screen.viewModel.hasQuote ? 0 : 1
                visible: opacity > 0
                Behavior on opacity {
                    Fade {}
                }
                ColumnLayout {
                    id: hintContent
                    Layout.alignment: Qt.AlignCenter
                    spacing: Theme.spacingRegular
                    DocumentIcon {
                        Layout.alignment: Qt.AlignHCenter
                        color: Theme.tertiary
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Enter an estate value to calculate fees")
                        font.pixelSize: Theme.callout
                        color: Theme.tertiary
                    }
                }
            }
        }

        // Footer
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingWide

            Loader {
                Layout.fillWidth: true
                asynchronous: true
                active: screen.viewModel.hasQuote || prepare.done
                visible: screen.viewModel.hasQuote
                sourceComponent: SourcesView {
                    viewModel: screen.viewModel
                }
            }
            Label {
                Layout.fillWidth: true
                text: screen.viewModel.disclaimer
                wrapMode: Text.Wrap
                font.pixelSize: Theme.caption2
                color: Theme.tertiary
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
                    active: screen.viewModel.canExport
                    sourceComponent: screen.exportControls
                    opacity: active ? 1 : 0
                    Behavior on opacity {
                        Fade {}
                    }
                }
            }
        }
    }
}
