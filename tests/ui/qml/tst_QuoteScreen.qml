import QtQuick
import QtTest
import CorvaneUI

// The probate screen inside the window's content, driven with the keyboard and the mouse.
TestCase {
    id: testCase
    name: "QuoteScreen"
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
        id: recomputes
        signalName: "recomputed"
    }

    function makeRoot() {
        // The window is active before the test types: its activation moves the focus to the
        // estate field.
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        verify(root.quoteViewModel !== null)
        const field = findChild(root, "estateField")
        verify(field !== null)
        tryVerify(() => findChild(root, "quoteEditor").initialFocusDone, 3000, "the estate field takes the focus twice")
        verify(field.activeFocus)
        return root
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    function test_typingGroupsAndQuotesAfterEveryKey() {
        const root = makeRoot()
        const vm = root.quoteViewModel
        const field = findChild(root, "estateField")
        recomputes.target = vm
        recomputes.clear()
        const expected = ["1", "12", "123", "1,234"]
        for (let i = 0; i < expected.length; ++i) {
            keyClick(String(i + 1))
            compare(field.text, expected[i])
            verify(vm.hasQuote, expected[i])
            compare(recomputes.count, i + 1)
        }
        compare(field.cursorPosition, 5)
        const total = findChild(root, "totalAmount")
        tryCompare(total, "displayedText", vm.total)
        verify(vm.total.startsWith("$"))
    }

    function test_trailingPointShowsTheMessageUntilTheNextDigit() {
        const root = makeRoot()
        const message = findChild(root, "validationMessage")
        typeText("1234.")
        compare(findChild(root, "estateField").text, "1,234.")
        tryCompare(message, "opacity", 1)
        compare(message.text, "Enter a valid dollar amount (e.g. 1234567.89)")
        verify(!root.quoteViewModel.hasQuote)
        keyClick("5")
        tryCompare(message, "visible", false)
        verify(root.quoteViewModel.hasQuote)
    }

    function test_gstSwitchRemovesTheGstRow() {
        const root = makeRoot()
        typeText("850000")
        verify(root.quoteViewModel.hasQuote)
        // The results fade in: the row shows once the fade has started.
        const row = findChild(root, "gstRow")
        tryVerify(() => row.visible, 2000, "the GST row shows with the quote")
        mouseClick(findChild(root, "gstSwitch"))
        verify(!root.quoteViewModel.includeGST)
        verify(!root.quoteViewModel.quoteIncludesGST)
        tryVerify(() => !row.visible, 2000, "the GST row goes with GST off")
    }

    // From 1 July 2026 the shipped filing fee may have been revised: the quote says so beside
    // its figures; before then there is no notice.
    function test_aFilingFeeWarningBesideTheQuote() {
        const usual = AppSession.fixedNow
        AppSession.fixedNow = "2026-08-01T00:00:00Z"
        const later = makeRoot()
        typeText("850000")
        const notice = findChild(later, "quoteWarnings")
        tryCompare(notice, "visible", true)
        const text = findChild(notice, "warningText")
        verify(text.text.indexOf("in force from 1 July 2025") >= 0, text.text)
        AppSession.fixedNow = usual
        later.destroy()

        const today = makeRoot()
        typeText("850000")
        verify(today.quoteViewModel.hasQuote)
        verify(!findChild(today, "quoteWarnings").visible)
    }

    function test_badgeOpensAndClosesItsCard() {
        const root = makeRoot()
        typeText("850000")
        const badge = findChild(root, "professionalSourceBadge")
        tryVerify(() => badge.visible && badge.width > 0)
        verify(!badge.cardOpen)
        mouseClick(badge)
        tryVerify(() => badge.cardOpen)
        // The card's summary names the instrument its title names (the shipped scale's source).
        const summary = findChild(badge, "citationSummary")
        verify(badge.label.indexOf("Regulation 2015 (NSW)") >= 0, badge.label)
        verify(summary.text.indexOf(badge.label) >= 0, summary.text)
        mouseClick(badge)
        tryVerify(() => !badge.cardOpen)
    }

    function test_exportControlsOnlyWithAQuote() {
        const root = makeRoot()
        const exportRow = findChild(root, "exportRow")
        verify(!exportRow.active)
        verify(!root.exportAction.enabled)
        typeText("850000")
        verify(exportRow.active)
        verify(findChild(root, "exportButton") !== null)
        verify(findChild(root, "shareButton") !== null)
        verify(root.exportAction.enabled)
        typeText(".")
        verify(!exportRow.active)
        verify(!root.exportAction.enabled)
    }

    function test_ctrlEOpensTheSaveDialogWithTheDefaultName() {
        const root = makeRoot()
        keySequence("Ctrl+E")
        verify(root.saveDialog === null, "no quote, no export")
        typeText("850000")
        verify(root.exportAction.enabled)
        keySequence("Ctrl+E")
        tryVerify(() => root.saveDialog.visible, 1000, "from the estate field")
        root.saveDialog.reject()
        tryVerify(() => !root.saveDialog.visible)
        const matter = findChild(root, "matterField")
        matter.forceActiveFocus()
        typeText("  Smith ")
        compare(matter.text, "  Smith ")
        keySequence("Ctrl+E")
        tryVerify(() => root.saveDialog.visible, 1000, "from the matter field")
        verify(String(root.saveDialog.selectedFile).endsWith("/Probate Quote — Smith.pdf"),
               String(root.saveDialog.selectedFile))
        compare(root.exportDocument, root.quoteViewModel.exportPdf)
        root.saveDialog.reject()
        tryVerify(() => !root.saveDialog.visible)
        compare(root.exportError, "", "cancelling is not an error")
    }

    function test_failedSaveShowsTheAlert() {
        const root = makeRoot()
        typeText("850000")
        root.exportAction.trigger()
        tryVerify(() => root.saveDialog.visible)
        root.saveDialog.reject()
        root.saveExport("file:///nonexistent-folder/quote.pdf")
        let alert = null
        tryVerify(() => (alert = findChild(root, "saveErrorAlert")) !== null && alert.opened)
        compare(alert.title, "Couldn't save PDF")
        verify(root.exportError.indexOf("No such file or directory") >= 0, root.exportError)
        alert.accept()
        tryCompare(root, "exportError", "")
        tryVerify(() => findChild(root, "saveErrorAlert") === null)
    }

    function test_quoteSurvivesASwitchOfTool() {
        const root = makeRoot()
        typeText("850000")
        const vm = root.quoteViewModel
        root.selectedTool = AppTool.Intestacy
        root.selectedTool = AppTool.Probate
        compare(root.quoteViewModel, vm)
        tryVerify(() => findChild(root, "estateField") !== null)
        compare(findChild(root, "estateField").text, "850,000")
    }

    // In a window narrower than the longest source citation the page still fits: the citation is
    // cut short, not the fees beside it.
    function test_narrowWindowKeepsTheFeesInView() {
        const root = makeRoot()
        root.width = 420
        typeText("850000")
        const total = findChild(root, "totalAmount")
        const badge = findChild(root, "filingSourceBadge")
        tryVerify(() => total.mapToItem(root, total.width, 0).x <= root.width, 1000, "the total is inside the window")
        verify(badge.width < badge.implicitWidth, "the long citation is cut short")
        verify(badge.mapToItem(root, badge.width, 0).x <= root.width)
    }
}
