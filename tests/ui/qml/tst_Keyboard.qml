import QtQuick
import QtQuick.Controls
import QtTest
import CorvaneUI

// Each tab used with the keyboard alone: Tab walks its controls top to bottom and keeps the one
// it reaches in view, citation badges open and close their cards, and the date of death is
// picked from its calendar. Fees are read out with their labels.
TestCase {
    id: testCase
    name: "Keyboard"
    when: windowShown
    visible: true
    width: 780
    height: 560

    EnterKeyActivation {}

    Component {
        id: rootComponent
        // The window's smallest size, so that Tab has to scroll the longer pages.
        AppRoot {
            width: 780
            height: 560
        }
    }

    function focused() {
        return testCase.Window.window.activeFocusItem
    }

    function nameOf(item) {
        return item.Accessible.name.length > 0 ? item.Accessible.name : (item.text !== undefined ? item.text : "")
    }

    function makeRoot(tool) {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        verify(root !== null)
        root.selectedTool = tool
        tryVerify(() => focused() instanceof TextField, 3000, "a field of the tab takes the focus")
        // The estate field takes the focus twice as the probate tab appears; the test moves it
        // only after that.
        if (tool === AppTool.Probate)
            tryVerify(() => findChild(root, "quoteEditor").initialFocusDone, 3000, "the estate field has settled")
        return root
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // Tabs once round the whole chain and returns it, starting from the tool switch at the top.
    function tabChain() {
        const start = focused()
        const chain = [start]
        for (let i = 0; i < 80; ++i) {
            keyClick(Qt.Key_Tab)
            if (focused() === start)
                break
            chain.push(focused())
            // The control Tab reached is on screen.
            const inWindow = focused().mapToItem(null, 0, 0)
            verify(inWindow.y >= 0 && inWindow.y + focused().height <= testCase.height,
                   nameOf(focused()) + " is scrolled into view (y " + inWindow.y + ")")
            // A control that draws its own focus indicator shows it now.
            const ring = findChild(focused(), "focusRing")
            if (ring)
                verify(ring.visible, nameOf(focused()) + " shows its focus ring")
        }
        compare(focused(), start, "Tab comes back round to where it started")
        const first = chain.findIndex(item => item instanceof TabButton)
        verify(first >= 0, "the tool switch is in the chain")
        return chain.slice(first).concat(chain.slice(0, first))
    }

    // Where an item sits on its page, whatever the page's scroll.
    function pagePosition(item) {
        let node = item
        while (node.parent && !(node.parent.parent instanceof Flickable))
            node = node.parent
        return item.mapToItem(node.parent && node.parent.parent instanceof Flickable ? node.parent : null, 0, 0)
    }

    function test_tabWalksEachTabTopToBottom_data() {
        return [{
                "tag": "probate",
                "tool": AppTool.Probate,
                "input": "850000",
                "names": ["Probate", "Intestacy", "Super", "Estate value", "Matter reference", "Include 10% GST",
                          "professionalSourceBadge", "filingSourceBadge", "Share", "Export PDF"]
            }, {
                "tag": "intestacy",
                "tool": AppTool.Intestacy,
                "input": "500000",
                "names": ["Probate", "Intestacy", "Super", "Net intestate estate", "deathDateField", "Choose date of death",
                          "Matter reference",
                          "indigenousPicker", "s 132", "Show people", "addSpouse"]
            }, {
                "tag": "intestacy with a spouse, a child and a predeceased line",
                "tool": AppTool.Intestacy,
                "input": "500000",
                "presses": ["addSpouse", "addSpouse",
                    ["Spouse type, Spouse 1", Qt.Key_Space, Qt.Key_Down, Qt.Key_Return],
                    "Live together as a couple (s 21C), Spouse 1", "Add alive child", "Add alive child",
                    "Add predeceased line", "30-day survival, Child 1", "Add alive child for Child 3"],
                "names": ["Probate", "Intestacy", "Super", "Net intestate estate", "deathDateField", "Choose date of death",
                          "Matter reference",
                          "indigenousPicker", "s 132", "Show people", "addSpouse", "Name, spouse 1",
                          "Spouse type, Spouse 1", "Remove Spouse 1", "Survived by 30 days (s 107), Spouse 1"]
            }, {
                "tag": "super",
                "tool": AppTool.Super,
                "input": "100000",
                "names": ["Probate", "Intestacy", "Super", "s 302-10", "Payment route", "Recipient"]
            }]
    }
    function test_tabWalksEachTabTopToBottom(data) {
        makeRoot(data.tool)
        typeText(data.input)
        // Lines added and changed from the keyboard: Tab to each control named and press Space (or
        // the keys given with it).
        for (const press of data.presses || []) {
            const [name, ...keys] = typeof press === "string" ? [press, Qt.Key_Space] : press
            for (let i = 0; i < 80 && focused().objectName !== name && nameOf(focused()) !== name; ++i)
                keyClick(Qt.Key_Tab)
            verify(focused().objectName === name || nameOf(focused()) === name, "Tab reaches " + name)
            for (const key of keys)
                keyClick(key)
            tryVerify(() => focused().objectName === name || nameOf(focused()) === name, 1000,
                      name + " keeps the focus")
        }
        // The results have faded in and pushed the controls below them down.
        wait(2 * Theme.fadeDuration)
        const chain = tabChain()
        // The controls named, in this order, begin the chain (each by its name, or by its object
        // name where the name is the data shown).
        const named = chain.slice(0, data.names.length).map(item => data.names.includes(item.objectName)
                                                             ? item.objectName : nameOf(item))
        compare(named, data.names)
        // The summary strip kept at the window's foot, below the page, comes after it.
        const inStrip = item => {
            for (let node = item; node; node = node.parent) {
                if (node.objectName === "summaryStrip")
                    return true
            }
            return false
        }
        const footer = chain.filter(inStrip)
        compare(chain.slice(chain.length - footer.length), footer, "the strip ends the chain")
        // Below the tool switch every step goes down the page or along the same row.
        const page = chain.slice(3, chain.length - footer.length)
        for (let i = 1; i < page.length; ++i) {
            const before = pagePosition(page[i - 1])
            const after = pagePosition(page[i])
            verify(after.y + page[i].height / 2 >= before.y,
                   nameOf(page[i]) + " (y " + after.y + ") comes after " + nameOf(page[i - 1]) + " (y " + before.y + ")")
        }
        for (const item of chain)
            verify(nameOf(item).length > 0, item + " has a name")
        // A screen reader tells the controls of one row from those of the next: no two share a name
        // (a citation's link, which opens the same card wherever it stands, aside).
        const names = chain.filter(item => item.headnote === undefined).map(nameOf)
        const repeated = names.filter((name, i) => names.indexOf(name) !== i)
        compare(repeated, [], "names given to more than one control")
    }

    // Return and Enter press the focused button or toggle the focused switch, as Space does; a
    // text field keeps the key.
    function test_returnAndEnterPressTheFocusedControl() {
        const root = makeRoot(AppTool.Probate)
        const vm = root.quoteViewModel
        const field = findChild(root, "estateField")
        typeText("850000")
        keyClick(Qt.Key_Return)
        compare(focused(), field)
        compare(field.text, "850,000")
        const gst = findChild(root, "gstSwitch")
        while (focused() !== gst)
            keyClick(Qt.Key_Tab)
        const before = vm.includeGST
        keyClick(Qt.Key_Return)
        compare(vm.includeGST, !before, "Return toggles the switch")
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(vm.includeGST, before, "Enter toggles it back")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        compare(vm.includeGST, before, "Ctrl+Return is not a press")

        root.selectedTool = AppTool.Intestacy
        tryVerify(() => findChild(root, "addSpouse") !== null)
        const add = findChild(root, "addSpouse")
        const cards = findChild(root, "spouseCards")
        add.forceActiveFocus()
        compare(cards.count, 0)
        keyClick(Qt.Key_Return)
        compare(cards.count, 1, "Return on Add adds a spouse")
    }

    // A name is stored as it is typed, and Tab then goes on along the row.
    function test_tabOutOfANameFieldKeepsTheFocus() {
        const root = makeRoot(AppTool.Intestacy)
        while (nameOf(focused()) !== "Add living aunt/uncle")
            keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        for (let i = 0; i < 10 && nameOf(focused()) !== "Aunt/Uncle 1"; ++i)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(nameOf(focused()), "Aunt/Uncle 1")
        typeText("Ann")
        keyClick(Qt.Key_Tab)
        compare(nameOf(focused()), "Remove Ann", "the focus is on the row's Remove button, named for Ann")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(focused().text, "Ann", "the name is stored")
    }

    function tabTo(name) {
        for (let i = 0; i < 120 && focused().objectName !== name && nameOf(focused()) !== name; ++i)
            keyClick(Qt.Key_Tab)
        verify(focused().objectName === name || nameOf(focused()) === name, "Tab reaches " + name)
    }

    // A button pressed from the keyboard keeps the focus: a row removed by its own button hands it
    // on to the same button of the row that takes its place, else of the row before, else to the
    // list's add button; a button that adds a row keeps it.
    function test_rowButtonsKeepTheFocus_data() {
        const children = ["Add alive child", "Add alive child", "Add alive child"]
        return [{
                "tag": "a child: the next",
                "presses": children,
                "remove": "Remove Child 2",
                "focus": "Remove Child 2"
            }, {
                "tag": "the last child: the one before",
                "presses": children,
                "remove": "Remove Child 3",
                "focus": "Remove Child 2"
            }, {
                "tag": "the only child: Add",
                "presses": ["Add alive child"],
                "remove": "Remove Child 1",
                "focus": "Add alive child"
            }, {
                "tag": "a predeceased child's only descendant: its Add",
                "presses": ["Add alive child", "Add predeceased line", "Add alive child for Child 2"],
                "remove": "Remove Child 2, descendant 1",
                "focus": "Add alive child for Child 2"
            }, {
                "tag": "a predeceased child with descendants: the one before",
                "presses": ["Add alive child", "Add predeceased line", "Add alive child for Child 2"],
                "remove": "Remove Child 2",
                "focus": "Remove Child 1"
            }, {
                "tag": "a spouse: the next",
                "presses": ["addSpouse", "addSpouse"],
                "remove": "Remove Spouse 1",
                "focus": "Remove Spouse 1"
            }, {
                "tag": "the only spouse: Add",
                "presses": ["addSpouse"],
                "remove": "Remove Spouse 1",
                "focus": "addSpouse"
            }, {
                "tag": "an aunt: the one before",
                "presses": ["Add living aunt/uncle", "Add living aunt/uncle"],
                "remove": "Remove Aunt/Uncle 2",
                "focus": "Remove Aunt/Uncle 1"
            }, {
                "tag": "the only cousin: Add cousin",
                "presses": ["Add predeceased aunt/uncle", "Add cousin for Aunt/Uncle 1"],
                "remove": "Remove Cousin 1 of Aunt/Uncle 1",
                "focus": "Add cousin for Aunt/Uncle 1"
            }, {
                "tag": "a cousin added: Add cousin",
                "presses": ["Add predeceased aunt/uncle"],
                "remove": "Add cousin for Aunt/Uncle 1",
                "focus": "Add cousin for Aunt/Uncle 1",
                "stays": true
            }, {
                "tag": "a cousin added from the registry: its button",
                "presses": ["Show people", "Add person", "Add predeceased aunt/uncle"],
                "remove": "Add cousin from registry for Aunt/Uncle 1",
                "keys": [Qt.Key_Space, Qt.Key_Down, Qt.Key_Return],
                "focus": "Add cousin from registry for Aunt/Uncle 1",
                "stays": true
            }, {
                "tag": "a person: the next",
                "presses": ["Show people", "Add person", "Add person"],
                "remove": "Remove person 1",
                "focus": "Remove person 1"
            }, {
                "tag": "the only person: Add person",
                "presses": ["Show people", "Add person"],
                "remove": "Remove person 1",
                "focus": "Add person"
            }]
    }
    function test_rowButtonsKeepTheFocus(data) {
        const root = makeRoot(AppTool.Intestacy)
        for (const name of data.presses) {
            tabTo(name)
            keyClick(Qt.Key_Space)
        }
        tabTo(data.remove)
        const pressed = focused()
        for (const key of data.keys || [Qt.Key_Space])
            keyClick(key)
        const name = data.focus
        if (data.stays) {
            const aunts = findChild(root, "intestacyScreen").form.auntsUncles
            tryVerify(() => aunts.rowCount(aunts.index(0, 0)) === 1, 1000, "the cousin is added")
        }
        tryVerify(() => (data.stays ? focused() === pressed : focused() !== pressed)
                  && (focused().objectName === name || nameOf(focused()) === name), 1000,
                  "the focus is on " + name + ", not " + nameOf(focused()))
        verify(focused().visible, "which is shown")
        verify(focused().visualFocus, "and shows the focus")
    }

    // A drop-down list opens from the keyboard and Escape closes it with the choice unchanged.
    function test_escapeClosesADropDownList() {
        const root = makeRoot(AppTool.Super)
        const picker = findChild(root, "routePicker")
        const route = picker.currentIndex
        picker.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryVerify(() => picker.popup.opened, 1000, "Space opens the list")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !picker.popup.opened, 1000, "Escape closes it")
        compare(picker.currentIndex, route)
        compare(focused(), picker)
    }

    // A screen reader reads each fee with its label, as one item.
    function test_amountRowsReadWithTheirLabels() {
        const root = makeRoot(AppTool.Probate)
        typeText("850000")
        const vm = root.quoteViewModel
        const rows = [["professionalFeeRow", "Professional fee", vm.professionalFee],
                      ["filingFeeRow", "Filing fee", vm.filingFee], ["totalRow", "Total", vm.total]]
        // The results are made in the background: wait for each row rather than expect it.
        for (const [objectName, label, amount] of rows) {
            verify(amount.startsWith("$"))
            tryVerify(() => findChild(root, objectName) !== null, 2000, objectName + " is made")
            tryCompare(findChild(root, objectName).Accessible, "name", label + ": " + amount)
        }
    }

    function test_badgeOpensAndClosesByKeyboard() {
        const root = makeRoot(AppTool.Probate)
        typeText("850000")
        // The sources are made in the background: the badge is there, and shown, once they are.
        tryVerify(() => findChild(root, "professionalSourceBadge") !== null, 2000, "the sources are made")
        const badge = findChild(root, "professionalSourceBadge")
        tryVerify(() => badge.visible && badge.width > 0, 2000, "the badge is shown")
        const ring = findChild(badge, "focusRing")
        verify(!ring.visible)
        for (let i = 0; i < 10 && focused() !== badge; ++i)
            keyClick(Qt.Key_Tab)
        compare(focused(), badge, "Tab reaches the badge")
        verify(ring.visible, "the focused badge shows its focus ring")
        for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]) {
            keyClick(key)
            tryVerify(() => badge.cardOpen, 1000, "the key " + key + " opens the card")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !badge.cardOpen, 1000, "Escape closes the card")
            tryCompare(testCase.Window.window, "activeFocusItem", badge, 1000, "the focus is back on the badge")
        }
        keyClick(Qt.Key_Space)
        tryVerify(() => badge.cardOpen)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !badge.cardOpen, 1000, "Escape closes the card after a Tab inside it")
    }

    function test_dateOfDeathPickedByKeyboard() {
        const root = makeRoot(AppTool.Intestacy)
        const button = findChild(root, "deathDateButton")
        const calendar = findChild(root, "deathDateCalendar")
        root.shell.intestacyViewModel.deathDay = new Date(2025, 7, 20)
        const before = root.shell.intestacyViewModel.deathDay
        while (focused() !== button)
            keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        tryVerify(() => calendar.opened, 1000, "Space opens the calendar")
        tryVerify(() => focused() && focused().objectName === "day" && focused().chosen, 1000,
                  "the day of death has the focus: " + focused())
        keyClick(Qt.Key_Escape)
        tryVerify(() => !calendar.opened, 1000, "Escape closes the calendar")
        compare(root.shell.intestacyViewModel.deathDay, before, "closing it changes nothing")

        keyClick(Qt.Key_Space)
        tryVerify(() => calendar.opened)
        tryVerify(() => focused() && focused().chosen)
        const day = focused().day
        keyClick(Qt.Key_Tab)
        compare(focused().day, day + 1, "Tab moves to the next day")
        keyClick(Qt.Key_Space)
        tryVerify(() => !calendar.opened, 1000, "picking a day closes the calendar")
        compare(root.shell.intestacyViewModel.deathDay.getDate(), day + 1)
    }

    // The arrow keys move through the calendar by a day or a week, into the month before or after;
    // Page Up and Page Down by a month, with Shift by a year; nothing goes past today (1 September
    // 2025 on the session's clock). Return picks the day reached. Alt+Down opens the calendar from
    // the typed field.
    function test_calendarArrowKeysMoveThroughTheDays() {
        const root = makeRoot(AppTool.Intestacy)
        const vm = root.shell.intestacyViewModel
        const button = findChild(root, "deathDateButton")
        const input = findChild(root, "deathDateField")
        const calendar = findChild(root, "deathDateCalendar")
        vm.deathDay = new Date(2025, 7, 1)
        while (focused() !== button)
            keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Space)
        tryVerify(() => calendar.opened && focused() && focused().chosen, 1000, "the calendar opens on the day")
        verify(focused().visualFocus, "which shows the focus")
        compare(calendar.contentItem.parent.Accessible.name, "Date of death", "a screen reader names the calendar")
        const steps = [[Qt.Key_Left, new Date(2025, 6, 31)], [Qt.Key_Down, new Date(2025, 7, 7)],
                       [Qt.Key_Up, new Date(2025, 6, 31)], [Qt.Key_Up, new Date(2025, 6, 24)],
                       [Qt.Key_Right, new Date(2025, 6, 25)], [Qt.Key_Down, new Date(2025, 7, 1)],
                       [Qt.Key_Down, new Date(2025, 7, 8)], [Qt.Key_PageUp, new Date(2025, 6, 8)],
                       [Qt.Key_PageUp, new Date(2024, 6, 8), Qt.ShiftModifier],
                       [Qt.Key_PageDown, new Date(2025, 6, 8), Qt.ShiftModifier],
                       [Qt.Key_PageDown, new Date(2025, 7, 8)], [Qt.Key_PageDown, new Date(2025, 8, 1)],
                       [Qt.Key_Right, new Date(2025, 8, 1)], [Qt.Key_Up, new Date(2025, 7, 25)]]
        for (const [key, day, modifiers] of steps) {
            keyClick(key, modifiers || Qt.NoModifier)
            compare(focused().objectName, "day")
            compare(nameOf(focused()), day.toLocaleDateString(Qt.locale(), "d MMMM yyyy"))
            verify(focused().visualFocus, nameOf(focused()) + " shows the focus")
        }
        compare(vm.deathDay.getDate(), 1, "moving picks nothing")
        keyClick(Qt.Key_Return)
        tryVerify(() => !calendar.opened, 1000, "Return picks the day and closes the calendar")
        compare(vm.deathDay, new Date(2025, 7, 25))
        compare(focused(), button)
        verify(button.visualFocus, "the button shows the focus again")
        compare(input.text, "25 Aug 2025", "the field shows the day picked")

        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(focused(), input)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        tryVerify(() => calendar.opened && focused() && focused().chosen, 1000, "Alt+Down opens the calendar")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !calendar.opened)
        compare(focused(), input, "and Escape returns to the field")
    }
}
