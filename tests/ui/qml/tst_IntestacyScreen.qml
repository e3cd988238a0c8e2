import QtQuick
import QtTest
import CorvaneUI

// The intestacy tab inside the window's content: the empty state, the three outcome forms, the
// fallback classes behind a spouse, and a form kept until a new matter.
TestCase {
    id: testCase
    name: "IntestacyScreen"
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
        id: packLoads
        signalName: "dataPackChanged"
    }

    Component {
        id: resultsComponent
        DistributionResultsView {
            width: 600
        }
    }

    function findChildren(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                found.push(child)
            found = found.concat(findChildren(child, name))
        }
        return found
    }

    function cite(label) {
        return IntestacyTexts.citation(label)
    }

    // A distribution as the view model presents it.
    function distribution(entitlements, notes, audit) {
        return {
            "netEstate": "$100,000.00",
            "entitlements": entitlements,
            "notes": notes,
            "audit": audit
        }
    }

    function mergedTaker() {
        return {
            "label": "Issue + First cousin",
            "name": "",
            "amount": "$100,000.00",
            "capacities": [{
                    "label": "Per stirpes share",
                    "amount": "$60,000.00",
                    "cite": cite("s 127")
                }, {
                    "label": "First cousin share",
                    "amount": "$40,000.00",
                    "cite": cite("s 131(3)")
                }]
        }
    }

    function showIntestacy() {
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        root.selectedTool = "intestacy"
        const screen = findChild(root, "intestacyScreen")
        verify(screen !== null)
        verify(screen.viewModel !== null)
        return screen
    }

    function test_emptyStateUntilThereIsAnOutcome() {
        const screen = showIntestacy()
        tryCompare(findChild(screen, "emptyHint"), "visible", true)
        verify(!findChild(screen, "results").visible)
        // With an estate and nobody recorded the State takes the whole estate.
        screen.viewModel.estateText = "250000"
        tryCompare(findChild(screen, "results"), "opacity", 1)
        tryCompare(findChild(screen, "emptyHint"), "visible", false)
        compare(screen.viewModel.resultKind, "computed")
    }

    // The parents, siblings, grandparents and aunts and uncles show only without a spouse, and
    // keep what was entered while hidden.
    function test_aSpouseHidesTheFallbackClasses() {
        const screen = showIntestacy()
        const fallback = findChild(screen, "fallbackClasses")
        verify(fallback.visible)
        findChild(screen, "motherBox").toggle()
        findChild(screen, "motherBox").toggled()
        verify(findChild(screen, "motherBox").checked)
        verify(!findChild(screen, "multipleSpouseBox").visible)
        findChild(screen, "addSpouse").clicked()
        verify(!fallback.visible)
        findChild(screen, "addSpouse").clicked()
        verify(findChild(screen, "multipleSpouseBox").visible)
        screen.form.editor.removeSpouse(1)
        screen.form.editor.removeSpouse(0)
        verify(fallback.visible)
        verify(findChild(screen, "motherBox").checked)
    }

    function test_theRegistryCountAndItsList() {
        const screen = showIntestacy()
        compare(findChild(screen, "registryCount").text, "0 registered people")
        verify(!findChild(screen, "registryList").visible)
        findChild(screen, "registryToggle").clicked()
        verify(findChild(screen, "registryList").visible)
        screen.registry.addPerson()
        compare(findChild(screen, "registryCount").text, "1 registered person")
    }

    // What is typed into the estate field: an amount computes, anything else says so under the
    // field (and an emptied field says nothing).
    function test_estateFieldSaysWhenTextIsNotAnAmount_data() {
        return [
            { tag: "dollar sign", text: "$500", message: false },
            { tag: "minus sign", text: "-5", message: true },
            { tag: "letter", text: "12a", message: true },
            { tag: "two points", text: "1,234.5.6", message: true },
            { tag: "41 digits", text: "1000." + "0".repeat(36) + "1", message: true },
        ]
    }
    function test_estateFieldSaysWhenTextIsNotAnAmount(data) {
        const screen = showIntestacy()
        const field = findChild(screen, "estateField")
        const message = findChild(screen, "estateError")
        field.forceActiveFocus()
        for (const c of data.text)
            keyClick(c)
        compare(message.visible, data.message)
        compare(screen.viewModel.hasResult, !data.message)
        if (data.message)
            compare(message.text, "Enter a valid dollar amount (e.g. 1234567.89)")
        field.selectAll()
        keyClick(Qt.Key_Delete)
        compare(field.text, "")
        verify(!message.visible)
    }

    function test_validationMessagesUnderTheForm() {
        const screen = showIntestacy()
        const validation = findChild(screen, "validation")
        verify(!validation.visible)
        screen.viewModel.estateText = "250000"
        screen.form.editor.addSpouse()
        screen.form.editor.setSpouseKind(0, 1)
        verify(validation.visible)
        compare(screen.viewModel.validationMessages.length, 2)
        verify(!screen.viewModel.hasResult)
    }

    // Ctrl+E and the button offer the save dialog for a computed distribution only, with the
    // intestacy name; the document is the distribution's PDF, drawn when exported.
    function test_exportOfAComputedDistribution() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        root.selectedTool = "intestacy"
        const screen = findChild(root, "intestacyScreen")
        const vm = screen.viewModel
        verify(!root.exportAction.enabled)
        verify(findChild(screen, "exportButton") === null)
        vm.indigenousDistribution = 2  // order in force: refused, nothing to export
        vm.estateText = "250000"
        compare(vm.resultKind, "refused")
        verify(!root.exportAction.enabled)
        vm.indigenousDistribution = 0
        compare(vm.resultKind, "computed")
        tryVerify(() => findChild(screen, "exportButton") !== null && findChild(screen, "exportButton").visible)
        vm.matterReference = " Estate of A. Citizen "
        keySequence("Ctrl+E")
        tryVerify(() => root.saveDialog.visible, 1000, "Ctrl+E on the intestacy tab")
        verify(String(root.saveDialog.selectedFile).endsWith("/Intestacy Distribution — Estate of A. Citizen.pdf"),
               String(root.saveDialog.selectedFile))
        compare(String(root.exportDocument).substring(0, 5), "%PDF-")
        verify(root.exportDocument.byteLength > 1000)
        root.saveDialog.reject()
        tryVerify(() => !root.saveDialog.visible)
    }

    // A day chosen in the calendar becomes the date of death, and the outcome follows it.
    function test_choosingTheDateOfDeath() {
        const screen = showIntestacy()
        const vm = screen.viewModel
        const field = findChild(screen, "deathDateField")
        field.clicked()
        const calendar = findChild(field, "deathDateCalendar")
        tryCompare(calendar, "opened", true)
        let day = null
        for (const item of findChildren(calendar.contentItem, "day")) {
            if (item.text === "15")
                day = item
        }
        verify(day !== null)
        mouseClick(day)
        tryCompare(calendar, "opened", false)
        compare(vm.deathDay.getDate(), 15)
        compare(vm.deathDay.getMonth(), 8)  // September, the month of the session's clock
    }

    // The form is the window's: a switch of tool keeps it (it used to be made afresh on every
    // visit, so a switch erased the family), and the reference data are read once. File › New
    // Matter (Ctrl+N) empties it.
    function test_formKeptAcrossSwitchesUntilANewMatter() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        root.selectedTool = "intestacy"
        let screen = findChild(root, "intestacyScreen")
        const vm = screen.viewModel
        packLoads.target = vm
        packLoads.clear()
        tryVerify(() => findChild(screen, "estateField").activeFocus, 1000, "the estate field takes the focus")
        for (const c of "250000")
            keyClick(c)
        findChild(screen, "addSpouse").clicked()
        screen.registry.addPerson()
        vm.matterReference = "Estate of A. Citizen"
        compare(vm.resultKind, "computed")

        root.selectedTool = "super"
        root.selectedTool = "probate"
        root.selectedTool = "intestacy"
        screen = findChild(root, "intestacyScreen")
        compare(screen.viewModel, vm)
        compare(findChild(screen, "estateField").text, "250,000")
        compare(findChild(screen, "spouseCards").count, 1)
        compare(screen.registry.count, 1)
        compare(vm.resultKind, "computed")
        tryVerify(() => findChild(screen, "estateField").activeFocus, 1000, "the estate field takes the focus again")

        keySequence("Ctrl+N")
        tryVerify(() => findChild(root, "intestacyScreen") !== null && findChild(root, "intestacyScreen") !== screen)
        screen = findChild(root, "intestacyScreen")
        compare(screen.viewModel, vm)
        compare(vm.estateText, "")
        compare(vm.matterReference, "")
        compare(vm.hasResult, false)
        compare(findChild(screen, "estateField").text, "")
        compare(findChild(screen, "spouseCards").count, 0)
        compare(screen.registry.count, 0)
        compare(packLoads.count, 0, "the reference data are not read again")
        vm.estateText = "1000"
        compare(vm.resultKind, "computed")
    }

    // A merged s 132 taker: one block, a row per capacity, each with its own citation link; no
    // notes, yet the audit line with the placeholder values.
    function test_aMergedTakerWithoutNotes() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": {
                                                   "kind": "computed",
                                                   "distribution": distribution([mergedTaker()], [], "CPI n/a; RBA cash rate 0% \u2192 interest 0% (from 0)")
                                               }
                                           })
        const computed = findChild(view, "computedDistribution")
        verify(computed.visible)
        compare(findChild(computed, "entitlements").count, 1)
        compare(findChild(computed, "capacities").count, 2)
        compare(findChild(computed, "entitlementLabel").text, "Issue + First cousin")
        verify(!findChild(computed, "entitlementName").visible)
        compare(findChild(computed, "capacityLabel").Accessible.name, "Per stirpes share: $60,000.00",
                "a screen reader reads the capacity with its amount")
        const link = findChild(computed, "capacityCitation")
        compare(link.citation, "s 127")
        verify(findChild(link, "citationBadge") !== null, "a label of the catalogue is a badge")
        verify(!findChild(computed, "statutoryNotes").visible)
        compare(findChild(computed, "auditLine").text, "CPI n/a; RBA cash rate 0% \u2192 interest 0% (from 0)")
        verify(!findChild(view, "headline").visible)
    }

    // The warnings above the figures, and the working of the spouse's share under the spouse's
    // entry only.
    function test_warningsAndTheSpouseWorkingBesideTheResult() {
        const spouse = {
            "label": "Surviving spouse",
            "name": "",
            "amount": "$700,000.00",
            "capacities": [],
            "spouseShare": {
                "caption": "How the spouse's share is made up",
                "lines": [{
                        "label": "Statutory legacy",
                        "amount": "$500,000.00",
                        "detail": "$350,000.00 indexed by CPI 2023-Q1 (132.6)"
                    }, {
                        "label": "Spouse's share",
                        "amount": "$700,000.00",
                        "detail": ""
                    }]
            }
        }
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": {
                                                   "kind": "computed",
                                                   "warnings": ["First warning.", "Second warning."],
                                                   "distribution": distribution([spouse, mergedTaker()], [], "audit")
                                               }
                                           })
        const notice = findChild(view, "distributionWarnings")
        verify(notice.visible)
        const texts = findChildren(notice, "warningText")
        compare(texts.length, 2)
        compare(texts[0].text, "First warning.")
        const shares = findChildren(view, "spouseShare")
        compare(shares.length, 2)
        verify(shares[0].visible, "under the spouse")
        verify(!shares[1].visible, "not under the other taker")
        compare(findChild(shares[0], "spouseShareCaption").text, "How the spouse's share is made up")
        compare(findChildren(shares[0], "spouseShareAmount").map(a => a.text), ["$500,000.00", "$700,000.00"])
        compare(findChild(shares[0], "spouseShareLabel").Accessible.name, "Statutory legacy: $500,000.00",
                "a screen reader reads each part with its amount")

        view.view = {
            "kind": "computed",
            "warnings": [],
            "distribution": distribution([mergedTaker()], [], "audit")
        }
        verify(!notice.visible)
    }

    function test_aPauseWithoutAProvisionalDistribution() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": {
                                                   "kind": "paused",
                                                   "headline": "Final distribution suspended",
                                                   "summary": "s 133(4) \u2014 pending."
                                               }
                                           })
        verify(findChild(view, "headline").visible)
        compare(findChild(view, "headlineText").text, "Final distribution suspended")
        verify(findChild(view, "reasonText").visible)
        verify(!findChild(view, "provisional").visible)
        verify(!findChild(view, "computedDistribution").visible)
    }

    function test_aPauseWithAProvisionalDistribution() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": {
                                                   "kind": "paused",
                                                   "headline": "Final distribution suspended",
                                                   "summary": "s 133(4) \u2014 pending.",
                                                   "provisional": distribution([mergedTaker()], [], "")
                                               }
                                           })
        verify(findChild(view, "provisional").visible)
        verify(!findChild(view, "computedDistribution").visible)
    }

    function test_aRefusalShowsItsReasonAndNoAmounts() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": {
                                                   "kind": "refused",
                                                   "headline": "Calculator out of scope",
                                                   "summary": "Statutory legacy or interest data unavailable for this death date."
                                               }
                                           })
        compare(findChild(view, "headlineText").text, "Calculator out of scope")
        compare(findChild(view, "headlineText").color, Theme.error)
        compare(findChild(view, "reasonText").text, "Statutory legacy or interest data unavailable for this death date.")
        verify(!findChild(view, "computedDistribution").visible)
        verify(!findChild(view, "provisional").visible)
    }
}
