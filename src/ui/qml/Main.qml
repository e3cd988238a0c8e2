// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import CorvaneUI

ApplicationWindow {
    id: window

    // "Smith Estate — Corvane Calculator", marked while the matter has unsaved edits.
    title: root.matter.file.windowTitle
    width: 780
    height: 820
    minimumWidth: 560
    minimumHeight: 560
    visible: true
    color: Theme.background
    // The controls (and their pop-ups) take the desktop's palette, a dark one included, rather
    // than the style's own light one.
    palette.window: Theme.palette.window
    palette.windowText: Theme.palette.windowText
    palette.base: Theme.palette.base
    palette.alternateBase: Theme.palette.alternateBase
    palette.text: Theme.palette.text
    palette.placeholderText: Theme.tertiary
    palette.button: Theme.palette.button
    palette.buttonText: Theme.palette.buttonText
    palette.highlight: Theme.palette.highlight
    palette.highlightedText: Theme.palette.highlightedText
    palette.light: Theme.palette.light
    palette.midlight: Theme.palette.midlight
    palette.mid: Theme.palette.mid
    palette.dark: Theme.palette.dark
    palette.shadow: Theme.palette.shadow

    // The menus make their items when they first open.
    menuBar: MenuBar {
        // A screen reader reads the menu's title without its mnemonic marker ("File", not "&File"),
        // as an item of the menu bar. Qt 6.4 gives a menu bar item the role of a menu bar and lets
        // no other role replace it, so the reader is shown a stand-in with the item's role instead.
        delegate: MenuBarItem {
            id: menuTitle
            Accessible.ignored: true
            Item {
                anchors.fill: parent
                Accessible.role: Accessible.MenuItem
                Accessible.name: menuTitle.text.replace("&", "")
                Accessible.onPressAction: menuTitle.triggered()
            }
        }
        LazyMenu {
            title: qsTr("&File")
            items: Component {
                QtObject {
                    property list<QtObject> items: [
                        MenuItem {
                            action: root.matter.newAction
                        },
                        MenuItem {
                            action: root.matter.openAction
                        },
                        Menu {
                            id: recentMenu
                            objectName: "openRecentMenu"
                            title: qsTr("Open &Recent")
                            enabled: root.matter.file.recentFiles.length > 0
                            Instantiator {
                                model: root.matter.file.recentFiles
                                delegate: MenuItem {
                                    required property string modelData
                                    required property int index
                                    text: (index < 9 ? "&" + (index + 1) + "  " : "") + modelData
                                    onTriggered: root.matter.openAfterAsking(root.matter.file.urlOf(modelData))
                                }
                                onObjectAdded: (index, object) => recentMenu.insertItem(index, object)
                                onObjectRemoved: (index, object) => recentMenu.removeItem(object)
                            }
                            MenuSeparator {}
                            MenuItem {
                                text: qsTr("&Clear Menu")
                                onTriggered: root.matter.file.clearRecentFiles()
                            }
                        },
                        MenuSeparator {},
                        MenuItem {
                            action: root.matter.saveAction
                        },
                        MenuItem {
                            action: root.matter.saveAsAction
                        },
                        MenuSeparator {},
                        MenuItem {
                            action: root.exportAction
                        },
                        MenuSeparator {},
                        MenuItem {
                            action: root.matter.quitAction
                        }
                    ]
                }
            }
        }
        LazyMenu {
            title: qsTr("&View")
            enabled: root.quoteViewModel !== null
            items: Component {
                QtObject {
                    property list<QtObject> items: [
                        MenuItem {
                            text: qsTr("Probate")
                            checkable: true
                            checked: root.selectedTool === AppTool.Probate
                            onTriggered: root.selectedTool = AppTool.Probate
                        },
                        MenuItem {
                            text: qsTr("Intestacy")
                            checkable: true
                            checked: root.selectedTool === AppTool.Intestacy
                            onTriggered: root.selectedTool = AppTool.Intestacy
                        },
                        MenuItem {
                            text: qsTr("Super")
                            checkable: true
                            checked: root.selectedTool === AppTool.Super
                            onTriggered: root.selectedTool = AppTool.Super
                        }
                    ]
                }
            }
        }
        LazyMenu {
            title: qsTr("&Help")
            width: 300
            items: Component {
                QtObject {
                    property list<QtObject> items: [
                        MenuItem {
                            text: qsTr("About Corvane Calculator")
                            onTriggered: aboutDialog.open()
                        },
                        MenuItem {
                            objectName: "dataSourcesMenuItem"
                            text: qsTr("Data Sources…")
                            onTriggered: dataSourcesDialog.open()
                        },
                        MenuSeparator {},
                        MenuItem {
                            text: qsTr("Check for Updates…")
                            enabled: !updateChecker.checking
                            onTriggered: {
                                updateChecker.checkNow()
                                updateDialog.open()
                            }
                        },
                        MenuItem {
                            text: qsTr("Check for Updates Automatically")
                            checkable: true
                            checked: updateChecker.automaticChecks
                            onToggled: updateChecker.automaticChecks = checked
                        }
                    ]
                }
            }
        }
    }

    // Quit and the window's close button ask first when the matter has unsaved edits.
    property bool closeConfirmed: false
    onClosing: close => {
                   if (closeConfirmed || !root.matter.file.edited)
                   return
                   close.accepted = false
                   root.matter.quitAction.trigger()
               }
    Connections {
        target: root.matter
        function onQuitConfirmed() {
            window.closeConfirmed = true
            window.close()
        }
    }
    Shortcut {
        sequence: "Ctrl+1"
        enabled: root.quoteViewModel !== null
        onActivated: root.selectedTool = AppTool.Probate
    }
    Shortcut {
        sequence: "Ctrl+2"
        enabled: root.quoteViewModel !== null
        onActivated: root.selectedTool = AppTool.Intestacy
    }
    Shortcut {
        sequence: "Ctrl+3"
        enabled: root.quoteViewModel !== null
        onActivated: root.selectedTool = AppTool.Super
    }

    // Return and Enter press the focused button, as Space does.
    EnterKeyActivation {}

    AppRoot {
        id: root
        anchors.fill: parent
    }

    // The dialogs are made when first opened: start-up draws only what the window shows.
    Loader {
        id: aboutDialog
        anchors.fill: parent
        active: false
        function open() {
            active = true
            const dialog = item as AboutDialog
            dialog.open()
        }
        source: "AboutDialog.qml"
    }

    Loader {
        id: dataSourcesDialog
        objectName: "dataSourcesLoader"
        anchors.fill: parent
        active: false
        function open() {
            active = true
            const dialog = item as DataSourcesDialog
            dialog.open()
        }
        source: "DataSourcesDialog.qml"
    }

    UpdateChecker {
        id: updateChecker
        // An automatic check speaks only when it finds an update.
        onFinished: updateDialog.open()
    }
    Loader {
        id: updateDialog
        anchors.fill: parent
        function open() {
            if (!item)
                setSource("UpdateDialog.qml", {
                              "checker": updateChecker
                          })
            const dialog = item as UpdateDialog
            dialog.open()
        }
    }

    // The automatic check (at most once a day) waits until the window is up.
    Timer {
        interval: 3000
        running: true
        onTriggered: updateChecker.checkIfDue()
    }
}
