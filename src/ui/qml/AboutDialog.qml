import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The program's version and the editions and sources of the data files it prices on.
Item {
    id: host
    function open() {
        about.open()
    }

    Dialog {
        id: about
        anchors.centerIn: parent
        objectName: "aboutDialog"

        title: qsTr("About Corvane Calculator")
        modal: true
        standardButtons: Dialog.Ok
        width: Math.min(parent ? parent.width - 80 : 520, 560)

        ColumnLayout {
            width: about.availableWidth
            spacing: Theme.spacingRegular

            Label {
                text: AppSession.applicationName
                font.pixelSize: Theme.title2
                font.weight: Font.DemiBold
            }
            Label {
                text: qsTr("Version %1").arg(AppSession.version)
                color: Theme.secondary
            }
            SectionCaption {
                text: qsTr("Data files")
            }
            Repeater {
                model: AppSession.dataFiles
                Label {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.footnote
                }
            }
        }
    }
}
