import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import CorvaneUI

// Help › Data Sources…: the state of the reference data (the files in use, how current they are,
// the fee schedules in force, the last refresh), a refresh on demand and the import of an RBA table.
Item {
    id: host
    readonly property alias dialog: sources
    readonly property alias fileDialog: tableDialog
    readonly property alias viewModel: dataSources
    function open() {
        dataSources.reload()
        sources.open()
    }

    DataSourcesViewModel {
        id: dataSources
        bundleDirectory: AppSession.bundleDirectory
    }

    Dialog {
        id: sources
        objectName: "dataSourcesDialog"
        anchors.centerIn: parent
        title: qsTr("Data Sources")
        modal: true
        standardButtons: Dialog.Close
        width: Math.min(parent ? parent.width - 40 : 720, 720)
        height: Math.min(parent ? parent.height - 40 : 640, 640)

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacingRegular

            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                GridLayout {
                    objectName: "statusRows"
                    width: sources.availableWidth - Theme.spacingWide
                    columns: 2
                    columnSpacing: Theme.spacingLarge
                    rowSpacing: Theme.spacingTight

                    Repeater {
                        model: dataSources.rows
                        delegate: Label {
                            required property var modelData
                            required property int index
                            Layout.row: index
                            Layout.column: 0
                            Layout.alignment: Qt.AlignTop
                            leftPadding: modelData.indented ? 12 : 0
                            text: modelData.label
                            font.pixelSize: Theme.footnote
                            font.weight: modelData.indented ? Font.Normal : Font.DemiBold
                            color: modelData.indented ? Theme.secondary : Theme.primary
                        }
                    }
                    Repeater {
                        model: dataSources.rows
                        delegate: Label {
                            required property var modelData
                            required property int index
                            objectName: "statusValue"
                            Layout.row: index
                            Layout.column: 1
                            Layout.fillWidth: true
                            text: modelData.value
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.footnote
                        }
                    }
                }
            }

            Label {
                objectName: "dataSourcesMessage"
                Layout.fillWidth: true
                visible: text.length > 0
                text: dataSources.message
                wrapMode: Text.Wrap
                font.pixelSize: Theme.footnote
                color: dataSources.failed ? Theme.error : Theme.primary
            }

            RowLayout {
                spacing: Theme.spacingLarge
                Button {
                    objectName: "refreshNowButton"
                    text: qsTr("Refresh Now")
                    enabled: !dataSources.refreshing
                    onClicked: dataSources.refreshNow()
                }
                BusyIndicator {
                    running: dataSources.refreshing
                    visible: running
                    Layout.preferredHeight: 24
                    Layout.preferredWidth: 24
                }
                Button {
                    objectName: "importTableButton"
                    text: qsTr("Import RBA Table…")
                    enabled: !dataSources.refreshing
                    onClicked: tableDialog.open()
                }
            }
        }
    }

    FileDialog {
        id: tableDialog
        objectName: "importTableDialog"
        title: qsTr("Import RBA Table")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("RBA statistical tables (*.csv)"), qsTr("All files (*)")]
        onAccepted: dataSources.importTable(selectedFile)
    }
}
