import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The intestacy tool: header, the survivors form, the outcome of the last calculation (or a hint
// while there is none), the export controls and the disclaimer. The view model is the window's,
// which keeps the form while other tabs are shown.
Flickable {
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

    contentWidth: width
    contentHeight: page.implicitHeight + 16 + 20
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        Accessible.name: qsTr("Scroll")
    }

    FocusFollower {
        flickable: screen
    }


    ColumnLayout {
        id: page
        x: Theme.pageMargin
        y: 16
        width: screen.width - 2 * Theme.pageMargin
        spacing: Theme.blockSpacing

        ColumnLayout {
            spacing: 2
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

        Rectangle {
            Layout.fillWidth: true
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
                NumberAnimation {
                    duration: Theme.fadeDuration
                    easing.type: Easing.InOutQuad
                }
            }

            DistributionResultsView {
                id: results
                objectName: "results"
                width: parent.width
                view: screen.viewModel.resultView
                opacity: screen.hasResult ? 1 : 0
                visible: opacity > 0
                transform: Translate {
                    y: screen.hasResult ? 0 : -16
                    Behavior on y {
                        NumberAnimation {
                            duration: Theme.fadeDuration
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.fadeDuration
                        easing.type: Easing.InOutQuad
                    }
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
                    NumberAnimation {
                        duration: Theme.fadeDuration
                        easing.type: Easing.InOutQuad
                    }
                }
                ColumnLayout {
                    id: hintContent
                    Layout.alignment: Qt.AlignCenter
                    spacing: 10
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

    function takeFocus() {
        form.estateField.forceActiveFocus()
    }
}
