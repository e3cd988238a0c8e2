// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// One intestacy outcome: a computed distribution, a paused one (with the provisional
// calculation when there is one), or a refusal with its reason.
ColumnLayout {
    id: results

    // The outcome as the intestacy view model presents it (resultView).
    property distributionResultView view
    readonly property string kind: view.kind

    spacing: Theme.spacingLarge

    WarningNotice {
        objectName: "distributionWarnings"
        Layout.fillWidth: true
        messages: results.view.warnings
    }

    ComputedDistributionView {
        objectName: "computedDistribution"
        Layout.fillWidth: true
        visible: results.kind === "computed"
        distribution: results.view.distribution
    }

    // Paused or refused: the headline with its icon, and the reason in words.
    RowLayout {
        objectName: "headline"
        visible: results.kind === "paused" || results.kind === "refused"
        spacing: Theme.spacingMedium
        Image {
            Layout.alignment: Qt.AlignVCenter
            source: results.kind === "paused" ? "icons/pause-circle.svg" : "icons/warning-fill-red.svg"
            sourceSize.width: 18
            sourceSize.height: 18
        }
        Label {
            objectName: "headlineText"
            text: results.view.headline
            font.pixelSize: Theme.title2
            font.weight: Font.DemiBold
            color: results.kind === "paused" ? Theme.cautionText : Theme.error
        }
    }
    Label {
        objectName: "reasonText"
        Layout.fillWidth: true
        visible: results.kind === "paused" || results.kind === "refused"
        text: results.view.summary
        wrapMode: Text.Wrap
        font.pixelSize: Theme.callout
        color: Theme.secondary
    }

    ColumnLayout {
        objectName: "provisional"
        Layout.fillWidth: true
        visible: results.kind === "paused" && results.view.hasProvisional
        spacing: Theme.spacingLarge
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingTight
            implicitHeight: 1
            color: Theme.hairline
        }
        SectionCaption {
            text: IntestacyTexts.provisionalCaption
        }
        Loader {
            Layout.fillWidth: true
            active: parent.visible
            sourceComponent: ComputedDistributionView {
                distribution: results.view.provisional
            }
        }
    }
}
