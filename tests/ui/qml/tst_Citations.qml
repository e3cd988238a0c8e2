import QtQuick
import QtTest
import CorvaneUI

// Citation texts on screen: labels become badges that open their cards, the rest stays text.
TestCase {
    id: testCase
    name: "Citations"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Component {
        id: linkComponent
        CitationLink {}
    }
    Component {
        id: richComponent
        RichCitationText {
            width: 300
        }
    }

    function init() {
        tryVerify(() => testCase.Window.window && testCase.Window.window.active, 5000, "the window is active")
    }

    // The child of the flow that holds `item`.
    function tokenOf(flow, item) {
        while (item.parent !== flow)
            item = item.parent
        return item
    }

    function badgesIn(item) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.hasOwnProperty("cardOpen"))
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }

    function test_rawTextShowsEachCatalogueLabelAsABadge_data() {
        return [{
                "tag": "two labels and a connector",
                "text": "s 111 / s 112",
                "badges": ["s 111", "s 112"]
            }, {
                "tag": "label with subsections",
                "text": "s 123 + s 125(1)(c)",
                "badges": ["s 123", "s 125(1)(c)"]
            }, {
                "tag": "a label the catalogue lacks is plain",
                "text": "s 105 of the Act",
                "badges": []
            }, {
                "tag": "hyphenated range",
                "text": "ss 115-121",
                "badges": ["ss 115\u2013121"]
            }, {
                "tag": "empty",
                "text": "",
                "badges": []
            }]
    }
    function test_rawTextShowsEachCatalogueLabelAsABadge(data) {
        const link = createTemporaryObject(linkComponent, testCase, {
                                               "citation": data.text
                                           })
        tryVerify(() => badgesIn(link).length === data.badges.length)
        compare(badgesIn(link).map(b => b.label), data.badges)
        if (data.text.length === 0)
            compare(link.implicitWidth, 0)
    }

    function test_badgeOpensTheCatalogueCard() {
        const link = createTemporaryObject(linkComponent, testCase, {
                                               "citation": "s 107(2)"
                                           })
        tryVerify(() => badgesIn(link).length === 1)
        const badge = badgesIn(link)[0]
        compare(badge.headnote, "Suspension to avoid bona vacantia")
        verify(badge.url.endsWith("#sec.107"))
        mouseClick(badge)
        tryVerify(() => badge.cardOpen)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !badge.cardOpen)
    }

    function test_richTextFlowsWordsAndBadges() {
        const rich = createTemporaryObject(richComponent, testCase, {
                                               "text": "Under s 111 / s 112.\n\nSee s 107(2)."
                                           })
        tryVerify(() => badgesIn(rich).length === 3)
        const badges = badgesIn(rich)
        compare(badges.map(b => b.label), ["s 111", "s 112", "s 107(2)"])
        // The text after the blank line starts two rows down: a line, an empty row, the next line.
        tryCompare(rich, "rowCount", 3)
        tryVerify(() => tokenOf(rich, badges[2]).y > tokenOf(rich, badges[0]).y + badges[0].height)
        verify(rich.implicitHeight > 2 * badges[0].height)
    }
}
