// Delegates and loaded components here reach the ids around them. The linter accepts that only
// in components bound to their context, which Qt 6.4 cannot create from a view or a Loader.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import CorvaneUI

// The matter's file commands: New, Open, Open Recent, Save, Save As and Quit, with the question
// "Save changes?" before anything edited would be dropped, and the alerts when a file cannot be
// opened or saved. The dialogs are made when first needed.
Item {
    id: matter

    // The window's tools: the intestacy form is made through it when a matter is opened.
    property AppShell shell: null
    // Chooses the tool shown (an AppTool: the intestacy tool when a matter is opened).
    signal toolWanted(int tool)
    // Nothing edited stands in the way any more: the window may close.
    signal quitConfirmed

    readonly property alias file: matterFile
    readonly property alias newAction: newAction
    readonly property alias openAction: openAction
    readonly property alias saveAction: saveAction
    readonly property alias saveAsAction: saveAsAction
    readonly property alias quitAction: quitAction
    // The dialogs, once made (null before).
    readonly property var openDialog: openDialogLoader.item ? (openDialogLoader.item as MatterOpenDialog).dialog : null
    readonly property var saveDialog: saveDialogLoader.item ? (saveDialogLoader.item as SaveDialog).dialog : null
    readonly property var prompt: promptLoader.item ? (promptLoader.item as MatterPrompt).dialog : null

    // Why the last open or save failed; empty when there is nothing to show.
    property string openError: ""
    property string saveError: ""

    // What to do once the question about unsaved changes is answered (and, for Save, the matter
    // saved); null while nobody waits.
    property var pending: null
    // Whether the pending step follows a Save As (it runs once the file is written).
    property bool continueAfterSave: false

    MatterFile {
        id: matterFile
        viewModel: matter.shell ? matter.shell.intestacyViewModel : null
        onViewModelNeeded: matter.toolWanted(AppTool.Intestacy)
        onOpened: {
            matter.toolWanted(AppTool.Intestacy)
            if (matter.shell)
                matter.shell.remakeIntestacyScreen()
        }
    }

    // Runs `then` at once when nothing is edited, else asks first: Save (and then `then`), Don't
    // Save (`then` without saving) or Cancel (nothing).
    function confirmDiscard(then) {
        if (!matterFile.edited) {
            then()
            return
        }
        pending = then
        promptLoader.active = true
        const dialog = promptLoader.item as MatterPrompt
        dialog.matterName = matterFile.displayName
        dialog.dialog.open()
    }

    function answerSave() {
        const then = pending
        pending = null
        save(then)
    }
    function answerDiscard() {
        const then = pending
        pending = null
        if (then)
            then()
    }
    function answerCancel() {
        pending = null
    }

    // Saves the matter to its file, or through Save As when it has none; then runs `then` (when
    // given) if the matter was written.
    function save(then) {
        if (!matterFile.hasFile) {
            saveAs(then)
            return
        }
        saveError = matterFile.save()
        if (saveError.length === 0 && then)
            then()
    }

    function saveAs(then) {
        pending = then || null
        continueAfterSave = true
        saveDialogLoader.active = true
        saveDialog.selectedFile = matterFile.suggestedFile()
        saveDialog.open()
    }

    function savedAs(file) {
        const then = pending
        pending = null
        continueAfterSave = false
        saveError = matterFile.saveAs(file)
        if (saveError.length === 0 && then)
            then()
    }

    function openFile(file) {
        openError = matterFile.open(file)
    }

    // Asks about unsaved changes, then opens `file` (a recent matter, a file dropped on the
    // window).
    function openAfterAsking(file) {
        confirmDiscard(() => openFile(file))
    }

    function newMatter() {
        confirmDiscard(() => {
                           if (matter.shell)
                           matter.shell.newMatter()
                           matterFile.startNew()
                       })
    }

    // A matter named on the command line opens once the window is up.
    Timer {
        interval: 0
        running: AppSession.hasStartupMatter
        onTriggered: matter.openFile(AppSession.startupMatter)
    }

    Action {
        id: newAction
        text: qsTr("&New Matter")
        enabled: matter.shell !== null
        onTriggered: matter.newMatter()
    }
    Action {
        id: openAction
        text: qsTr("&Open Matter…")
        enabled: matter.shell !== null
        onTriggered: matter.confirmDiscard(() => {
                                               openDialogLoader.active = true
                                               matter.openDialog.open()
                                           })
    }
    Action {
        id: saveAction
        text: qsTr("&Save Matter")
        enabled: matterFile.viewModel !== null
        onTriggered: matter.save(null)
    }
    Action {
        id: saveAsAction
        text: qsTr("Save Matter &As…")
        enabled: matterFile.viewModel !== null
        onTriggered: matter.saveAs(null)
    }
    Action {
        id: quitAction
        text: qsTr("&Quit")
        onTriggered: matter.confirmDiscard(() => matter.quitConfirmed())
    }

    // The menu items show the actions; the keys are these (a shortcut on the action as well would
    // make two, which cancel each other out).
    Shortcut {
        sequence: "Ctrl+N"
        enabled: newAction.enabled
        onActivated: newAction.trigger()
    }
    Shortcut {
        sequence: "Ctrl+O"
        enabled: openAction.enabled
        onActivated: openAction.trigger()
    }
    Shortcut {
        sequence: "Ctrl+S"
        enabled: saveAction.enabled
        onActivated: saveAction.trigger()
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        enabled: saveAsAction.enabled
        onActivated: saveAsAction.trigger()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: quitAction.trigger()
    }

    Loader {
        id: openDialogLoader
        active: false
        source: "MatterOpenDialog.qml"
        onLoaded: (item as MatterOpenDialog).accepted.connect(file => matter.openFile(file))
    }

    Loader {
        id: saveDialogLoader
        active: false
        source: "SaveDialog.qml"
        onLoaded: {
            const wrapper = item as SaveDialog
            wrapper.dialog.title = qsTr("Save Matter")
            wrapper.dialog.nameFilters = [qsTr("Corvane matters (*.corvane)")]
            wrapper.dialog.defaultSuffix = "corvane"
            wrapper.accepted.connect(file => matter.savedAs(file))
            wrapper.dialog.rejected.connect(() => {
                                                // Cancelling Save As cancels what waited for it.
                                                matter.pending = null
                                                matter.continueAfterSave = false
                                            })
        }
    }

    Loader {
        id: promptLoader
        anchors.fill: parent
        active: false
        source: "MatterPrompt.qml"
        onLoaded: {
            const prompt = item as MatterPrompt
            prompt.saveChosen.connect(matter.answerSave)
            prompt.discardChosen.connect(matter.answerDiscard)
            prompt.cancelled.connect(matter.answerCancel)
        }
    }

    Loader {
        anchors.fill: parent
        active: matter.openError.length > 0
        source: "AlertDialog.qml"
        onLoaded: {
            item.alertName = "openErrorAlert"
            item.title = qsTr("Couldn't open matter")
            item.message = matter.openError
            item.closePolicy = Popup.NoAutoClose
            item.dismissed.connect(() => matter.openError = "")
        }
    }

    Loader {
        anchors.fill: parent
        active: matter.saveError.length > 0
        source: "AlertDialog.qml"
        onLoaded: {
            item.alertName = "saveMatterErrorAlert"
            item.title = qsTr("Couldn't save matter")
            item.message = matter.saveError
            item.closePolicy = Popup.NoAutoClose
            item.dismissed.connect(() => matter.saveError = "")
        }
    }
}
