/*
 * Tests how StatuteCitations splits text into catalogue citations, unknown labels and the
 * connecting text between them. It also checks that citation segments point at catalogue entries,
 * and that scanLabel moves a position past one label or leaves it unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citations/StatuteCitations.hpp"

namespace corvane {
namespace {

using Kind = CitationSegment::Kind;

struct ExpectedSegment {
    Kind kind;
    std::string text;
};

// Renders a segment list as kind[text] pairs, so a failed expectation shows the whole split.
std::string describe(const std::vector<CitationSegment>& segments) {
    std::string out;
    for (const auto& s : segments) {
        out += s.kind == Kind::citation ? "citation" : s.kind == Kind::connector ? "connector" : "unknown";
        out += "[" + s.text + "] ";
    }
    return out;
}

struct ScanCase {
    const char* name;
    std::string text;
    std::vector<ExpectedSegment> expected;
};

TEST(CitationSegments, SplitTextsIntoLabelsAndTheTextBetween) {
    // Several cases show rules not obvious from the scanner's name. A hyphen range is rewritten
    // with an en dash. A label that is scanned but not catalogued becomes unknown and absorbs text
    // up to the next label. Upper-case letters extend a label but lower-case ones do not. A label
    // may begin mid-word, as in "was".
    const std::vector<ScanCase> cases = {
        {"subsection label", "s 107(2)", {{Kind::citation, "s 107(2)"}}},
        {"Commonwealth label", "s 302-60", {{Kind::citation, "s 302-60"}}},
        {"letters after the number",
         "s 84A and s 21C",
         {{Kind::citation, "s 84A"}, {Kind::connector, " and "}, {Kind::citation, "s 21C"}}},
        {"two labels joined by a slash",
         "s 111 / s 112",
         {{Kind::citation, "s 111"}, {Kind::connector, " / "}, {Kind::citation, "s 112"}}},
        {"nested subsections",
         "s 123 + s 125(1)(c)",
         {{Kind::citation, "s 123"}, {Kind::connector, " + "}, {Kind::citation, "s 125(1)(c)"}}},
        {"range with an en dash", "ss 115\u2013121", {{Kind::citation, "ss 115\u2013121"}}},
        {"range with a hyphen reads as the en dash", "ss 115-121", {{Kind::citation, "ss 115\u2013121"}}},
        {"range comes after subsections",
         "ss 115-121(2)",
         {{Kind::citation, "ss 115\u2013121"}, {Kind::connector, "(2)"}}},
        {"text around a label",
         "See s 127 for issue.",
         {{Kind::connector, "See "}, {Kind::citation, "s 127"}, {Kind::connector, " for issue."}}},
        {"labels back to back", "s 101s 103", {{Kind::citation, "s 101"}, {Kind::citation, "s 103"}}},
        {"labels back to back without text",
         "s 107(2)s 111",
         {{Kind::citation, "s 107(2)"}, {Kind::citation, "s 111"}}},
        {"unknown label keeps the words after it", "s 105 applies here", {{Kind::unknown, "s 105 applies here"}}},
        {"unknown label ends at the next label",
         "s 105 then s 101",
         {{Kind::unknown, "s 105 then "}, {Kind::citation, "s 101"}}},
        {"connector before an unknown label", "per s 999.", {{Kind::connector, "per "}, {Kind::unknown, "s 999."}}},
        {"unclosed parenthesis runs to the end", "s 125(1)(c", {{Kind::unknown, "s 125(1)(c"}}},
        {"unclosed parenthesis swallows later labels", "s 107(2 and s 111", {{Kind::unknown, "s 107(2 and s 111"}}},
        {"hyphen without digits is left", "s 101- and", {{Kind::citation, "s 101"}, {Kind::connector, "- and"}}},
        {"range dash without digits is left", "ss 115\u2013", {{Kind::unknown, "ss 115\u2013"}}},
        {"hyphenated section then subsection", "s 302-145(1)", {{Kind::unknown, "s 302-145(1)"}}},
        {"longer upper-case run is another label", "s 10AB", {{Kind::unknown, "s 10AB"}}},
        {"lower-case letter is not part of the label", "s 10a", {{Kind::citation, "s 10"}, {Kind::connector, "a"}}},
        {"any upper-case letter joins the label", "s 10\u00C4", {{Kind::unknown, "s 10\u00C4"}}},
        {"a label may start inside a word", "was 101", {{Kind::connector, "wa"}, {Kind::citation, "s 101"}}},
        {"upper-case S is not a label", "S 111", {{Kind::connector, "S 111"}}},
        {"lone s", "s", {{Kind::connector, "s"}}},
        {"s without digits", "s x and ss y", {{Kind::connector, "s x and ss y"}}},
        {"two spaces after s", "s  101", {{Kind::connector, "s  101"}}},
        {"non-ASCII text between labels",
         "s 111 \u2014 s 112",
         {{Kind::citation, "s 111"}, {Kind::connector, " \u2014 "}, {Kind::citation, "s 112"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases) {
        const auto segments = StatuteCitations::segments(c.text);
        // Sizes must match before indexing, or c.expected[i] could run past its end.
        ASSERT_EQ(segments.size(), c.expected.size()) << c.name << ": " << describe(segments);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].kind, c.expected[i].kind) << c.name << ": " << describe(segments);
            EXPECT_EQ(segments[i].text, c.expected[i].text) << c.name << ": " << describe(segments);
            if (segments[i].kind == Kind::citation) {
                // The expected text, not the input, is looked up, so the rewritten range "ss
                // 115–121" must resolve to the same catalogue entry.
                EXPECT_EQ(segments[i].citation, StatuteCitations::citation(c.expected[i].text)) << c.name;
            } else {
                // Only citation segments carry a catalogue pointer; connectors and unknown labels
                // carry null.
                EXPECT_EQ(segments[i].citation, nullptr) << c.name;
            }
        }
    }
}

TEST(CitationSegments, CitationSegmentsCarryTheCatalogueLink) {
    const auto s107 = StatuteCitations::segments("s 107(2)");
    ASSERT_EQ(s107.size(), 1u);
    // Only the act and section part of the link is checked; the prefix is left to the catalogue
    // tests.
    EXPECT_TRUE(s107[0].citation->url.ends_with("/act-2006-080#sec.107")) << s107[0].citation->url;
    const auto s302 = StatuteCitations::segments("s 302-60");
    ASSERT_EQ(s302.size(), 1u);
    // In the Commonwealth link, the label's hyphen becomes a dot.
    EXPECT_EQ(s302[0].citation->url, "http://classic.austlii.edu.au/au/legis/cth/consol_act/itaa1997240/s302.60.html");
}

TEST(CitationSegments, CombinedCatalogueLabelsAreReachedOnlyByLookup) {
    // These combined labels exist in the catalogue, yet scanning splits each into citation,
    // connector and citation. They can only be reached through a direct citation() lookup.
    for (const char* label : {"s 111 / s 112", "s 123 + s 125(1)(c)", "s 124 + s 125(1)(c)"}) {
        ASSERT_NE(StatuteCitations::citation(label), nullptr) << label;
        EXPECT_EQ(StatuteCitations::segments(label).size(), 3u) << label;
    }
}

TEST(LabelScanner, MovesPastALabelOrLeavesThePositionAlone) {
    const std::string text = "x s 125(1)(c) y s 302- z";
    std::size_t position = 0;
    // At "x" no label starts, so the position must not move.
    EXPECT_EQ(StatuteCitations::scanLabel(text, position), std::nullopt);
    EXPECT_EQ(position, 0u);

    position = 2;
    EXPECT_EQ(StatuteCitations::scanLabel(text, position), "s 125(1)(c)");
    // 13 = 2 + 11, the length of "s 125(1)(c)".
    EXPECT_EQ(position, 13u);

    position = text.find("s 302");
    EXPECT_EQ(StatuteCitations::scanLabel(text, position), "s 302");
    // A hyphen with no digits after it is not consumed, so the position stops just before "-".
    EXPECT_EQ(text.substr(position), "- z");

    position = text.size();
    // At the end of the text there is nothing to scan, and the position stays at the end.
    EXPECT_EQ(StatuteCitations::scanLabel(text, position), std::nullopt);
    EXPECT_EQ(position, text.size());
}

}  // namespace
}  // namespace corvane
