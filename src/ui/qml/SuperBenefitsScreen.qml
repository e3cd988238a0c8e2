// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The super tool: the payment route, the recipient and the three benefit components, and below
// them the tax result, the reason there is none, or a prompt. The screen makes its own view
// model, on the session's clock; the window keeps the screen, and so the form, once made.
Flickable {
    id: screen

    readonly property SuperBenefitsViewModel viewModel: AppSession.createSuperBenefitsViewModel(screen)
    // The amount field with the keyboard focus: "taxFree", "taxed", "untaxed", or "" for none.
    readonly property string focusedField: taxFree.field.activeFocus ? "taxFree" : taxed.field.activeFocus ? "taxed"
                                                                           : untaxed.field.activeFocus ? "untaxed" : ""
    readonly property alias routePicker: routePicker
    readonly property alias recipientPicker: recipientPicker

    contentWidth: width
    contentHeight: page.implicitHeight + Theme.pageTop + Theme.pageBottom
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
        y: Theme.pageTop
        width: screen.width - 2 * Theme.pageMargin
        spacing: Theme.blockSpacing

        // Header
        ColumnLayout {
            spacing: Theme.spacingHairline
            Label {
                text: screen.viewModel.title
                font.pixelSize: Theme.largeTitle
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            Label {
                Layout.fillWidth: true
                text: screen.viewModel.subtitle
                wrapMode: Text.Wrap
                font.pixelSize: Theme.callout
                color: Theme.secondary
            }
        }

        // Payment route
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            Row {
                spacing: Theme.spacingSmall
                SectionCaption {
                    text: qsTr("PAYMENT ROUTE")
                }
                CitationLink {
                    objectName: "routeCaptionLink"
                    citation: "s 302-10"
                }
            }
            ComboBox {
                id: routePicker
                objectName: "routePicker"
                Layout.preferredWidth: Math.max(implicitWidth, 300)
                model: screen.viewModel.routeChoices
                textRole: "label"
                valueRole: "value"
                currentIndex: count > 0 ? indexOfValue(screen.viewModel.route) : -1
                Accessible.name: qsTr("Payment route")
                onActivated: index => screen.viewModel.selectRoute(valueAt(index))
            }
            Label {
                objectName: "routeDescription"
                Layout.fillWidth: true
                text: screen.viewModel.routeDescription
                wrapMode: Text.Wrap
                font.pixelSize: Theme.caption
                color: Theme.secondary
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
        }

        // Recipient
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            SectionCaption {
                objectName: "recipientCaption"
                text: screen.viewModel.recipientCaption
            }
            ComboBox {
                id: recipientPicker
                objectName: "recipientPicker"
                Layout.preferredWidth: Math.max(implicitWidth, 300)
                model: screen.viewModel.recipientChoices
                textRole: "label"
                valueRole: "value"
                currentIndex: count > 0 ? indexOfValue(screen.viewModel.recipient) : -1
                Accessible.name: qsTr("Recipient")
                onActivated: index => screen.viewModel.selectRecipient(valueAt(index))
            }
            RichCitationText {
                objectName: "recipientExplanation"
                Layout.fillWidth: true
                text: screen.viewModel.recipientExplanation
                pixelSize: Theme.caption
                color: Theme.secondary
            }
        }

        // Benefit components, in focus order
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingLarge
            SectionCaption {
                text: qsTr("BENEFIT COMPONENTS")
            }
            BenefitComponentField {
                id: taxFree
                Layout.fillWidth: true
                field.objectName: "taxFreeField"
                caption: screen.viewModel.componentLabels[SuperBenefitsViewModel.TaxFree]
                text: screen.viewModel.taxFreeText
                error: screen.viewModel.taxFreeError
                field.KeyNavigation.tab: taxed.field
                onEdited: text => screen.viewModel.editAmount(SuperBenefitsViewModel.TaxFree, text)
            }
            BenefitComponentField {
                id: taxed
                Layout.fillWidth: true
                field.objectName: "taxedField"
                caption: screen.viewModel.componentLabels[SuperBenefitsViewModel.Taxed]
                text: screen.viewModel.taxedElementText
                error: screen.viewModel.taxedElementError
                field.KeyNavigation.tab: untaxed.field
                field.KeyNavigation.backtab: taxFree.field
                onEdited: text => screen.viewModel.editAmount(SuperBenefitsViewModel.Taxed, text)
            }
            BenefitComponentField {
                id: untaxed
                Layout.fillWidth: true
                field.objectName: "untaxedField"
                caption: screen.viewModel.componentLabels[SuperBenefitsViewModel.Untaxed]
                text: screen.viewModel.untaxedElementText
                error: screen.viewModel.untaxedElementError
                field.KeyNavigation.backtab: taxed.field
                onEdited: text => screen.viewModel.editAmount(SuperBenefitsViewModel.Untaxed, text)
            }
        }

        // The outcome: the result, the refusal, or the prompt. Each fades (the result and the
        // refusal also move down from the top) as another takes its place.
        Item {
            id: outcome
            Layout.fillWidth: true
            implicitHeight: screen.viewModel.hasResult ? results.implicitHeight
                          : screen.viewModel.outOfScopeMessage.length > 0 ? outOfScope.implicitHeight
                          : emptyState.implicitHeight
            Behavior on implicitHeight {
                Fade {}
            }

            // The view is made with the first result and kept while it fades out, with the last
            // result in place.
            Loader {
                id: results
                objectName: "results"
                width: parent.width
                readonly property bool shown: screen.viewModel.hasResult
                property superResultView shownResult
                active: shown || opacity > 0
                opacity: shown ? 1 : 0
                visible: opacity > 0
                sourceComponent: SuperBenefitsResultsView {
                    result: screen.viewModel.hasResult ? screen.viewModel.result : results.shownResult
                }
                transform: Translate {
                    y: results.shown ? 0 : -Theme.slideDistance
                    Behavior on y {
                        Fade {}
                    }
                }
                Behavior on opacity {
                    Fade {}
                }
                Connections {
                    target: screen.viewModel
                    function onResultChanged() {
                        if (screen.viewModel.hasResult)
                            results.shownResult = screen.viewModel.result
                    }
                }
            }

            OutOfScopePanel {
                id: outOfScope
                objectName: "outOfScopePanel"
                width: parent.width
                readonly property bool shown: !screen.viewModel.hasResult && screen.viewModel.outOfScopeMessage.length > 0
                headline: screen.viewModel.refusalHeadline
                message: screen.viewModel.outOfScopeMessage.length > 0 ? screen.viewModel.outOfScopeMessage : message
                opacity: shown ? 1 : 0
                visible: opacity > 0
                transform: Translate {
                    y: outOfScope.shown ? 0 : -Theme.slideDistance
                    Behavior on y {
                        Fade {}
                    }
                }
                Behavior on opacity {
                    Fade {}
                }
            }

            ColumnLayout {
                id: emptyState
                objectName: "emptyState"
                width: parent.width
                implicitHeight: Math.max(140, emptyContent.implicitHeight)
                readonly property bool shown: !results.shown && !outOfScope.shown
                opacity: shown ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    Fade {}
                }
                ColumnLayout {
                    id: emptyContent
                    Layout.alignment: Qt.AlignCenter
                    spacing: Theme.spacingMedium
                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        source: "icons/dollar-circle.svg"
                        sourceSize.width: 28
                        sourceSize.height: 28
                        opacity: 0.45
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Enter a benefit component amount to calculate tax")
                        font.pixelSize: Theme.callout
                        color: Theme.tertiary
                    }
                }
            }
        }

        Label {
            Layout.fillWidth: true
            objectName: "scopeNote"
            text: screen.viewModel.scopeNote
            wrapMode: Text.Wrap
            font.pixelSize: Theme.caption2
            color: Theme.tertiary
        }
    }

    // The first amount field takes the keyboard focus once the screen is up, and again each time
    // the tab is chosen.
    Timer {
        id: initialFocus
        interval: 150
        running: true
        onTriggered: screen.takeFocus()
    }
    function takeFocus() {
        taxFree.field.forceActiveFocus()
    }
}
