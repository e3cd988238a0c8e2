import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The outcome in brief, kept at the foot of a window too narrow to show the results beside the
// form: who takes what, or why nothing is distributed. Clicking it, or its button, shows the full
// results.
Rectangle {
    id: strip
    objectName: "summaryStrip"

    // The outcome as the intestacy view model presents it (resultView).
    property distributionResultView view
    readonly property string kind: view.kind
    readonly property var takers: kind === "computed" ? view.distribution.entitlements : []
    signal activated

    implicitHeight: content.implicitHeight + 2 * Theme.spacingMedium
    color: Theme.cardBackground

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.hairline
    }

    TapHandler {
        onTapped: strip.activated()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.topMargin: Theme.spacingMedium
        anchors.bottomMargin: Theme.spacingMedium
        spacing: Theme.spacingLarge

        Label {
            objectName: "summaryText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.callout
            font.weight: strip.kind === "computed" ? Font.Normal : Font.DemiBold
            color: strip.kind === "refused" ? Theme.error : strip.kind === "paused" ? Theme.caution : Theme.primary
            text: strip.kind === "computed"
                  ? strip.takers.map(taker => (taker.name.length > 0 ? taker.name : taker.label) + " " + taker.amount).join("   \u00b7   ")
                  : strip.view.headline
        }
        Button {
            objectName: "showResultsButton"
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Show results")
            onClicked: strip.activated()
        }
    }
}
