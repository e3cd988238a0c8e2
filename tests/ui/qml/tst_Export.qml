import QtQuick
import QtQuick.Controls
import QtTest
import CorvaneUI

// Export PDF… through the real save dialog, as a user goes through it: the dialog opened from the
// Export control or Ctrl+E, a folder and a file name chosen in it, and Save pressed.
TestCase {
    id: testCase
    name: "Export"
    when: windowShown
    visible: true
    width: 780
    height: 820

    Component {
        id: rootComponent
        AppRoot {
            width: 780
            height: 820
        }
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // The first item under `item` for which `test` holds, depth first.
    function find(item, test) {
        if (!item)
            return null
        if (test(item))
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], test)
            if (found)
                return found
        }
        return null
    }

    function makeRoot(tool) {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        lastRoot = root
        root.selectedTool = tool
        tryVerify(() => testCase.Window.window.activeFocusItem instanceof TextField, 3000, "a field takes the focus")
        // The probate tab's estate field takes the focus twice as it appears: wait for both.
        if (tool === AppTool.Probate)
            tryVerify(() => findChild(root, "quoteEditor").initialFocusDone, 3000, "the estate field has settled")
        return root
    }

    // The dialog's own controls, once it shows.
    function openedDialog(root) {
        tryVerify(() => root.saveDialog && root.saveDialog.visible, 2000, "the save dialog opens")
        const overlay = testCase.Overlay.overlay
        let nameField = null
        tryVerify(() => (nameField = find(overlay, item => item.objectName === "fileNameTextField")) !== null
                  && nameField.visible, 2000, "the dialog shows its file name field")
        const save = find(overlay, item => item.text === "Save" && typeof item.clicked === "function")
        verify(save !== null, "the dialog has its Save button")
        const list = find(overlay, item => item.objectName === "fileDialogListView")
        // The dialog lists its first folder in the background, then moves the focus to its list.
        tryCompare(list, "count", testFiles.listedEntries(root.saveDialog.currentFolder), 5000, "the first folder is listed")
        return {
            "list": list,
            "nameField": nameField,
            "save": save,
            "overlay": overlay
        }
    }

    property var lastRoot: null
    function cleanup() {
        // A dialog left open by a failed test would stand in front of the next test's window.
        if (lastRoot && lastRoot.saveDialog && lastRoot.saveDialog.visible)
            lastRoot.saveDialog.reject()
        lastRoot = null
    }

    // Clicks into the dialog's name field and types `name` over what is there.
    function typeName(dialog, name) {
        mouseClick(dialog.nameField)
        tryVerify(() => dialog.nameField.activeFocus, 1000, "the name field has the focus")
        dialog.nameField.selectAll()
        typeText(name)
    }

    // In the open dialog: go to `folder`, type `name` over the suggested one and press Save.
    function saveAs(root, folder, name) {
        const dialog = openedDialog(root)
        const suggested = dialog.nameField.text
        root.saveDialog.currentFolder = folder
        tryCompare(root.saveDialog, "currentFolder", folder)
        // The dialog lists a folder in the background; the name is typed once it has.
        tryCompare(dialog.list, "count", testFiles.listedEntries(folder), 5000, "the dialog lists the folder")
        tryCompare(dialog.nameField, "text", suggested, 1000, "the suggested name stays in another folder")
        typeName(dialog, name)
        compare(dialog.nameField.text, name)
        mouseClick(dialog.save)
        tryVerify(() => !root.saveDialog.visible, 2000, "the dialog closes")
    }

    function test_probateQuoteSavedThroughTheDialog() {
        const root = makeRoot(AppTool.Probate)
        typeText("850000")
        tryVerify(() => findChild(root, "exportButton") !== null)
        mouseClick(findChild(root, "exportButton"))
        const folder = testFiles.newFolder()
        saveAs(root, folder, "quote.pdf")
        tryCompare(root, "exportError", "")
        compare(testFiles.head(folder + "/quote.pdf", 5), "%PDF-")
        compare(testFiles.entries(folder), ["quote.pdf"], "nothing but the document is left in the folder")
    }

    function test_intestacyDistributionSavedThroughTheDialog() {
        const root = makeRoot(AppTool.Intestacy)
        typeText("250000")
        const screen = findChild(root, "intestacyScreen")
        compare(screen.viewModel.resultKind, "computed")
        keySequence("Ctrl+E")
        const folder = testFiles.newFolder()
        saveAs(root, folder, "distribution.pdf")
        tryCompare(root, "exportError", "")
        compare(testFiles.head(folder + "/distribution.pdf", 5), "%PDF-")
    }

    // The intestacy tab offers the same controls as the probate tab: Share and Export PDF….
    function test_intestacyTabHasTheShareControl() {
        const root = makeRoot(AppTool.Intestacy)
        const screen = findChild(root, "intestacyScreen")
        verify(findChild(screen, "shareButton") === null, "no distribution, nothing to share")
        typeText("250000")
        tryVerify(() => findChild(screen, "shareButton") !== null && findChild(screen, "shareButton").visible)
        // Below the form: the focus brings each control into view, and Space presses it.
        findChild(screen, "shareButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        const menu = findChild(screen, "shareMenu")
        tryCompare(menu, "opened", true)
        compare(menu.count, 3)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
        findChild(screen, "exportButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        const dialog = openedDialog(root)
        compare(dialog.nameField.text, "Intestacy Distribution.pdf")
        root.saveDialog.reject()
        tryVerify(() => !root.saveDialog.visible)
    }

    function test_aFolderThatCannotBeWrittenShowsTheAlert() {
        const root = makeRoot(AppTool.Probate)
        typeText("850000")
        keySequence("Ctrl+E")
        const folder = testFiles.unwritableFolder()
        saveAs(root, folder, "quote.pdf")
        let alert = null
        tryVerify(() => (alert = findChild(root, "saveErrorAlert")) !== null && alert.opened, 2000, "the alert shows")
        compare(alert.title, "Couldn't save PDF")
        verify(root.exportError.indexOf("Permission denied") >= 0, root.exportError)
        compare(testFiles.head(folder + "/quote.pdf", 5), "")
        alert.accept()
        tryCompare(root, "exportError", "")
    }

    // Going up a folder keeps the name typed, in the folder above.
    function test_goingUpAFolderKeepsTheFileName() {
        const root = makeRoot(AppTool.Probate)
        typeText("850000")
        keySequence("Ctrl+E")
        const dialog = openedDialog(root)
        const folder = testFiles.newFolder()
        root.saveDialog.currentFolder = folder
        tryCompare(root.saveDialog, "currentFolder", folder)
        tryCompare(dialog.list, "count", 0, 5000, "the folder is listed")
        tryCompare(dialog.nameField, "text", "Probate Quote.pdf")
        typeName(dialog, "kept.pdf")
        const bar = find(dialog.overlay, item => item.upButton !== undefined)
        const up = bar ? bar.upButton : null
        verify(up !== null, "the dialog has its up button")
        mouseClick(up)
        const parentFolder = String(folder).substring(0, String(folder).lastIndexOf("/"))
        tryCompare(root.saveDialog, "currentFolder", parentFolder)
        tryCompare(dialog.list, "count", testFiles.listedEntries(parentFolder), 5000, "the folder above is listed")
        tryCompare(dialog.nameField, "text", "kept.pdf", 1000, "the name typed stays")
        mouseClick(dialog.save)
        tryVerify(() => !root.saveDialog.visible)
        compare(testFiles.head(parentFolder + "/kept.pdf", 5), "%PDF-")
    }
}
