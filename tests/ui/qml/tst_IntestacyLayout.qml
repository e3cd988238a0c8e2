import QtQuick
import QtQuick.Controls
import QtTest
import CorvaneUI

// Where the intestacy outcome stands: beside the form in a wide window, under it with a summary
// strip at the foot in a narrow one; and the family tree under the figures, zoomed and fitted.
TestCase {
    id: testCase
    name: "IntestacyLayout"
    when: windowShown
    visible: true
    width: 1400
    height: 900

    Component {
        id: rootComponent
        AppRoot {
            height: 860
        }
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // The first visible item under `item` for which `test` holds, depth first.
    function find(item, test) {
        if (!item || !item.visible)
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

    function isUnder(item, ancestor) {
        for (let node = item; node; node = node.parent) {
            if (node === ancestor)
                return true
        }
        return false
    }

    // Whether `item`'s top is within what `flickable` shows.
    function inView(item, flickable) {
        const top = item.mapToItem(flickable, 0, 0).y
        return top >= 0 && top < flickable.height
    }

    // The intestacy tab of a window `width` wide, an estate typed into its field and a child
    // added with the form's button.
    function showMatter(width) {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
        const root = createTemporaryObject(rootComponent, testCase, {
                                               "width": width
                                           })
        root.selectedTool = AppTool.Intestacy
        tryVerify(() => testCase.Window.window.activeFocusItem instanceof TextField, 3000, "a field takes the focus")
        typeText("250000")
        const screen = findChild(root, "intestacyScreen")
        compare(screen.viewModel.resultKind, "computed")
        const add = find(screen, item => item.text === "Add alive child" && typeof item.clicked === "function")
        verify(add !== null, "the form's Add alive child button")
        screen.page.contentY = Math.max(0, add.mapToItem(screen.page.contentItem, 0, 0).y - 100)
        waitForRendering(screen)
        mouseClick(add)
        tryCompare(screen.viewModel.resultView.distribution.entitlements, "length", 1)
        return screen
    }

    function test_wideWindowShowsTheResultsBesideTheForm() {
        const screen = showMatter(1400)
        verify(screen.twoColumns)
        const results = findChild(screen, "results")
        verify(isUnder(results, screen.resultsPage.contentItem), "the results have their own column")
        verify(screen.resultsPage.x >= screen.form.mapToItem(screen, screen.form.width, 0).x, "right of the form")
        verify(inView(results, screen.resultsPage), "the results are in view with the form")
        verify(!screen.summaryStrip.visible)
        // The form scrolled to its foot leaves the results where they are.
        screen.page.contentY = screen.page.contentHeight - screen.page.height
        verify(inView(results, screen.resultsPage))

        // Narrowed live: one column, the results under the form, the strip at the foot.
        screen.parent.width = 780
        verify(!screen.twoColumns)
        verify(isUnder(results, screen.page.contentItem))
        verify(!screen.resultsPage.visible)
        tryCompare(screen.summaryStrip, "visible", true)
        screen.parent.width = 1400
        verify(isUnder(results, screen.resultsPage.contentItem))
    }

    function test_narrowWindowKeepsASummaryThatLeadsToTheResults() {
        const screen = showMatter(780)
        verify(!screen.twoColumns)
        const strip = screen.summaryStrip
        verify(strip.visible)
        const summary = findChild(strip, "summaryText")
        verify(summary.text.indexOf("$250,000.00") >= 0, summary.text)
        verify(summary.text.indexOf("Issue") >= 0, summary.text)
        verify(strip.mapToItem(screen, 0, strip.height).y <= screen.height + 1, "the strip is at the foot")

        const results = findChild(screen, "results")
        screen.page.contentY = 0
        verify(!inView(results, screen.page), "the results are below the fold")
        mouseClick(summary)
        verify(inView(results, screen.page), "clicking the strip shows the results")

        // And from the keyboard: its button takes the focus and Space presses it.
        screen.page.contentY = 0
        const button = findChild(strip, "showResultsButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(inView(results, screen.page), "the button shows the results")

        // A refusal is summed up by its headline.
        screen.viewModel.indigenousDistribution = 2
        compare(summary.text, screen.viewModel.resultView.headline)
    }

    function test_theFamilyTreeZoomsAndFits() {
        const screen = showMatter(1400)
        const panel = findChild(screen, "familyTreePanel")
        const tree = findChild(panel, "familyTree")
        tryVerify(() => panel.visible && tree.ready, 10000, "the tree is drawn under the figures")
        const viewport = findChild(panel, "familyTreeViewport")
        verify(tree.width <= viewport.width + 1, "a small family fits")
        verify(tree.width > 0 && tree.height > 0)
        const results = findChild(screen, "results")
        tryVerify(() => panel.mapToItem(results, 0, 0).y >= results.height, 2000, "under the figures")

        const start = panel.zoom
        keyClick(Qt.Key_Plus, Qt.ControlModifier)
        compare(panel.zoom, start * 1.25)
        keyClick(Qt.Key_Equal, Qt.ControlModifier)
        compare(panel.zoom, start * 1.25 * 1.25)
        // Offscreen a device pixel is a pixel.
        tryVerify(() => Math.abs(tree.pictureScale - tree.pixelsPerPoint) < 1e-6, 10000, "drawn afresh at the new zoom")
        const zoomed = tree.width
        keyClick(Qt.Key_Minus, Qt.ControlModifier)
        verify(tree.width < zoomed)

        // Zoomed until wider than its view, then fitted again by the button and by Ctrl+0.
        for (let i = 0; i < 6; ++i)
            mouseClick(findChild(panel, "zoomInButton"))
        verify(tree.width > viewport.width, tree.width + " in " + viewport.width)
        mouseClick(findChild(panel, "fitToWidthButton"))
        verify(tree.width <= viewport.width + 1)
        compare(viewport.contentX, 0)
        keyClick(Qt.Key_Plus, Qt.ControlModifier)
        keyClick(Qt.Key_Plus, Qt.ControlModifier)
        keyClick(Qt.Key_Plus, Qt.ControlModifier)
        keyClick(Qt.Key_0, Qt.ControlModifier)
        compare(panel.zoom, panel.fitZoom)

        // Ctrl+wheel over the tree zooms; the wheel alone does not.
        const before = panel.zoom
        mouseWheel(viewport, viewport.width / 2, Math.min(20, viewport.height / 2), 0, 120, Qt.NoButton, Qt.ControlModifier)
        verify(panel.zoom > before, panel.zoom + " after " + before)
        const after = panel.zoom
        mouseWheel(viewport, viewport.width / 2, Math.min(20, viewport.height / 2), 0, 120)
        compare(panel.zoom, after)
    }
}
