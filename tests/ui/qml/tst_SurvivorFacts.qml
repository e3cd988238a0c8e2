import QtQuick
import QtTest
import CorvaneUI

// The facts of the survivors form besides the lines of descent, entered with the form's own
// controls: personal effects, a payment under another jurisdiction, a spouse's name and
// disclaimer, a parent's name, and someone not known to have survived.
TestCase {
    id: testCase
    name: "SurvivorFacts"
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

    function showIntestacy() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase)
        root.selectedTool = AppTool.Intestacy
        const screen = findChild(root, "intestacyScreen")
        verify(screen !== null)
        tryVerify(() => findChild(screen, "estateField").activeFocus, 2000, "the estate field takes the focus")
        return screen
    }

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

    function visibleChild(item, objectName) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.objectName === objectName)
                return child
            const found = visibleChild(child, objectName)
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
        verify(item !== null && item !== undefined, what)
        const at = item.mapToItem(screen.contentItem, 0, 0)
        screen.contentY = Math.max(0, Math.min(at.y - 200, screen.contentHeight - screen.height))
        waitForRendering(screen)
        mouseClick(item)
    }

    // Clicks a drop-down and picks its entry `index`.
    function pick(screen, box, index) {
        clickOn(screen, box)
        tryCompare(box.popup, "opened", true)
        mouseClick(box.popup.contentItem.itemAtIndex(index))
        tryCompare(box.popup, "opened", false)
    }

    function takers(screen) {
        return screen.viewModel.resultView.distribution.entitlements
    }

    function spouseLines(screen) {
        const spouse = takers(screen)[0]
        verify(spouse.spouseShare !== undefined, "the spouse's share is explained")
        return spouse.spouseShare.lines.map(line => line.label + " " + line.amount)
    }

    // A spouse and a child of an earlier relationship: the spouse takes the effects, the legacy
    // less what another jurisdiction paid, and half of the rest.
    function test_effectsAndAPaymentReachTheSpousesShare() {
        const screen = showIntestacy()
        typeText("1850000")
        clickOn(screen, findChild(screen, "addSpouse"))
        clickOn(screen, byName(screen, "Add alive child"), "Add alive child")
        pick(screen, findChild(screen, "otherParentPicker"), 1)
        tryCompare(screen.viewModel, "resultKind", "computed")
        const before = takers(screen)[0].amount

        clickOn(screen, findChild(screen, "effectsValueField"))
        typeText("40,000")
        verify(spouseLines(screen).includes("Personal effects $40,000.00"), spouseLines(screen).join("; "))
        verify(takers(screen)[0].amount !== before)

        clickOn(screen, findChild(screen, "addOffset"))
        clickOn(screen, visibleChild(screen, "offsetJurisdiction"))
        typeText("Victoria")
        clickOn(screen, visibleChild(screen, "offsetAmount"))
        typeText("30000x")
        compare(byName(screen, "Enter a valid dollar amount (e.g. 1234567.89)") !== null, true,
                "a payment that is no amount says so")
        keyClick(Qt.Key_Backspace)
        verify(spouseLines(screen).includes("Less paid elsewhere (s 106(3)) -$30,000.00"), spouseLines(screen).join("; "))
        clickOn(screen, visibleChild(screen, "offsetRenounced"))
        verify(!spouseLines(screen).some(line => line.startsWith("Less paid elsewhere")), "a renounced payment is not deducted")

        clickOn(screen, findChild(screen, "effectsIncludedBox"))
        verify(!spouseLines(screen).some(line => line.startsWith("Personal effects")),
               "effects outside the estate are not set aside")
    }

    // A spouse named on the card is named in the results; one who disclaims takes nothing, and
    // the card keeps what was entered.
    function test_aSpousesNameAndDisclaimer() {
        const screen = showIntestacy()
        typeText("500000")
        clickOn(screen, findChild(screen, "addSpouse"))
        clickOn(screen, visibleChild(screen, "spouseName"))
        typeText("Alex Citizen")
        tryCompare(screen.viewModel, "resultKind", "computed")
        compare(takers(screen)[0].name, "Alex Citizen")
        verify(byName(screen, "Remove Alex Citizen") !== null, "the card's controls are named for the spouse")

        clickOn(screen, visibleChild(screen, "spouseDisclaimed"))
        verify(!takers(screen).some(taker => taker.name === "Alex Citizen"), "a spouse who disclaimed takes nothing")
        compare(findChild(screen, "spouseCards").count, 1)
        compare(visibleChild(screen, "spouseName").text, "Alex Citizen")
        verify(visibleChild(screen, "spouseDisclaimed").checked)
    }

    // A parent ticked and named is shown in the results by that name.
    function test_aParentsNameInTheResults() {
        const screen = showIntestacy()
        typeText("300000")
        clickOn(screen, findChild(screen, "motherBox"))
        const name = findChild(screen, "motherName")
        compare(name.text, "Mother")
        clickOn(screen, name)
        name.selectAll()
        typeText("Joan Citizen")
        tryCompare(screen.viewModel, "resultKind", "computed")
        compare(takers(screen).length, 1)
        tryVerify(() => byName(screen.Window.contentItem, "Parent \u2014 Joan Citizen: $300,000.00") !== null, 1000, "the results name the parent")

        clickOn(screen, findChild(screen, "motherDisclaimed"))
        verify(!takers(screen).some(taker => taker.name === "Joan Citizen"))
    }

    // Someone not known to have survived is treated as not surviving; the section opens on
    // request and stays open while it holds anyone.
    function test_anUncertainSurvivor() {
        const screen = showIntestacy()
        typeText("500000")
        clickOn(screen, findChild(screen, "fatherBox"))
        clickOn(screen, findChild(screen, "addSpouse"))
        clickOn(screen, visibleChild(screen, "spouseName"))
        typeText("Alex")
        verify(!findChild(screen, "commorientesDetails").visible)
        const toggle = findChild(screen, "commorientesToggle")
        clickOn(screen, toggle)
        verify(findChild(screen, "commorientesDetails").visible)
        const add = findChild(screen, "addUncertainSurvivor")
        compare(add.model, ["Alex (Spouse 1)", "Father"])
        pick(screen, add, 0)
        compare(byName(screen, "Alex (Spouse 1)") !== null, true)
        compare(takers(screen).map(taker => taker.label), ["Parent"], "an uncertain survivor takes nothing")
        verify(!toggle.enabled, "the section cannot be closed over what it holds")
    }
}
