import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A cited provision: its label, headnote and plain-English summary, and a link to the text.
Item {
    id: view

    required property string label
    required property string headnote
    required property string summary
    required property string url

    readonly property int padding: Theme.spacingLoose

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        x: view.padding
        y: view.padding
        width: Math.max(320, Math.min(400, view.width)) - 2 * view.padding
        spacing: Theme.spacingLarge

        Label {
            Layout.fillWidth: true
            text: view.label
            wrapMode: Text.Wrap
            font.pixelSize: Theme.title2
            font.weight: Font.DemiBold
            color: Theme.primary
        }
        Label {
            Layout.fillWidth: true
            text: view.headnote
            wrapMode: Text.Wrap
            font.pixelSize: Theme.callout
            color: Theme.secondary
        }
        Label {
            objectName: "citationSummary"
            Layout.fillWidth: true
            text: view.summary
            wrapMode: Text.Wrap
            font.pixelSize: Theme.callout
            color: Theme.primary
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(fontMetrics.height) + Theme.spacingHairline
            FontMetrics {
                id: fontMetrics
                font.pixelSize: Theme.callout
            }
        }
        Button {
            objectName: "viewLegislation"
            flat: true
            text: qsTr("View legislation")
            font.pixelSize: Theme.caption
            icon.name: "external-link"
            icon.source: "icons/open-link.svg"
            icon.width: Theme.caption
            icon.height: Theme.caption
            icon.color: Theme.accent
            palette.buttonText: Theme.accent
            leftPadding: 0
            Accessible.name: text
            onClicked: Qt.openUrlExternally(view.url)
        }
    }
}
