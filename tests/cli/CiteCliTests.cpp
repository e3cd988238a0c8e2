/*
 * Runs the `cite` command through runCorvane and checks its exit status, standard error and
 * standard output. JSON output is decoded through the JsonCoding specialisations below into
 * PrintedCatalogue or PrintedSegments. It is then compared with entries from StatuteCitations, so
 * the expected data comes from the same catalogue the command reads. The citation, connector and
 * unknown helpers build the expected segments. Plain text output is matched as literal strings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "citations/StatuteCitations.hpp"
#include "domain/json/Json.hpp"
#include "support/CliRunner.hpp"

namespace corvane {

// One printed segment, read back from `corvane cite --json TEXT`.
struct PrintedSegment {
    // The single JSON key of the segment: "citation", "connector" or "unknown".
    std::string kind;
    std::string text;  // connector or unknown
    // Filled only for the "citation" kind; connector and unknown segments leave it empty and carry
    // their text instead.
    std::optional<StatuteCitation> citation;

    // The defaulted comparison covers all three fields, so an expected citation must equal the
    // catalogue entry in every field.
    friend bool operator==(const PrintedSegment&, const PrintedSegment&) = default;
};

// The two documents `corvane cite --json` prints.
struct PrintedCatalogue {
    std::vector<StatuteCitation> citations;
};
struct PrintedSegments {
    std::vector<PrintedSegment> segments;
};

template <>
struct JsonCoding<PrintedCatalogue> {
    static PrintedCatalogue decode(const json::Node& node) {
        return {node.object().field<std::vector<StatuteCitation>>("citations")};
    }
};
template <>
struct JsonCoding<PrintedSegments> {
    static PrintedSegments decode(const json::Node& node) {
        return {node.object().field<std::vector<PrintedSegment>>("segments")};
    }
};

template <>
struct JsonCoding<PrintedSegment> {
    static PrintedSegment decode(const json::Node& node) {
        // A segment object must have exactly one key naming its kind. A citation payload is
        // decoded as a StatuteCitation with empty text, and connector or unknown payloads are
        // strings. Any other key fails the decode through payload.fail.
        return node.withSingleKey([](std::string_view kind, const json::Node& payload) {
            if (kind == "citation") return PrintedSegment{std::string(kind), "", payload.as<StatuteCitation>()};
            if (kind != "connector" && kind != "unknown") payload.fail("unexpected case " + std::string(kind));
            return PrintedSegment{std::string(kind), std::string(payload.string()), std::nullopt};
        });
    }
};

namespace {

using testing::runCorvane;

// A label missing from the catalogue records a non-fatal failure and still returns a segment with
// no citation, so the later comparison also fails instead of dereferencing null.
PrintedSegment citation(const std::string& label) {
    const StatuteCitation* entry = StatuteCitations::citation(label);
    EXPECT_NE(entry, nullptr) << label;
    return {"citation", "", entry ? std::optional(*entry) : std::nullopt};
}
PrintedSegment connector(const std::string& text) {
    return {"connector", text, std::nullopt};
}
PrintedSegment unknown(const std::string& text) {
    return {"unknown", text, std::nullopt};
}

std::vector<PrintedSegment> printedSegments(const std::string& out) {
    return json::decode<PrintedSegments>(out).segments;
}

TEST(CorvaneCite, PrintsTheWholeCatalogueAsJson) {
    const auto r = runCorvane({"cite", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto printed = json::decode<PrintedCatalogue>(r.out).citations;
    // The catalogue count is fixed here, so adding or removing an entry changes this number.
    EXPECT_EQ(printed.size(), 47u);
    // The vector comparison also checks that entries are printed in catalogue order.
    EXPECT_EQ(printed, StatuteCitations::all());
    // Keys in field order, texts as they stand (UTF-8, not escaped).
    EXPECT_NE(r.out.find("\"label\": \"s 106\",\n      \"headnote\": \"Statutory legacy \u2014 CPI indexation\",\n"
                         "      \"summary\": "),
              std::string::npos)
        << r.out.substr(0, 600);
}

struct CiteCase {
    std::string text;
    std::vector<PrintedSegment> segments;
    int status;
    std::string err;
};

// Per the cases, a hyphenated range comes back under its en-dash catalogue label. Text after an
// unknown label stays inside that unknown segment until the next label. A capital "S" is not read
// as a label, and empty input prints no segments.
TEST(CorvaneCite, PrintsTheSegmentsOfATextAndFailsWithoutAKnownLabel) {
    const std::vector<CiteCase> cases = {
        {"s 123 + s 125(1)(c)", {citation("s 123"), connector(" + "), citation("s 125(1)(c)")}, 0, ""},
        {"ss 115-121", {citation("ss 115\u2013121")}, 0, ""},
        {"Under s 302-60.", {connector("Under "), citation("s 302-60"), connector(".")}, 0, ""},
        {"s 105 applies", {unknown("s 105 applies")}, 1, "Not in the catalogue: s 105\n"},
        {"s 101 and s 105(2) and s 999",
         {citation("s 101"), connector(" and "), unknown("s 105(2) and "), unknown("s 999")},
         1,
         "Not in the catalogue: s 105(2), s 999\n"},
        {"S 111", {connector("S 111")}, 1, "No section label in the text.\n"},
        {"", {}, 1, "No section label in the text.\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCorvane({"cite", c.text, "--json"});
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(r.err, c.err) << c.text;
        EXPECT_EQ(printedSegments(r.out), c.segments) << c.text << "\n" << r.out;
    }
}

// The known s 140 still prints in full, but any unknown label makes the exit status 1. Connectors
// are quoted on their own line, and an unknown label is quoted and marked as missing.
TEST(CorvaneCite, TextOutputShowsEachCitationWithItsSummaryAndLink) {
    const auto r = runCorvane({"cite", "s 140 or s 14"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Not in the catalogue: s 14\n");
    EXPECT_EQ(r.out,
              "s 140 \u2014 No hotchpot\n"
              "  Property given by the intestate during their lifetime to a person who would\n"
              "  take on intestacy is not brought into account against that person's share.\n"
              "  The intestacy share is taken as-is.\n"
              "  https://legislation.nsw.gov.au/view/html/inforce/current/act-2006-080#sec.140\n"
              "\n"
              "\" or \"\n"
              "\n"
              "\"s 14\" \u2014 not in the catalogue\n");

    // With no text, the whole catalogue is printed, starting with s 101. Each entry must show its
    // headnote line and its indented link.
    const auto all = runCorvane({"cite"});
    ASSERT_EQ(all.status, 0);
    EXPECT_EQ(all.out.find("s 101 \u2014 Household chattels\n  If the intestate leaves"), 0u);
    for (const auto& entry : StatuteCitations::all()) {
        EXPECT_NE(all.out.find(entry.label + " \u2014 " + entry.headnote + "\n"), std::string::npos) << entry.label;
        EXPECT_NE(all.out.find("  " + entry.url + "\n"), std::string::npos) << entry.label;
    }
}

// Two texts, --pdf, or --json with a value are usage errors (status 2 with nothing on standard
// output), while --bundle with a folder is accepted.
TEST(CorvaneCite, UsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"cite", "s 101", "s 103"}, {"cite", "--pdf", "x.pdf"}, {"cite", "--json=yes"}}) {
        const auto r = runCorvane(args);
        EXPECT_EQ(r.status, 2) << args.back() << ": " << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(runCorvane({"cite", "s 101", "--bundle", "/any/folder"}).status, 0);
}

}  // namespace
}  // namespace corvane
