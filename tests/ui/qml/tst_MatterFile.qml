import QtQuick
import QtQuick.Controls
import QtTest
import CorvaneUI

// Matter files as a user works with them: Save As through the real save dialog, the edited mark in
// the title, the question before New, Open and Quit drop unsaved edits, and a damaged file
// opened through the real open dialog.
TestCase {
    id: testCase
    name: "MatterFile"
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

    SignalSpy {
        id: quitSpy
        signalName: "quitConfirmed"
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

    function button(text) {
        return find(testCase.Overlay.overlay, item => item.text === text && item.visible
                    && typeof item.clicked === "function")
    }

    property var lastRoot: null
    function cleanup() {
        if (!lastRoot)
            return
        const m = lastRoot.matter
        for (const dialog of [m.saveDialog, m.openDialog])
            if (dialog && dialog.visible)
                dialog.reject()
        if (m.prompt && m.prompt.opened)
            m.prompt.close()
        lastRoot = null
    }

    // The intestacy tab with the estate field focused.
    function makeRoot() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        lastRoot = root
        root.selectedTool = AppTool.Intestacy
        tryVerify(() => findChild(root, "estateField") && findChild(root, "estateField").activeFocus, 3000,
                  "the estate field takes the focus")
        quitSpy.target = root.matter
        quitSpy.clear()
        return root
    }

    function viewModel(root) {
        return findChild(root, "intestacyScreen").viewModel
    }

    // The prompt "Save changes?", once it shows.
    function openedPrompt(root) {
        tryVerify(() => root.matter.prompt !== null && root.matter.prompt.opened, 2000, "the unsaved-changes prompt shows")
        return root.matter.prompt
    }

    function answer(root, text) {
        const prompt = openedPrompt(root)
        const b = find(prompt.footer, item => item.text === text)
        verify(b !== null, "the prompt has " + text)
        mouseClick(b)
        tryVerify(() => !prompt.visible, 2000, "the prompt closes")
    }

    // In the save dialog, once it shows: go to `folder`, type `name`, press Save.
    function saveThroughDialog(root, folder, name) {
        tryVerify(() => root.matter.saveDialog && root.matter.saveDialog.visible, 2000, "the save dialog opens")
        const dialog = root.matter.saveDialog
        let nameField = null
        tryVerify(() => (nameField = find(testCase.Overlay.overlay, item => item.objectName === "fileNameTextField"))
                  !== null && nameField.visible, 2000, "the dialog shows its name field")
        dialog.currentFolder = folder
        tryCompare(dialog, "currentFolder", folder)
        const list = find(testCase.Overlay.overlay, item => item.objectName === "fileDialogListView")
        tryCompare(list, "count", 0, 5000, "the empty folder is listed")
        // The dialog puts the suggested name back in the field once it has shown the folder.
        tryCompare(nameField, "text", "Untitled.corvane", 1000, "the suggested name stays")
        wait(50)
        mouseClick(nameField)
        tryVerify(() => nameField.activeFocus, 1000, "the name field has the focus")
        nameField.selectAll()
        typeText(name)
        mouseClick(button("Save"))
        tryVerify(() => !dialog.visible, 2000, "the dialog closes")
    }

    // In the open dialog, once it shows: go to `folder`, pick `name` in the list, press Open.
    function openThroughDialog(root, folder, name) {
        tryVerify(() => root.matter.openDialog && root.matter.openDialog.visible, 2000, "the open dialog opens")
        const dialog = root.matter.openDialog
        dialog.currentFolder = folder
        tryCompare(dialog, "currentFolder", folder)
        let entry = null
        tryVerify(() => (entry = find(testCase.Overlay.overlay, item => item.fileName === name
                                      && typeof item.clicked === "function")) !== null, 5000, "the dialog lists " + name)
        mouseClick(entry)
        mouseClick(button("Open"))
        tryVerify(() => !dialog.visible, 2000, "the dialog closes")
    }

    function test_saveAsThenNewAsksAndCancelKeepsTheForm() {
        const root = makeRoot()
        compare(root.matter.file.windowTitle, "Untitled — Corvane Calculator")
        typeText("250000")
        compare(root.matter.file.windowTitle, "• Untitled — Corvane Calculator")

        keySequence("Ctrl+Shift+S")
        const folder = testFiles.newFolder()
        saveThroughDialog(root, folder, "Citizen")
        tryCompare(root.matter, "saveError", "")
        compare(testFiles.entries(folder), ["Citizen.corvane"])
        verify(testFiles.head(folder + "/Citizen.corvane", 4096).indexOf("\"netIntestateEstate\": \"250000\"") > 0)
        compare(root.matter.file.windowTitle, "Citizen — Corvane Calculator")

        findChild(root, "estateField").forceActiveFocus()
        keyClick(Qt.Key_End)
        typeText("5")
        compare(viewModel(root).estateText, "2,500,005")
        compare(root.matter.file.windowTitle, "• Citizen — Corvane Calculator")

        // New asks; Cancel keeps everything as it was.
        verify(root.matter.file.edited)
        keySequence("Ctrl+N")
        const prompt = openedPrompt(root)
        compare(prompt.title, "Save changes to “Citizen”?")
        answer(root, "Cancel")
        compare(viewModel(root).estateText, "2,500,005")
        compare(root.matter.file.windowTitle, "• Citizen — Corvane Calculator")

        // Save from the prompt writes the file it came from, then starts the new matter.
        keySequence("Ctrl+N")
        answer(root, "Save")
        tryCompare(viewModel(root), "estateText", "")
        verify(testFiles.head(folder + "/Citizen.corvane", 4096).indexOf("\"netIntestateEstate\": \"2500005\"") > 0)
        compare(root.matter.file.windowTitle, "Untitled — Corvane Calculator")
    }

    function test_openingADamagedFileLeavesTheFormUntouched() {
        const root = makeRoot()
        const folder = testFiles.newFolder()
        testFiles.copy(testFixturesDir + "/intestacy/cousins/survivors.json", folder, "Cousins.corvane")
        testFiles.write(folder, "Damaged.corvane", "{\"deathDate\": \"2023-06-15\", \"netIntestateEstate\": 5")

        // Nothing edited yet: Open goes straight to the dialog.
        keySequence("Ctrl+O")
        openThroughDialog(root, folder, "Cousins.corvane")
        tryCompare(root.matter, "openError", "")
        const vm = viewModel(root)
        verify(vm.estateText.length > 0)
        compare(vm.resultKind, "computed")
        compare(root.matter.file.windowTitle, "Cousins — Corvane Calculator")
        const estate = vm.estateText
        const result = JSON.stringify(vm.resultView)

        keySequence("Ctrl+O")
        openThroughDialog(root, folder, "Damaged.corvane")
        let alert = null
        tryVerify(() => (alert = findChild(root, "openErrorAlert")) !== null && alert.opened, 2000, "the alert shows")
        compare(alert.title, "Couldn't open matter")
        verify(root.matter.openError.startsWith("Cannot decode the survivors: "), root.matter.openError)
        compare(viewModel(root), vm)
        compare(vm.estateText, estate)
        compare(JSON.stringify(vm.resultView), result)
        compare(root.matter.file.windowTitle, "Cousins — Corvane Calculator")
        mouseClick(button("OK"))
        tryCompare(root.matter, "openError", "")
    }

    function test_openAsksBeforeDroppingEdits() {
        const root = makeRoot()
        typeText("90000")
        keySequence("Ctrl+O")
        answer(root, "Cancel")
        verify(!(root.matter.openDialog && root.matter.openDialog.visible), "Cancel opens no dialog")
        keySequence("Ctrl+O")
        answer(root, "Don't Save")
        tryVerify(() => root.matter.openDialog && root.matter.openDialog.visible, 2000, "then the open dialog")
        mouseClick(button("Cancel"))
        tryVerify(() => !root.matter.openDialog.visible, 2000, "the dialog closes")
        compare(viewModel(root).estateText, "90,000")
    }

    // Quit asks; a Save that needs a name goes through Save As, and the window closes once the
    // file is written.
    function test_quitAsks() {
        const root = makeRoot()
        keySequence("Ctrl+Q")
        compare(quitSpy.count, 1, "nothing edited: quits at once")
        quitSpy.clear()

        typeText("400000")
        keySequence("Ctrl+Q")
        answer(root, "Cancel")
        compare(quitSpy.count, 0)

        keySequence("Ctrl+Q")
        answer(root, "Save")
        const folder = testFiles.newFolder()
        saveThroughDialog(root, folder, "Before quitting.corvane")
        compare(testFiles.entries(folder), ["Before quitting.corvane"])
        compare(quitSpy.count, 1)
        quitSpy.clear()

        findChild(root, "estateField").forceActiveFocus()
        keyClick(Qt.Key_End)
        typeText("1")
        verify(root.matter.file.edited)
        keySequence("Ctrl+Q")
        answer(root, "Don't Save")
        compare(quitSpy.count, 1)
    }

    // Cancelling the save dialog of the prompt's Save cancels the quit too.
    function test_cancellingSaveAsCancelsTheQuit() {
        const root = makeRoot()
        typeText("400000")
        keySequence("Ctrl+Q")
        answer(root, "Save")
        tryVerify(() => root.matter.saveDialog && root.matter.saveDialog.visible, 2000, "the save dialog opens")
        mouseClick(button("Cancel"))
        tryVerify(() => !root.matter.saveDialog.visible, 2000, "the dialog closes")
        compare(quitSpy.count, 0)
        compare(root.matter.file.edited, true)
    }
}
