import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// Why the form gives no result: a direct payment the fund may not make, with the sections
// that frame it.
Rectangle {
    id: panel

    required property string headline
    required property string message

    implicitHeight: column.implicitHeight + 2 * Theme.spacingRelaxed
    radius: Theme.panelRadius
    color: Theme.cautionBackground

    ColumnLayout {
        id: column
        x: Theme.spacingRelaxed
        y: Theme.spacingRelaxed
        width: panel.width - 2 * Theme.spacingRelaxed
        spacing: Theme.spacingMedium

        RowLayout {
            spacing: Theme.spacingSmall
            Image {
                source: "icons/warning-fill.svg"
                sourceSize.width: Theme.body + 3
                sourceSize.height: Theme.body + 3
            }
            Label {
                objectName: "refusalHeadline"
                text: panel.headline
                font.pixelSize: Theme.body
                font.weight: Font.DemiBold
                color: Theme.caution
            }
        }
        Label {
            objectName: "outOfScopeMessage"
            Layout.fillWidth: true
            text: panel.message
            wrapMode: Text.Wrap
            font.pixelSize: Theme.callout
            color: Theme.secondary
        }
        Flow {
            Layout.fillWidth: true
            Text {
                text: qsTr("See ")
                font.pixelSize: Theme.caption
                color: Theme.secondary
            }
            CitationLink {
                objectName: "estateRouteLink"
                citation: "s 302-10"
            }
            Text {
                text: qsTr(" and ")
                font.pixelSize: Theme.caption
                color: Theme.secondary
            }
            CitationLink {
                objectName: "dependantLink"
                citation: "s 10"
            }
            Text {
                text: qsTr(" for the framework.")
                font.pixelSize: Theme.caption
                color: Theme.secondary
            }
        }
    }
}
