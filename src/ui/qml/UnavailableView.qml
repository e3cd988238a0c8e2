import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// What the window shows when the fee tables cannot be loaded.
Item {
    id: view
    objectName: "unavailableView"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 420)
        spacing: Theme.spacingMedium

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "icons/warning.svg"
            sourceSize.width: 44
            sourceSize.height: 44
            opacity: 0.6
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: AppSession.feeTablesUnavailableHeadline
            font.pixelSize: Theme.title2
            font.weight: Font.DemiBold
            color: Theme.primary
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: AppSession.feeTablesUnavailableAdvice
            font.pixelSize: Theme.body
            color: Theme.secondary
        }
    }
}
