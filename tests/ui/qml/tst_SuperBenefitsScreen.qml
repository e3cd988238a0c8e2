import QtQuick
import QtTest
import CorvaneUI

// The super screen driven with the keyboard and the mouse: grouping in the fields, the refusal
// panel and its links, the status pills, the badges of the rich explanation texts, and a fresh
// form each time the tab is chosen.
TestCase {
    id: testCase
    name: "SuperBenefitsScreen"
    when: windowShown
    visible: true
    width: 780
    height: 1400

    Component {
        id: screenComponent
        SuperBenefitsScreen {
            width: 780
            height: 1400
        }
    }

    Component {
        id: rootComponent
        AppRoot {
            width: 780
            height: 820
        }
    }

    function makeScreen() {
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen !== null)
        tryCompare(screen, "focusedField", "taxFree", 2000, "the first amount field takes the focus")
        return screen
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // Moves a picker down by `steps` choices with the keyboard, as a user would.
    function pick(picker, steps) {
        picker.forceActiveFocus()
        for (let i = 0; i < steps; ++i)
            keyClick(Qt.Key_Down)
    }

    // The labels of the badges under `item`, in reading order.
    function badgeLabels(item) {
        return badges(item).map(b => b.label)
    }
    function badges(item) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "citationBadge")
                found.push(child)
            found = found.concat(badges(child))
        }
        return found
    }

    function test_startsEmptyAndTabsThroughTheAmountsInOrder() {
        const screen = makeScreen()
        const vm = screen.viewModel
        compare(vm.route, "directToBeneficiary")
        compare(vm.recipient, "spouse")
        compare(screen.routePicker.currentText, "Fund pays beneficiary directly")
        compare(screen.recipientPicker.currentText, "Surviving spouse")
        verify(findChild(screen, "emptyState").visible)
        verify(!findChild(screen, "results").visible)
        verify(!findChild(screen, "outOfScopePanel").visible)

        keyClick(Qt.Key_Tab)
        compare(screen.focusedField, "taxed")
        keyClick(Qt.Key_Tab)
        compare(screen.focusedField, "untaxed")
        keyClick(Qt.Key_Backtab)
        compare(screen.focusedField, "taxed")
    }

    function test_typedAmountIsGroupedAndTaxed() {
        const screen = makeScreen()
        pick(screen.recipientPicker, 3)
        compare(screen.viewModel.recipient, "adultIndependentChild")
        findChild(screen, "taxedField").forceActiveFocus()
        typeText("100000")
        compare(findChild(screen, "taxedField").text, "100,000")
        tryCompare(findChild(screen, "results"), "opacity", 1)
        verify(!findChild(screen, "emptyState").visible)

        const taxedRow = findChild(screen, "componentRow1")
        compare(findChild(taxedRow, "rateCaption").text, "Tax @ 17% (")
        compare(badgeLabels(findChild(taxedRow, "rateLine")), ["s 302-145"])
        const tax = findChild(taxedRow, "taxAmount")
        compare(tax.text, "$17,000.00")
        compare(String(tax.color), String(Theme.error), "a tax above nothing is red")
        compare(tax.Accessible.name, "Tax on Taxable component (taxed element), Tax @ 17%: $17,000.00",
                "a screen reader reads the tax with what it is on")
        const taxFreeTax = findChild(findChild(screen, "componentRow0"), "taxAmount")
        compare(taxFreeTax.text, "$0.00")
        compare(String(taxFreeTax.color), String(Theme.secondary), "no tax is not red")
        compare(findChild(screen, "netToBeneficiary").text, "$83,000.00")

        // A letter leaves the text as typed, takes the result away and says why under the field.
        typeText("x")
        compare(findChild(screen, "taxedField").text, "100,000x")
        tryCompare(findChild(screen, "emptyState"), "opacity", 1)
        verify(!findChild(screen, "outOfScopePanel").visible)
        const message = findChild(findChild(screen, "taxedField").parent.parent, "amountError")
        verify(message.visible)
        compare(message.text, "Enter a valid dollar amount (e.g. 1234567.89)")
        keyClick(Qt.Key_Backspace)
        verify(!message.visible)
        tryCompare(findChild(screen, "results"), "opacity", 1)
    }

    function test_amountFieldSaysWhenTextIsNotAnAmount_data() {
        return [
            { tag: "dollar sign", text: "$500", message: false, tax: "$85.00" },
            { tag: "minus sign", text: "-5", message: true },
            { tag: "letter", text: "12a", message: true },
            { tag: "two points", text: "1,234.5.6", message: true },
            { tag: "41 digits", text: "1000." + "0".repeat(36) + "1", message: true },
        ]
    }
    function test_amountFieldSaysWhenTextIsNotAnAmount(data) {
        const screen = makeScreen()
        pick(screen.recipientPicker, 3)  // adult independent child: taxed at 17%
        const field = findChild(screen, "taxedField")
        field.forceActiveFocus()
        typeText(data.text)
        const row = field.parent.parent
        const message = findChild(row, "amountError")
        compare(message.visible, data.message)
        if (data.message) {
            compare(message.text, "Enter a valid dollar amount (e.g. 1234567.89)")
            tryCompare(findChild(screen, "emptyState"), "opacity", 1)
        } else {
            tryCompare(findChild(screen, "results"), "opacity", 1)
            compare(findChild(findChild(screen, "componentRow1"), "taxAmount").text, data.tax)
        }
        for (const other of ["taxFreeField", "untaxedField"])
            verify(!findChild(findChild(screen, other).parent.parent, "amountError").visible)
    }

    function test_pillsAreGreenForYesAndOrangeForNo() {
        const screen = makeScreen()
        typeText("5000")
        const sis = findChild(screen, "sisPill")
        const tax = findChild(screen, "taxPill")
        const route = findChild(screen, "routePill")
        tryCompare(findChild(screen, "results"), "opacity", 1)
        verify(sis.visible)
        compare(sis.tint, Theme.positive)
        compare(sis.detail, "Fund may pay")
        compare(tax.tint, Theme.positive)
        compare(tax.detail, "Tax-free")
        compare(route.tint, Theme.neutral)
        compare(route.detail, "Direct payment")
        compare(badgeLabels(sis), ["s 10"])
        compare(badgeLabels(tax), ["s 302-195"])
        compare(badgeLabels(route), ["s 302-10"])

        pick(screen.recipientPicker, 3)  // adult independent child
        compare(sis.tint, Theme.positive)
        compare(tax.tint, Theme.caution)
        compare(tax.detail, "Concessional rates apply")

        pick(screen.routePicker, 1)  // via the estate
        compare(route.tint, Theme.estate)
        compare(route.detail, "Via estate (s 302-10)")
        verify(!sis.visible, "the fund's permission is not shown for a payment to the estate")
    }

    function test_directPaymentToANonDependantShowsTheOrangePanelUntilTheRouteChanges() {
        const screen = makeScreen()
        typeText("10000")
        pick(screen.recipientPicker, 4)
        compare(screen.viewModel.recipient, "otherNonDependant")
        const panel = findChild(screen, "outOfScopePanel")
        tryCompare(panel, "opacity", 1)
        verify(!findChild(screen, "results").visible || findChild(screen, "results").opacity < 1)
        compare(findChild(panel, "outOfScopeMessage").text, screen.viewModel.outOfScopeMessage)
        verify(screen.viewModel.outOfScopeMessage.startsWith("Other non-dependant is not a SIS dependant"))
        compare(panel.color, Qt.rgba(Theme.caution.r, Theme.caution.g, Theme.caution.b, 0.08))
        compare(badgeLabels(findChild(panel, "estateRouteLink")), ["s 302-10"])
        compare(badgeLabels(findChild(panel, "dependantLink")), ["s 10"])
        compare(findChild(panel, "refusalHeadline").text, "Direct payment not permitted")
        // The advice names the estate route as its picker shows it.
        verify(screen.viewModel.outOfScopeMessage.includes("switch the route to \"" + screen.routePicker.textAt(1) + "\""))

        // The panel's link opens its card.
        const link = badges(findChild(panel, "dependantLink"))[0]
        mouseClick(link)
        tryVerify(() => link.cardOpen)
        verify(findChild(link, "citationSummary").text.startsWith("Defines who is a \"dependant\" of a member"))
        mouseClick(link)
        tryVerify(() => !link.cardOpen)

        pick(screen.routePicker, 1)
        compare(findChild(screen, "recipientCaption").text, "ULTIMATE BENEFICIARY")
        tryCompare(findChild(screen, "results"), "opacity", 1)
        tryCompare(panel, "visible", false)
        verify(!findChild(screen, "sisPill").visible)
        verify(findChild(screen, "taxPill").visible)
    }

    function test_explanationsAreRichTextWithBadges() {
        const screen = makeScreen()
        typeText("1000")
        const recipientText = findChild(screen, "recipientExplanation")
        compare(badgeLabels(recipientText), ["s 10", "s 302-195", "s 302-60"])

        pick(screen.recipientPicker, 3)  // adult independent child
        compare(badgeLabels(recipientText), ["s 10", "s 302-195", "s 302-145", "s 302-150"])
        verify(recipientText.rowCount > 1, "the explanation wraps")
        for (let i = 0; i < recipientText.children.length; ++i) {
            const child = recipientText.children[i]
            verify(child.x + child.width <= recipientText.width + 0.5, "nothing reaches past the right edge")
        }

        const recipientBadge = badges(recipientText)[1]
        mouseClick(recipientBadge)
        tryVerify(() => recipientBadge.cardOpen)
        verify(findChild(recipientBadge, "citationSummary").text.startsWith("Defines who is a death benefits dependant"))
        mouseClick(recipientBadge)
        tryVerify(() => !recipientBadge.cardOpen)

        const explanation = findChild(screen, "explanation")
        tryVerify(() => badgeLabels(explanation).length > 0)
        compare(badgeLabels(explanation), ["s 10", "s 302-195", "s 302-145", "s 302-150", "s 6"])

        const badge = badges(explanation)[2]
        tryVerify(() => badge.visible && badge.width > 0)
        mouseClick(badge)
        tryVerify(() => badge.cardOpen)
        verify(findChild(badge, "citationSummary").text.startsWith("Where a lump-sum death benefit is paid to a person"))
        mouseClick(badge)
        tryVerify(() => !badge.cardOpen)
    }

    // The window keeps the super form while another tab is shown (it used to start afresh on
    // every visit, which lost what was typed), and the focus comes back to the first amount.
    function test_formKeptAcrossASwitchOfTool() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root.quoteViewModel !== null)
        root.selectedTool = AppTool.Super
        tryVerify(() => findChild(root, "taxedField") !== null)
        const first = findChild(root, "superLoader").item.viewModel
        first.editAmount(SuperBenefitsViewModel.Taxed, "5000")
        compare(findChild(root, "taxedField").text, "5,000")
        verify(first.hasResult)

        root.selectedTool = AppTool.Probate
        tryVerify(() => !findChild(root, "taxedField").visible)
        root.selectedTool = AppTool.Super
        tryVerify(() => findChild(root, "taxedField").visible)
        compare(findChild(root, "superLoader").item.viewModel, first)
        compare(findChild(root, "taxedField").text, "5,000")
        verify(first.hasResult)
        tryVerify(() => findChild(root, "taxFreeField").activeFocus, 1000, "the first amount takes the focus")
    }
}
