/*
 * Tests the two stages behind text shown with citation badges. richCitationTokens splits text into
 * words, badges and line breaks. layoutFlow places sized items into rows that wrap at a width and
 * reports positions, rows and total size. The expected layouts are worked out by hand from item
 * sizes and the two spacing values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citations/FlowLayout.hpp"
#include "citations/RichCitationText.hpp"
#include "citations/StatuteCitations.hpp"

namespace corvane {
namespace {

using Kind = RichCitationToken::Kind;

// Newline tokens print as an escaped \n, so a failure message stays on one line.
std::string describe(const std::vector<RichCitationToken>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        out += t.kind == Kind::citation ? "badge" : t.kind == Kind::word ? "word" : "newline";
        out += "[" + (t.kind == Kind::newline ? std::string("\\n") : t.text) + "] ";
    }
    return out;
}

struct TokenCase {
    const char* name;
    std::string text;
    std::vector<std::pair<Kind, std::string>> expected;
};

TEST(RichCitationText, SplitsTextIntoBadgesWordsAndLineBreaks) {
    // Words keep their trailing space. The space after a badge becomes a word of its own. A CR LF
    // pair counts as one break. An uncatalogued label such as "s 105" yields plain words, not a
    // badge.
    const std::vector<TokenCase> cases = {
        {"words keep their trailing space",
         "Spouse takes all.",
         {{Kind::word, "Spouse "}, {Kind::word, "takes "}, {Kind::word, "all."}}},
        {"labels become badges, the space before the connector is a word of its own",
         "Under s 111 / s 112 only",
         {{Kind::word, "Under "},
          {Kind::citation, "s 111"},
          {Kind::word, " "},
          {Kind::word, "/ "},
          {Kind::citation, "s 112"},
          {Kind::word, " "},
          {Kind::word, "only"}}},
        {"a newline closes the word and stands alone",
         "one\ntwo",
         {{Kind::word, "one"}, {Kind::newline, "\n"}, {Kind::word, "two"}}},
        {"two newlines give two breaks",
         "Notes:\n\ns 137 applies",
         {{Kind::word, "Notes:"},
          {Kind::newline, "\n"},
          {Kind::newline, "\n"},
          {Kind::citation, "s 137"},
          {Kind::word, " "},
          {Kind::word, "applies"}}},
        {"a space before a newline stays on the word",
         "end \nnext",
         {{Kind::word, "end "}, {Kind::newline, "\n"}, {Kind::word, "next"}}},
        {"carriage return and line feed are one break",
         "a\r\nb",
         {{Kind::word, "a"}, {Kind::newline, "\n"}, {Kind::word, "b"}}},
        {"double space gives a word of one space", "a  b", {{Kind::word, "a "}, {Kind::word, " "}, {Kind::word, "b"}}},
        {"an unknown label is plain words",
         "s 105 applies",
         {{Kind::word, "s "}, {Kind::word, "105 "}, {Kind::word, "applies"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases) {
        const auto tokens = richCitationTokens(c.text);
        ASSERT_EQ(tokens.size(), c.expected.size()) << c.name << ": " << describe(tokens);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            EXPECT_EQ(tokens[i].kind, c.expected[i].first) << c.name << ": " << describe(tokens);
            EXPECT_EQ(tokens[i].text, c.expected[i].second) << c.name << ": " << describe(tokens);
            // A catalogue pointer must be present exactly on badge tokens.
            EXPECT_EQ(tokens[i].citation != nullptr, tokens[i].kind == Kind::citation) << c.name;
        }
    }
    // The badge points at the same catalogue entry a direct lookup returns.
    EXPECT_EQ(richCitationTokens("s 107(2)").at(0).citation, StatuteCitations::citation("s 107(2)"));
}

struct FlowCase {
    const char* name;
    std::vector<FlowItem> items;
    double width;
    FlowSpacing spacing;
    std::vector<FlowPosition> positions;
    double totalWidth;
    double totalHeight;
};

// The false flag marks an ordinary item, not a line break.
FlowItem item(double w, double h) {
    return {w, h, false};
}
// A line break has no size and only sets the break flag.
const FlowItem lineBreak{0, 0, true};
// Default-constructed position, expected for line breaks and items left out of the layout.
const FlowPosition notPlaced{};
FlowPosition at(double x, double y) {
    return {true, x, y};
}

TEST(FlowLayout, PlacesItemsInRowsThatWrapAtTheWidth) {
    // The first value is the gap between items in a row, the second the gap between rows: {5, 2}
    // puts a second 20-wide item at x = 25.
    const FlowSpacing text{0, 2};
    // Worked examples: 60 + 50 > 100 wraps, so the second row sits at 10 + 2 = 12 and the total
    // height is 22. In a row 16 high, a 10-high item sits at y = 6. Two breaks leave a 0-high row
    // at y = 12, so the next row starts at 14. With a gap of 5, 50 + 5 + 46 = 101 wraps but 50 + 5
    // + 45 = 100 fits.
    const std::vector<FlowCase> cases = {
        {"everything fits on one line",
         {item(30, 10), item(20, 10), item(25, 10)},
         100,
         text,
         {at(0, 0), at(30, 0), at(50, 0)},
         75,
         10},
        {"a word that does not fit moves to the next line",
         {item(60, 10), item(50, 10), item(30, 10)},
         100,
         text,
         {at(0, 0), at(0, 12), at(50, 12)},
         80,
         22},
        {"filling the width exactly still fits",
         {item(60, 10), item(40, 10)},
         100,
         text,
         {at(0, 0), at(60, 0)},
         100,
         10},
        {"a word wider than the width stays alone and overflows",
         {item(30, 10), item(150, 10), item(20, 10)},
         100,
         text,
         {at(0, 0), at(0, 12), at(0, 24)},
         150,
         34},
        {"an overflowing first word is not preceded by an empty row",
         {item(150, 10), item(20, 10)},
         100,
         text,
         {at(0, 0), at(0, 12)},
         150,
         22},
        {"two line breaks leave an empty row 0 high",
         {item(30, 10), lineBreak, lineBreak, item(20, 10)},
         100,
         text,
         {at(0, 0), notPlaced, notPlaced, at(0, 14)},
         30,
         24},
        {"one line break starts the next line",
         {item(30, 10), lineBreak, item(20, 10)},
         100,
         text,
         {at(0, 0), notPlaced, at(0, 12)},
         30,
         22},
        {"a trailing line break adds an empty row",
         {item(30, 10), lineBreak},
         100,
         text,
         {at(0, 0), notPlaced},
         30,
         12},
        {"a leading line break starts with an empty row",
         {lineBreak, item(30, 10)},
         100,
         text,
         {notPlaced, at(0, 2)},
         30,
         12},
        {"items sit on the bottom of their row",
         {item(20, 10), item(30, 16), item(20, 12)},
         100,
         text,
         {at(0, 6), at(20, 0), at(50, 4)},
         70,
         16},
        {"an item of no size is left out",
         {item(20, 10), item(0, 0), item(20, 10)},
         100,
         {5, 2},
         {at(0, 0), notPlaced, at(25, 0)},
         45,
         10},
        {"a zero-width item that has height is kept",
         {item(0, 14), item(20, 10)},
         100,
         text,
         {at(0, 0), at(0, 4)},
         20,
         14},
        {"spacing counts towards the width", {item(50, 10), item(46, 10)}, 100, {5, 3}, {at(0, 0), at(0, 13)}, 50, 23},
        {"spacing between items of a row", {item(50, 10), item(45, 10)}, 100, {5, 3}, {at(0, 0), at(55, 0)}, 100, 10},
        {"no width limit never wraps",
         {item(500, 10), item(700, 10)},
         unlimitedFlowWidth,
         text,
         {at(0, 0), at(500, 0)},
         1200,
         10},
        {"nothing to lay out", {}, 100, text, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto result = layoutFlow(c.items, c.width, c.spacing);
        // Positions are compared as a whole, one per input item including breaks.
        EXPECT_EQ(result.positions, c.positions) << c.name;
        EXPECT_EQ(result.width, c.totalWidth) << c.name;
        EXPECT_EQ(result.height, c.totalHeight) << c.name;
    }
}

TEST(FlowLayout, ReportsTheRowsItBuilt) {
    // Rows are read as item indices, y, width and height. Item 4 wraps because 20 + 90 > 100, so
    // its row sits at 14 + 8 + 2 = 24, and the total height is 24 + 12 = 36.
    const std::vector<FlowItem> items = {item(30, 10), lineBreak, lineBreak, item(20, 8), item(90, 12)};
    const auto result = layoutFlow(items, 100, {0, 2});
    ASSERT_EQ(result.rows.size(), 4u);
    EXPECT_EQ(result.rows[0], (FlowRow{{0}, 0, 30, 10}));
    EXPECT_EQ(result.rows[1], (FlowRow{{}, 12, 0, 0}));
    EXPECT_EQ(result.rows[2], (FlowRow{{3}, 14, 20, 8}));
    EXPECT_EQ(result.rows[3], (FlowRow{{4}, 24, 90, 12}));
    EXPECT_EQ(result.height, 36);
}

}  // namespace
}  // namespace corvane
