// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvaneUI

// The tool switch above the selected tool's screen. Each tool's screen is made when the tool is
// first chosen and kept, hidden, while another is shown: every form keeps its state for as long
// as the window is open.
ColumnLayout {
    id: shell

    required property QuoteViewModel quoteViewModel
    property Component exportControls
    // The intestacy tab's export controls, made while its outcome is a computed distribution.
    property Component intestacyExportControls
    // The intestacy form's view model, made when the tab is first chosen; null until then.
    property IntestacyViewModel intestacyViewModel: null
    // An AppTool; only the tools listed in `tools` can be chosen.
    property int selectedTool: AppTool.Probate
    readonly property var tools: [{
            "tool": AppTool.Probate,
            "label": qsTr("Probate")
        }, {
            "tool": AppTool.Intestacy,
            "label": qsTr("Intestacy")
        }, {
            "tool": AppTool.Super,
            "label": qsTr("Super")
        }]
    readonly property bool showsExportControls: selectedTool === AppTool.Probate && probateLoader.item !== null
                                                && (probateLoader.item as QuoteScreen).showsExportControls

    spacing: 0

    TabBar {
        id: toolSwitch
        objectName: "toolSwitch"
        Accessible.name: qsTr("Tools")
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spacingRegular
        Layout.bottomMargin: Theme.spacingRegular
        currentIndex: shell.tools.findIndex(t => t.tool === shell.selectedTool)
        Repeater {
            model: shell.tools
            TabButton {
                required property var modelData
                text: modelData.label
                width: implicitWidth + 2 * Theme.spacingLarge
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
        active: shell.selectedTool === AppTool.Probate
        visible: active
        sourceComponent: QuoteScreen {
            viewModel: shell.quoteViewModel
            exportControls: shell.exportControls
        }
    }

    Loader {
        id: intestacyLoader
        objectName: "intestacyLoader"
        // Given its screen, by address, when the tab is first chosen.
        property bool used: false
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: shell.selectedTool === AppTool.Intestacy
    }

    Loader {
        id: superLoader
        objectName: "superLoader"
        property bool used: false
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: used
        visible: shell.selectedTool === AppTool.Super
        // By address rather than as a component, so that the screen's types load when the tab is
        // first chosen rather than when the window opens.
        source: "SuperBenefitsScreen.qml"
    }

    onSelectedToolChanged: showSelectedTool()
    Component.onCompleted: showSelectedTool()

    function showSelectedTool() {
        const loader = selectedTool === AppTool.Intestacy ? intestacyLoader : selectedTool === AppTool.Super ? superLoader : null
        if (!loader)
            return
        if (loader.used) {
            // A screen made before takes the focus again, as a new one does when it appears.
            Qt.callLater(() => {
                             if (loader.item && loader.visible)
                             loader.item.takeFocus()
                         })
            return
        }
        if (loader === intestacyLoader) {
            intestacyViewModel = AppSession.createIntestacyViewModel(shell)
            loadIntestacyScreen()
        }
        loader.used = true
    }

    function loadIntestacyScreen() {
        intestacyLoader.setSource("IntestacyScreen.qml", {
                                      "viewModel": shell.intestacyViewModel,
                                      "exportControls": shell.intestacyExportControls
                                  })
    }

    // A new matter: the intestacy form is emptied and its screen made again, so that nothing
    // entered (people registered, rows opened) outlives the matter. The reference data stay.
    function newMatter() {
        if (!intestacyViewModel)
            return
        intestacyViewModel.clear()
        remakeIntestacyScreen()
    }

    // The intestacy screen made again over its view model, for a matter put on the form whole
    // (opened from a file): no row stays open from the matter before.
    function remakeIntestacyScreen() {
        intestacyLoader.setSource("")
        loadIntestacyScreen()
    }
}
