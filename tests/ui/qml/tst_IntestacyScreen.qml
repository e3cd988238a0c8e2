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
        root.selectedTool = AppTool.Intestacy
        const screen = findChild(root, "intestacyScreen")
        verify(screen !== null)
        verify(screen.viewModel !== null)
        return screen
    }

    // The intestacy tab as the user finds it: shown, with the estate field taking the keyboard
    // (before the user starts typing elsewhere).
    function showIntestacyReady() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const screen = showIntestacy()
        tryVerify(() => findChild(screen, "estateField").activeFocus, 2000, "the estate field takes the focus")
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
        screen.form.spouses.remove(1)
        screen.form.spouses.remove(0)
        verify(fallback.visible)
        verify(findChild(screen, "motherBox").checked)
    }

    // The status picker offers the statuses the view model lists; an order in force, picked in
    // the list, refuses the distribution.
    function test_theIndigenousStatusPicker() {
        const screen = showIntestacy()
        const vm = screen.viewModel
        vm.estateText = "250000"
        const picker = findChild(screen, "indigenousPicker")
        compare(picker.model, ["None", "Application pending (s 133(4))", "Order in force (s 135)"])
        clickOn(screen, picker, "indigenous picker")
        tryCompare(picker.popup, "opened", true)
        mouseClick(picker.popup.contentItem.itemAtIndex(2))
        tryCompare(picker.popup, "opened", false)
        compare(vm.indigenousDistribution, 2)
        compare(vm.resultKind, "refused")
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
        screen.form.spouses.add()
        screen.form.spouses.setValue(0, "kind", 1)
        verify(validation.visible)
        compare(screen.viewModel.validationMessages.length, 2)
        verify(!screen.viewModel.hasResult)
    }

    // Ctrl+E and the button offer the save dialog for a computed distribution only, with the
    // intestacy name; the document is the distribution's PDF, drawn when exported.
    function test_exportOfAComputedDistribution() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        root.selectedTool = AppTool.Intestacy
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

    // The first visible control, under `item`, read out (or showing) as `name`.
    function byName(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.Accessible.name === name || (child.Accessible.name === "" && child.text === name))
                return child
            const found = byName(child, name)
            if (found)
                return found
        }
        return null
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // Scrolls the page to `item` and clicks it once.
    function clickOn(screen, item, what) {
        verify(item !== null, what)
        const at = item.mapToItem(screen.contentItem, 0, 0)
        screen.contentY = Math.max(0, Math.min(at.y - 200, screen.contentHeight - screen.height))
        waitForRendering(screen)
        mouseClick(item)
    }

    function dayIn(calendar, text) {
        for (const item of findChildren(calendar.contentItem, "day")) {
            if (item.text === text)
                return item
        }
        return null
    }

    // The calendar opens on the day chosen, turns by month and by year, offers no day after today
    // (1 September 2025 on the session's clock) and no month after this one; a day clicked
    // becomes the date of death.
    function test_choosingTheDateOfDeath() {
        const screen = showIntestacyReady()
        const vm = screen.viewModel
        const field = findChild(screen, "deathDate")
        const calendar = findChild(field, "deathDateCalendar")
        clickOn(screen, field.calendarButton)
        tryCompare(calendar, "opened", true)
        compare(findChild(calendar.contentItem, "monthShown").text, "September 2025")
        verify(dayIn(calendar, "1").enabled)
        verify(!dayIn(calendar, "2").enabled, "no day after today")
        verify(!findChild(calendar.contentItem, "nextMonth").enabled)
        verify(!findChild(calendar.contentItem, "nextYear").enabled)
        mouseClick(findChild(calendar.contentItem, "previousYear"))
        mouseClick(findChild(calendar.contentItem, "previousYear"))
        for (let i = 0; i < 3; ++i)
            mouseClick(findChild(calendar.contentItem, "previousMonth"))
        compare(findChild(calendar.contentItem, "monthShown").text, "June 2023")
        waitForItemPolished(findChild(calendar.contentItem, "monthGrid"))
        verify(dayIn(calendar, "30").enabled)
        mouseClick(dayIn(calendar, "15"))
        tryCompare(calendar, "opened", false)
        compare(vm.deathDay, new Date(2023, 5, 15))
        compare(field.textField.text, "15 Jun 2023")
        // Opened again, it starts on that day's month; the year ahead stops at this month.
        clickOn(screen, field.calendarButton)
        tryCompare(calendar, "opened", true)
        compare(findChild(calendar.contentItem, "monthShown").text, "June 2023")
        for (let i = 0; i < 3; ++i)
            mouseClick(findChild(calendar.contentItem, "nextYear"))
        compare(findChild(calendar.contentItem, "monthShown").text, "September 2025")
        keyClick(Qt.Key_Escape)
        tryCompare(calendar, "opened", false)
    }

    // A date typed in any of the three forms is taken when the field is left; text that is no
    // date stays to be corrected, with the reason under the field; a future day is taken and its
    // problem shown under the field as well as in the list, without the empty-state hint.
    function test_typingTheDateOfDeath_data() {
        return [{"tag": "day first", "text": "15/06/2023"}, {"tag": "month name", "text": "15 june 2023"},
                {"tag": "year first", "text": "2023-06-15"}]
    }
    function test_typingTheDateOfDeath(data) {
        const screen = showIntestacyReady()
        const vm = screen.viewModel
        const input = findChild(screen, "deathDateField")
        const message = findChild(screen, "deathDateMessage")
        clickOn(screen, input)
        input.selectAll()
        typeText(data.text)
        keyClick(Qt.Key_Return)
        compare(vm.deathDay, new Date(2023, 5, 15))
        compare(input.text, "15 Jun 2023")
        verify(!message.visible)

        input.selectAll()
        typeText("31/06/2023")
        keyClick(Qt.Key_Tab)
        compare(vm.deathDay, new Date(2023, 5, 15), "not a day: the date stays")
        compare(input.text, "31/06/2023", "the text stays to be corrected")
        verify(message.visible)
        compare(message.text, "Enter the date as 15/06/2023, 15 Jun 2023 or 2023-06-15.")
        tryCompare(findChild(screen, "emptyHint"), "visible", false)

        vm.estateText = "250000"
        clickOn(screen, input)
        input.selectAll()
        typeText("2/9/2025")
        keyClick(Qt.Key_Return)
        compare(vm.deathDay, new Date(2025, 8, 2))
        compare(message.text, "Date of death is in the future.")
        verify(findChild(screen, "validation").visible)
        tryCompare(findChild(screen, "emptyHint"), "visible", false)
        tryCompare(findChild(screen, "results"), "visible", false)
    }

    // Who each aunt or uncle is, or each cousin under `parent`.
    function people(model, parent) {
        const under = parent === undefined ? model.index(-1, 0) : parent
        let found = []
        for (let row = 0; row < model.rowCount(under); ++row)
            found.push(model.data(model.index(row, 0, under), AuntsUnclesModel.PersonRole))
        return found
    }

    // Pat is registered; a living uncle and a predeceased aunt are added and named, and Pat is
    // picked as the aunt's child: the uncle and Pat share the estate. Each button is clicked once,
    // straight after typing a name in a field.
    function test_aRegisteredCousinAndANewUncleAreBothPaid() {
        const screen = showIntestacyReady()
        const vm = screen.viewModel
        const aunts = screen.form.auntsUncles
        clickOn(screen, findChild(screen, "estateField"))
        typeText("900000")
        clickOn(screen, findChild(screen, "registryToggle"))
        clickOn(screen, byName(screen, "Add person"), "Add person")
        clickOn(screen, byName(screen, "Person 1"), "Person 1")
        typeText("Pat")
        clickOn(screen, byName(screen, "Add living aunt/uncle"), "Add living aunt/uncle")
        compare(aunts.rowCount(), 1, "the first click adds the uncle")
        compare(screen.registry.people[0].displayName, "Pat")
        clickOn(screen, byName(screen, "Aunt/Uncle 1"), "Aunt/Uncle 1")
        typeText("Uncle Bob")
        clickOn(screen, byName(screen, "Add predeceased aunt/uncle"), "Add predeceased aunt/uncle")
        compare(aunts.rowCount(), 2, "the first click adds the aunt")
        compare(people(aunts), ["Uncle Bob", "Aunt/Uncle 2"])
        clickOn(screen, byName(screen, "Predeceased aunt/uncle 2"), "Predeceased aunt/uncle 2")
        typeText("Aunt May")
        const fromRegistry = byName(screen, "Add cousin from registry for Aunt May")
        clickOn(screen, fromRegistry)
        tryCompare(fromRegistry.menu, "opened", true, 1000, "the first click opens the menu")
        mouseClick(fromRegistry.menu.itemAt(0))
        tryCompare(vm, "resultKind", "computed")
        const takers = vm.resultView.distribution.entitlements
        compare(takers.length, 2)
        compare(takers[0].label, "Aunt/Uncle")
        compare(takers[0].amount, "$450,000.00")
        compare(takers[1].name, "Pat")
        compare(takers[1].amount, "$450,000.00")
    }

    // A child picked from the registry shows the registered name in its name field; a
    // grandchild's row says so and asks no other parent; a typed name field followed by one
    // click on "Add cousin" adds the cousin.
    function test_rowsFitTheirPlace() {
        const screen = showIntestacyReady()
        const aunts = screen.form.auntsUncles
        screen.registry.addPerson()
        screen.registry.setDisplayName(0, "Robin")
        const issue = findChild(screen, "issueEditor")
        clickOn(screen, byName(issue, "Add predeceased line"), "Add predeceased line")
        const fromRegistry = byName(issue, "Add alive child from registry for Child 1")
        clickOn(screen, fromRegistry)
        tryCompare(fromRegistry.menu, "opened", true)
        mouseClick(fromRegistry.menu.itemAt(0))
        tryCompare(fromRegistry.menu, "visible", false)
        verify(byName(issue, "Grandchild") !== null)
        verify(byName(issue, "Alive child") === null)
        const names = findChildren(issue, "lineName").filter(field => field.visible).map(field => field.text)
        compare(names, ["", "Robin"])
        const pickers = findChildren(issue, "otherParentPicker").filter(picker => picker.visible)
        compare(pickers.length, 1, "only the intestate's child asks for the other parent")

        const siblings = findChild(screen, "siblingEditor")
        verify(byName(siblings, "Add living sibling") !== null)
        verify(byName(siblings, "Add predeceased sibling") !== null)

        clickOn(screen, byName(screen, "Add predeceased aunt/uncle"), "Add predeceased aunt/uncle")
        compare(aunts.rowCount(), 1)
        clickOn(screen, byName(screen, "Predeceased aunt/uncle 1"), "Predeceased aunt/uncle 1")
        typeText("May")
        clickOn(screen, byName(screen, "Add cousin for May"), "Add cousin for May")
        compare(aunts.rowCount(aunts.index(0, 0)), 1, "the first click adds the cousin")
        clickOn(screen, byName(screen, "Cousin 1 of May"), "Cousin 1 of May")
        typeText("Sam")
        clickOn(screen, byName(screen, "Add cousin for May"), "Add cousin for May")
        compare(aunts.rowCount(aunts.index(0, 0)), 2, "and again after the cousin's name")
        compare(people(aunts, aunts.index(0, 0)), ["Sam", "Cousin 2 of May"])

        // An aunt or uncle is predeceased or not in place, while no cousins stand in their place.
        const predeceased = byName(screen, "Predeceased, May")
        verify(!predeceased.enabled, "May's cousins hold her in place")
        clickOn(screen, byName(screen, "Add living aunt/uncle"), "Add living aunt/uncle")
        const uncle = byName(screen, "Predeceased, Aunt/Uncle 2")
        clickOn(screen, uncle, "Predeceased, Aunt/Uncle 2")
        verify(uncle.checked)
        compare(aunts.data(aunts.index(1, 0), AuntsUnclesModel.AliveRole), false)
        verify(byName(screen, "Add cousin for Aunt/Uncle 2") !== null, "a predeceased uncle takes cousins")
    }

    // A name typed on a row stays in its field, with the keyboard, while other rows are added and
    // edited; a click straight after typing acts; the name is the taker's in the results.
    function test_typingANameKeepsTheRow() {
        const screen = showIntestacyReady()
        const vm = screen.viewModel
        const lines = screen.form.issueLines
        vm.estateText = "600000"
        const issue = findChild(screen, "issueEditor")
        clickOn(screen, byName(issue, "Add alive child"), "Add alive child")
        clickOn(screen, byName(issue, "Add alive child"), "Add alive child")
        clickOn(screen, byName(issue, "Name, Child 1"), "Name, Child 1")
        typeText("Sam Cit")
        const field = byName(issue, "Name, Sam Cit")
        verify(field !== null && field.activeFocus, "the field keeps the focus as its row is renamed")
        clickOn(screen, byName(issue, "Add alive child"), "Add alive child")
        compare(lines.rowCount(), 3, "the first click after typing adds a child")
        clickOn(screen, byName(issue, "Remove Child 3"), "Remove Child 3")
        compare(lines.rowCount(), 2, "and the first click on its Remove removes it")

        clickOn(screen, field)
        keyClick(Qt.Key_End)
        typeText("iz")
        // Another row edited while the field has the keyboard.
        lines.setData(lines.index(1, 0), false, LinesModel.SurvivedThirtyDaysRole)
        compare(byName(issue, "Name, Sam Citiz"), field, "the row and its field stay as they were")
        verify(field.activeFocus, "and the keyboard stays in it")
        typeText("en")
        compare(field.text, "Sam Citizen")
        const disclaimed = byName(issue, "Disclaimed, Child 2")
        clickOn(screen, disclaimed, "Disclaimed, Child 2")
        verify(disclaimed.checked, "the first click after typing ticks the box")
        compare(lines.data(lines.index(1, 0), LinesModel.DisclaimedRole), true)
        tryCompare(vm, "resultKind", "computed")
        const takers = vm.resultView.distribution.entitlements
        compare(takers.length, 1, "Child 2 disclaimed and did not survive: Sam takes all")
        compare(takers[0].name, "Sam Citizen")
        compare(takers[0].label, "Issue")
    }

    // A line's kind is picked from the list on its row, in place: the name stays with it.
    function test_aLineChangesKindInPlace() {
        const screen = showIntestacyReady()
        const vm = screen.viewModel
        vm.estateText = "600000"
        const issue = findChild(screen, "issueEditor")
        clickOn(screen, byName(issue, "Add alive child"), "Add alive child")
        clickOn(screen, byName(issue, "Name, Child 1"), "Name, Child 1")
        typeText("Ari")
        const picker = byName(issue, "Kind, Ari")
        compare(picker.model, ["Alive", "Predeceased", "Stillborn", "Posthumous"])
        clickOn(screen, picker)
        tryCompare(picker.popup, "opened", true)
        mouseClick(picker.popup.contentItem.itemAtIndex(3))
        tryCompare(picker.popup, "opened", false)
        verify(byName(issue, "Posthumous (s 107(1)(b))") !== null)
        compare(findChildren(issue, "lineName").filter(f => f.visible)[0].text, "Ari")
        tryCompare(vm, "resultKind", "computed")
        compare(vm.resultView.distribution.entitlements[0].name, "Ari")

        // Predeceased: the row takes descendants of its own.
        clickOn(screen, picker)
        tryCompare(picker.popup, "opened", true)
        mouseClick(picker.popup.contentItem.itemAtIndex(1))
        tryCompare(picker.popup, "opened", false)
        clickOn(screen, byName(issue, "Add alive child for Ari"), "Add alive child for Ari")
        verify(byName(issue, "Grandchild") !== null)
        compare(screen.form.issueLines.rowCount(screen.form.issueLines.index(0, 0)), 1)
        verify(!picker.enabled, "a line with descendants keeps its kind")

        // The grandchild's other parent is described behind the row's disclosure.
        verify(byName(issue, "Other parent's description, Ari, descendant 1") === null)
        clickOn(screen, byName(issue, "More details, Ari, descendant 1"), "More details, Ari, descendant 1")
        const description = byName(issue, "Other parent's description, Ari, descendant 1")
        clickOn(screen, description, "the description")
        typeText("Daughter-in-law")
        const lines = screen.form.issueLines
        compare(lines.data(lines.index(0, 0, lines.index(0, 0)), LinesModel.OtherParentLabelRole), "Daughter-in-law")
    }

    // The other parent's list is as wide as its entries; a line whose spouse is removed says so
    // on its own row.
    function test_theOtherParentPicker() {
        const screen = showIntestacyReady()
        screen.viewModel.estateText = "250000"
        clickOn(screen, findChild(screen, "addSpouse"))
        clickOn(screen, byName(screen, "Add alive child"), "Add alive child")
        const picker = findChild(screen, "otherParentPicker")
        clickOn(screen, picker)
        tryCompare(picker.popup, "opened", true)
        const metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", testCase)
        metrics.font = picker.font
        metrics.text = "Shared with surviving spouse"
        verify(picker.popup.width >= metrics.advanceWidth + picker.leftPadding + picker.rightPadding,
               "the list is " + picker.popup.width + " wide for a " + metrics.advanceWidth + " entry")
        keyClick(Qt.Key_Escape)
        tryCompare(picker.popup, "opened", false)
        metrics.destroy()

        screen.form.spouses.remove(0)
        const problem = findChildren(screen, "lineProblem").filter(label => label.visible)
        compare(problem.length, 1)
        compare(problem[0].text, "An issue line references a spouse that isn't listed.")
        verify(findChild(screen, "validation").visible)
        tryCompare(findChild(screen, "emptyHint"), "visible", false)
    }

    // A 30-digit estate is drawn small enough to be seen whole, from its first digit.
    function test_aLongEstateIsSeenWhole() {
        const screen = showIntestacyReady()
        const field = findChild(screen, "estateField")
        clickOn(screen, field)
        typeText("123456789012345678901234567890")
        compare(field.text, "123,456,789,012,345,678,901,234,567,890")
        clickOn(screen, findChild(screen, "matterField"))
        verify(field.font.pixelSize < Theme.estateField)
        verify(field.contentWidth <= field.width, field.contentWidth + " drawn in " + field.width)
    }

    // The form is the window's: a switch of tool keeps it (it used to be made afresh on every
    // visit, so a switch erased the family), and the reference data are read once. File › New
    // Matter (Ctrl+N) empties it once the question about the unsaved edits is answered.
    function test_formKeptAcrossSwitchesUntilANewMatter() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        root.selectedTool = AppTool.Intestacy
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

        root.selectedTool = AppTool.Super
        root.selectedTool = AppTool.Probate
        root.selectedTool = AppTool.Intestacy
        screen = findChild(root, "intestacyScreen")
        compare(screen.viewModel, vm)
        compare(findChild(screen, "estateField").text, "250,000")
        compare(findChild(screen, "spouseCards").count, 1)
        compare(screen.registry.count, 1)
        compare(vm.resultKind, "computed")
        tryVerify(() => findChild(screen, "estateField").activeFocus, 1000, "the estate field takes the focus again")

        keySequence("Ctrl+N")
        // The matter is edited: the window asks first, and Don't Save drops it.
        tryVerify(() => root.matter.prompt !== null && root.matter.prompt.opened, 2000, "the unsaved-changes prompt")
        mouseClick(findChild(root.matter.prompt.footer, "promptDontSave"))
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
                                               "view": testResults.resultView({
                                                   "kind": "computed",
                                                   "distribution": distribution([mergedTaker()], [], "CPI n/a; RBA cash rate 0% \u2192 interest 0% (from 0)")
                                               })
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
                                               "view": testResults.resultView({
                                                   "kind": "computed",
                                                   "warnings": ["First warning.", "Second warning."],
                                                   "distribution": distribution([spouse, mergedTaker()], [], "audit")
                                               })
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

        view.view = testResults.resultView({
            "kind": "computed",
            "warnings": [],
            "distribution": distribution([mergedTaker()], [], "audit")
        })
        verify(!notice.visible)
    }

    function test_aPauseWithoutAProvisionalDistribution() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": testResults.resultView({
                                                   "kind": "paused",
                                                   "headline": "Final distribution suspended",
                                                   "summary": "s 133(4) \u2014 pending."
                                               })
                                           })
        verify(findChild(view, "headline").visible)
        compare(findChild(view, "headlineText").text, "Final distribution suspended")
        verify(findChild(view, "reasonText").visible)
        verify(!findChild(view, "provisional").visible)
        verify(!findChild(view, "computedDistribution").visible)
    }

    function test_aPauseWithAProvisionalDistribution() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": testResults.resultView({
                                                   "kind": "paused",
                                                   "headline": "Final distribution suspended",
                                                   "summary": "s 133(4) \u2014 pending.",
                                                   "provisional": distribution([mergedTaker()], [], "")
                                               })
                                           })
        verify(findChild(view, "provisional").visible)
        verify(!findChild(view, "computedDistribution").visible)
    }

    function test_aRefusalShowsItsReasonAndNoAmounts() {
        const view = createTemporaryObject(resultsComponent, testCase, {
                                               "view": testResults.resultView({
                                                   "kind": "refused",
                                                   "headline": "Calculator out of scope",
                                                   "summary": "Statutory legacy or interest data unavailable for this death date."
                                               })
                                           })
        compare(findChild(view, "headlineText").text, "Calculator out of scope")
        compare(findChild(view, "headlineText").color, Theme.error)
        compare(findChild(view, "reasonText").text, "Statutory legacy or interest data unavailable for this death date.")
        verify(!findChild(view, "computedDistribution").visible)
        verify(!findChild(view, "provisional").visible)
    }
}
