// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The tool switch above the selected tool's screen. The quote view model belongs to the window,
// so the probate tool keeps its state while another tool is shown.
ColumnLayout {
    id: shell

    required property QuoteViewModel quoteViewModel
    property Component exportControls
    // The intestacy tab's "Export PDF…" (the window's, so that Ctrl+E and the menu share it).
    property Action intestacyExportAction
    // The intestacy screen's view model while that tab is shown; null otherwise.
    readonly property IntestacyViewModel intestacyViewModel: intestacyLoader.item
                                                             ? (intestacyLoader.item as IntestacyScreen).viewModel : null
    // "probate", "intestacy" or "super"; only the tools listed in `tools` can be chosen.
    property string selectedTool: "probate"
    readonly property var tools: [{
            "tool": "probate",
            "label": qsTr("Probate")
        }, {
            "tool": "intestacy",
            "label": qsTr("Intestacy")
        }, {
            "tool": "super",
            "label": qsTr("Super")
        }]
    readonly property bool showsExportControls: selectedTool === "probate" && probateLoader.item !== null
                                                && (probateLoader.item as QuoteScreen).showsExportControls

    spacing: 0

    TabBar {
        id: toolSwitch
        objectName: "toolSwitch"
        Accessible.name: qsTr("Tools")
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        currentIndex: shell.tools.findIndex(t => t.tool === shell.selectedTool)
        Repeater {
            model: shell.tools
            TabButton {
                required property var modelData
                text: modelData.label
                width: implicitWidth + 24
                onClicked: shell.selectedTool = modelData.tool
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.hairline
    }

    Loader {
        id: probateLoader
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: shell.selectedTool === "probate"
        visible: active
        sourceComponent: QuoteScreen {
            viewModel: shell.quoteViewModel
            exportControls: shell.exportControls
        }
    }

    // Made afresh each time the tab is chosen and dropped when another is: the form starts empty.
    Loader {
        id: intestacyLoader
        objectName: "intestacyLoader"
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: shell.selectedTool === "intestacy"
        visible: active
        // By address rather than as a component, so that the screen's types load when the tab is
        // first chosen rather than when the window opens.
        source: "IntestacyScreen.qml"
    }
    Binding {
        target: intestacyLoader.item
        property: "exportAction"
        value: shell.intestacyExportAction
        when: intestacyLoader.item !== null
    }

    // Made afresh each time the tab is chosen and dropped when another is: the form starts empty.
    Loader {
        id: superLoader
        objectName: "superLoader"
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: shell.selectedTool === "super"
        visible: active
        source: "SuperBenefitsScreen.qml"
    }
}
