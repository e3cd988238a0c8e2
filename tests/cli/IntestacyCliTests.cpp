// `corvane intestacy`, single document and --jsonl batch, on the shipped data and the examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/FileIO.hpp"
#include "domain/Survivors.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/ValidationError.hpp"
#include "support/CliRunner.hpp"
#include "support/TestSupport.hpp"

namespace corvane {
namespace {

using testing::CliOutcome;
using testing::ScopedEnvironmentVariable;
using testing::TemporaryFolder;

// The examples folder sits under the folder two levels above the test bundle directory.
const std::filesystem::path sourceRoot = std::filesystem::path(CORVANE_TEST_BUNDLE_DIR).parent_path().parent_path();
const std::string bundleDir = CORVANE_TEST_BUNDLE_DIR;
// Passed as one argument in the --bundle=DIR form; other tests pass --bundle and the folder as two
// arguments.
const std::string bundle = "--bundle=" + bundleDir;

std::string example(const char* name) {
    return (sourceRoot / "examples" / name).string();
}

// Every test runs in Sydney with an empty data cache, whatever the machine has.
class CorvaneIntestacy : public ::testing::Test {
protected:
    CliOutcome corvane(const std::vector<std::string>& args, const std::string& input = "") {
        return testing::runCorvane(args, input);
    }

    // Members are built in declaration order, so home_ exists before xdg_ reads its path.
    TemporaryFolder home_;
    ScopedEnvironmentVariable xdg_{"XDG_DATA_HOME", home_.path().string()};
    ScopedEnvironmentVariable tz_{"TZ", "Australia/Sydney"};
};

// The text with every run of white space (line breaks and indents of wrapped lines) as one space.
std::string flattened(const std::string& text) {
    // Each run of spaces and newlines becomes one space, so text wrapped at different widths
    // compares equal. For example, "a\n  b" gives "a b": the newline becomes a space, the next two
    // spaces are skipped, then b. Tabs are left as they are.
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n';
        if (space && !out.empty() && out.back() == ' ') continue;
        out += space ? ' ' : c;
    }
    return out;
}

const Distribution& computed(const DistributionResult& result) {
    const Distribution* d = result.computedDistribution();
    // Throwing fails the test with a message when the result was paused or refused, instead of
    // dereferencing null.
    if (d == nullptr) throw std::runtime_error("not a computed result");
    return *d;
}

Money money(const char* text) {
    return Money{Decimal::parse(text).value()};
}

TEST_F(CorvaneIntestacy, SpouseAndChildOfAnotherRelationshipUsesTheShippedCPIAndRate) {
    const auto r = corvane({"intestacy", example("spouse-and-child-of-another-relationship.json"), "--now",
                            "2025-06-30T00:00:00Z", "--json", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto d = computed(json::decode<DistributionResult>(r.out));

    // Legacy 350,000 x 132.6 / 83.8 = 553,818.62 (March 2023 quarter, published 26 April 2023).
    EXPECT_EQ(d.scheduleRefs.cpiQuarter, "2023-Q1");
    EXPECT_EQ(d.scheduleRefs.cpiIndexValue.toString(), "132.6");
    EXPECT_EQ(d.scheduleRefs.cpiBaseQuarter, "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)");
    EXPECT_EQ(d.scheduleRefs.cpiPublicationDate, instantFromUTCDate(2023, 4, 26));
    EXPECT_EQ(d.scheduleRefs.interestBeginYear, 2024);
    EXPECT_EQ(d.scheduleRefs.rbaCashRatePct.toString(), "4.35");
    EXPECT_EQ(d.scheduleRefs.interestRatePct.toString(), "6.35");
    EXPECT_EQ(d.scheduleRefs.rbaPublicationDate, instantFromUTCDate(2023, 11, 7));

    // Interest 553,818.62 x 6.35% over 380.42 days from 15 June 2024 = 36,627.78; the residue after
    // effects of 25,000 less legacy and interest is 1,234,553.60, halved.
    ASSERT_EQ(d.entitlements.size(), 3u);
    EXPECT_EQ(d.entitlements[0].displayLabel, "Surviving spouse");
    EXPECT_EQ(d.entitlements[0].amount, money("1232723.20"));
    EXPECT_EQ(d.entitlements[0].capacities[0].sectionCite, "s 113");
    // Each child gets a quarter of the residue, 1,234,553.60 / 4 = 308,638.40. The spouse gets
    // 25,000 + 553,818.62 + 36,627.78 + 617,276.80 = 1,232,723.20.
    EXPECT_EQ(d.entitlements[1].amount, money("308638.40"));
    EXPECT_EQ(d.entitlements[2].amount, money("308638.40"));
    EXPECT_EQ(d.calculatedAt, instantFromUTCDate(2025, 6, 30));
}

TEST_F(CorvaneIntestacy, AsOfSetsTheValuationDateApartFromTheClock) {
    // Before the first anniversary no interest runs: spouse = 25,000 + 553,818.62 + 635,590.69.
    const auto r = corvane({"intestacy", example("spouse-and-child-of-another-relationship.json"), "--now",
                            "2025-06-30T00:00:00Z", "--as-of", "2024-06-01", "--json", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = computed(json::decode<DistributionResult>(r.out));
    // 1,850,000 - 25,000 - 553,818.62 leaves 1,271,181.38, and half of it is 635,590.69, so the
    // spouse has 25,000 + 553,818.62 + 635,590.69 = 1,214,409.31.
    EXPECT_EQ(d.entitlements[0].amount, money("1214409.31"));
    EXPECT_EQ(d.entitlements[1].amount + d.entitlements[2].amount, money("635590.69"));
    // The calculation instant still follows --now; --as-of moves only the valuation date.
    EXPECT_EQ(d.calculatedAt, instantFromUTCDate(2025, 6, 30));
}

TEST_F(CorvaneIntestacy, TextOutputReadsLikeTheResultsScreen) {
    const auto r = corvane({"intestacy", example("spouse-and-child-of-another-relationship.json"), "--now",
                            "2025-06-30T00:00:00Z", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* expected : {
             "NET INTESTATE ESTATE",
             "$1,850,000.00",
             "Date of death",
             "15 June 2023",
             "Surviving spouse (s 113)",
             "$1,232,723.20",
             "Per stirpes share (s 127)",
             "$308,638.40",
             "STATUTORY NOTES",
             "ss 115\u2013121 \u2014 Spouse may elect to acquire estate property.",
             "s 138 \u2014 Minor beneficiaries vest immediately.",
             "s 140 \u2014 Lifetime gifts do not affect distribution.",
             "AUDIT",
             "CPI 2023-Q1; RBA cash rate 4.35% \u2192 interest 6.35% (from 2024)",
             "Estimate only.",
         }) {
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
    }
}

TEST_F(CorvaneIntestacy, AnEmptyFamilyGivesTheStateWithTheWaiverNote) {
    const auto r = corvane({"intestacy", example("bona-vacantia.json"), "--now", "2025-06-30T00:00:00Z", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("State of New South Wales"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Bona vacantia (s 136)"), std::string::npos);
    EXPECT_NE(r.out.find("$212,480.00"), std::string::npos);
    EXPECT_NE(r.out.find("s 137 \u2014 Crown may waive its bona vacantia interest."), std::string::npos);
    // With no spouse there is no legacy, so the audit line shows no CPI quarter and zero rates.
    EXPECT_NE(r.out.find("CPI n/a; RBA cash rate 0% \u2192 interest 0% (from 0)"), std::string::npos);

    const auto json = corvane({"intestacy", example("bona-vacantia.json"), "--now", "2025-06-30", "--json", bundle});
    const auto d = computed(json::decode<DistributionResult>(json.out));
    ASSERT_EQ(d.entitlements.size(), 1u);
    // The State's entitlement carries this fixed id in the JSON record.
    EXPECT_EQ(d.entitlements[0].person.id.raw.toString(), "00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(d.infoNotes, std::vector<DistributionNote>{DistributionNote::s137StateWaiverAvailable()});
}

TEST_F(CorvaneIntestacy, EveryExampleComputes) {
    struct Case {
        const char* file;
        std::vector<const char*> amounts;
    } const cases[] = {
        {"predeceased-child-with-grandchildren.json", {"480000", "240000", "240000"}},
        {"parents-only.json", {"321175.27", "321175.28"}},  // the mother, first, takes the rounding difference
        {"cousins.json", {"138333.34", "46111.11", "46111.11", "46111.11", "138333.33"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto r = corvane({"intestacy", example(c.file), "--now", "2025-06-30T00:00:00Z", "--json", bundle});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto d = computed(json::decode<DistributionResult>(r.out));
        ASSERT_EQ(d.entitlements.size(), c.amounts.size());
        Money total;
        for (std::size_t i = 0; i < c.amounts.size(); ++i) {
            EXPECT_EQ(d.entitlements[i].amount, money(c.amounts[i])) << i;
            total += d.entitlements[i].amount;
        }
        EXPECT_EQ(total, d.netIntestateEstate);
    }
}

// A path of "-" and no path at all both read the document from standard input, and the output must
// be identical to reading the file.
TEST_F(CorvaneIntestacy, ReadsStandardInput) {
    const std::string survivors = readWholeFile(example("parents-only.json"));
    const auto dash = corvane({"intestacy", "-", "--now", "2025-06-30", "--json", bundle}, survivors);
    const auto none = corvane({"intestacy", "--now", "2025-06-30", "--json", bundle}, survivors);
    const auto file = corvane({"intestacy", example("parents-only.json"), "--now", "2025-06-30", "--json", bundle});
    ASSERT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out, file.out);
    EXPECT_EQ(none.out, file.out);
}

// Builds a minimal survivors document with no relatives and an estate of 500000. The extra text is
// placed before the closing brace, so it must begin with a comma. Callers replace the fixed
// literals "500000" (8 characters with its quotes), "issue": [] (11) and "none" (6) by length, so
// those spellings must stay unchanged.
std::string survivorsJSON(const std::string& deathDate, const std::string& extra = "") {
    return R"({"deathDate": ")" + deathDate + R"(", "netIntestateEstate": "500000",
        "personalEffects": {"includedInDistribution": false}, "interjurisdictionalOffsets": [],
        "spouses": [], "issue": [], "parents": {}, "siblings": [], "grandparents": {}, "auntsUncles": [],
        "indigenousDistribution": "none", "commorientes": {"uncertainSurvivors": [], "uncertainOrderPairs": []},
        "multipleSpousePreconditionsMet": false)" +
           extra + "}";
}

// A death date after --now is a validation error: status 1, with the message on standard error in
// both output modes.
TEST_F(CorvaneIntestacy, ValidationErrorsExitOneWithTheirMessages) {
    const std::string future = survivorsJSON("2030-01-01");
    const auto text = corvane({"intestacy", "--now", "2025-06-30", bundle}, future);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "");
    const std::string expected(message(ValidationError::deathDateInFuture()));
    EXPECT_EQ(text.err, expected + "\n");

    const auto withJSON = corvane({"intestacy", "--now", "2025-06-30", "--json", bundle}, future);
    EXPECT_EQ(withJSON.status, 1);
    EXPECT_EQ(withJSON.err, expected + "\n");
    const auto doc = json::Document::parse(withJSON.out);
    // Reads just the validationErrors field of the printed object, with ISO 8601 dates.
    const auto errors = json::Node(doc.root(), nullptr, json::DateRule::iso8601)
                            .object()
                            .field<std::vector<ValidationError>>("validationErrors");
    EXPECT_EQ(errors, std::vector<ValidationError>{ValidationError::deathDateInFuture()});
}

// Every input that cannot be decoded exits 2 with nothing on standard output. The message names
// the JSON path of the bad field. An empty expected text accepts any message.
TEST_F(CorvaneIntestacy, UndecodableInputExitsTwoNamingThePath) {
    std::string deep = survivorsJSON("2024-01-01");
    // 100,000 opening and closing brackets are put before the final brace, so decoding must refuse
    // the nesting instead of overflowing the stack.
    deep.insert(deep.size() - 1, ", \"extra\": " + std::string(100000, '[') + std::string(100000, ']'));
    struct Case {
        const char* name;
        std::string input;
        const char* expected;  // in the message
    } const cases[] = {
        {"bad money", survivorsJSON("2024-01-01").replace(survivorsJSON("2024-01-01").find("\"500000\""), 8, "\"5e5\""),
         "netIntestateEstate"},
        {"an estate with more digits than an amount holds",
         survivorsJSON("2024-01-01")
             .replace(survivorsJSON("2024-01-01").find("\"500000\""), 8, "\"" + std::string(44, '9') + "\""),
         "netIntestateEstate: Enter a valid dollar amount (e.g. 1234567.89)"},
        {"bad date", survivorsJSON("01/01/2024"), "deathDate"},
        {"unknown status",
         survivorsJSON("2024-01-01").replace(survivorsJSON("2024-01-01").find("\"none\""), 6, "\"pending\""),
         "indigenousDistribution"},
        {"issue line with two cases",
         survivorsJSON("2024-01-01")
             .replace(survivorsJSON("2024-01-01").find("\"issue\": []"), 11,
                      R"("issue": [{"stillborn": {}, "alive": {}}])"),
         "Invalid number of keys found, expected one."},
        {"not JSON", "{\"deathDate\": ", ""},
        {"empty input", "", ""},
        {"nesting far too deep", deep, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = corvane({"intestacy", "--now", "2025-06-30", bundle}, c.input);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
    // A missing input file is also status 2, and the message names the path.
    const auto missing = corvane({"intestacy", "/nonexistent/survivors.json", bundle});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent/survivors.json"), std::string::npos);
}

// Hostile text in a document never reaches the output raw: every batch line is valid JSON and
// a message shows control characters escaped, so the input cannot drive the terminal.
TEST_F(CorvaneIntestacy, ControlCharactersInInputAreEscapedInEveryLineAndMessage) {
    std::string base = survivorsJSON("2024-01-01");
    std::replace(base.begin(), base.end(), '\n', ' ');  // one document per line
    const auto withIssue = [&](const std::string& issue) {
        std::string s = base;
        return s.replace(s.find("\"issue\": []"), 11, "\"issue\": [" + issue + "]");
    };
    const std::string escKey = withIssue(R"({"\u001balive": {}})");
    const std::string csiKey = withIssue(R"({"\u009b2J": {}})");
    const std::string twice = R"({"netIntestateEstate": "1", "netIntestateEstate": "2"})";
    const auto batch =
        corvane({"intestacy", "--jsonl", "--now", "2025-06-30", bundle}, escKey + "\n" + csiKey + "\n" + twice + "\n");
    // Batch mode exits 0 even when every line fails, because each line's failure is reported on
    // its own output line.
    ASSERT_EQ(batch.status, 0) << batch.err;
    std::vector<std::string> lines;
    std::istringstream stream(batch.out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << batch.out;
    const char* expected[] = {R"(but found "\u001balive")", R"(but found "\u009b2J")",
                              R"(The key "netIntestateEstate" is given more than once)"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto doc = json::Document::parse(lines[i]);
        const auto message =
            std::string(json::Node(doc.root(), nullptr, json::DateRule::iso8601).object().field<std::string>("error"));
        EXPECT_NE(message.find(expected[i]), std::string::npos) << message;
    }
    const auto single = corvane({"intestacy", "--now", "2025-06-30", bundle}, escKey);
    EXPECT_EQ(single.status, 2);
    EXPECT_EQ(single.err,
              "Cannot decode the survivors: issue[0]: Expected one of the keys \"alive\", \"predeceased\", "
              "\"stillborn\", \"posthumous\" but found \"\\u001balive\".\n");
}

// The spouse's amount is shown part by part under the spouse's entry, adding up to it; the JSON
// record stays as it was.
TEST_F(CorvaneIntestacy, TextOutputExplainsTheSpousesShare) {
    const auto r = corvane({"intestacy", example("spouse-and-child-of-another-relationship.json"), "--now",
                            "2026-09-30T00:00:00Z", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    // 1,850,000 - 25,000 - 553,818.62 - 80,629.26 leaves 1,190,552.12, and half of it is
    // 595,276.06. The four parts sum to 1,254,723.94.
    const std::string expected = R"(Surviving spouse                                   $1,254,723.94
  Surviving spouse (s 113)                         $1,254,723.94
    How the spouse's share is made up (s 113)
      Personal effects                                $25,000.00
      Statutory legacy (s 106)                       $553,818.62
        $350,000.00 (December 2005) indexed by CPI 2023-Q1 (132.6)
      Legacy interest                                 $80,629.26
        6.35% a year from 15 June 2024 to 30 September 2026
      Half of the residue                            $595,276.06
        of $1,190,552.12 remaining
      Spouse's share                               $1,254,723.94
)";
    EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
    const auto withJSON = corvane({"intestacy", example("spouse-and-child-of-another-relationship.json"), "--now",
                                   "2026-09-30T00:00:00Z", "--json", bundle});
    // The breakdown appears only in text output; the JSON record has no such lines.
    EXPECT_EQ(withJSON.out.find("How the"), std::string::npos);
}

// Warnings go to standard error, beside the result (text or JSON), which is unchanged.
TEST_F(CorvaneIntestacy, WarningsForStaleDataAnOldDeathAndAMistypedValuationDate) {
    const auto withDeath = [](std::string document, const std::string& death) {
        // The whole instant: a date with the example's own offset could fall on the day before.
        const auto at = document.find("\"deathDate\": \"") + 14;
        return document.replace(at, 25, death + "T12:00:00+10:00");
    };
    const std::string spouseFamily = readWholeFile(example("spouse-and-child-of-another-relationship.json"));
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> args;
        std::string warnings;
    } const cases[] = {
        {"nothing to say", spouseFamily, {"--now", "2025-06-30"}, ""},
        // The June 2026 quarter, released 29 July 2026, is the last: a death in August is indexed by
        // it without a warning, one in November is more than three months after its release.
        {"a death soon after the last CPI publication",
         withDeath(spouseFamily, "2026-08-01"),
         {"--now", "2026-09-01"},
         ""},
        {"a death more than three months after the last CPI publication",
         withDeath(spouseFamily, "2026-11-01"),
         {"--now", "2026-12-01"},
         "Warning: The statutory legacy is indexed by the CPI for 2026-Q2, published 29 July 2026, the latest "
         "quarter in the reference data. The death came more than three months after that publication, so a newer "
         "quarter may have been published before the death and may apply: refresh the reference data or check the "
         "ABS release.\n"},
        {"a death before Chapter 4",
         withDeath(readWholeFile(example("parents-only.json")), "2009-06-30"),
         {"--now", "2025-06-30"},
         "Warning: The death (30 June 2009) was before 1 March 2010, when Chapter 4 of the Succession Act 2006 (NSW) "
         "commenced. The distribution rules in force at that death differ from the Chapter 4 rules applied here.\n"},
        {"a valuation date before the death",
         spouseFamily,
         {"--now", "2025-06-30", "--as-of", "2023-06-01"},
         "Warning: The valuation date (1 June 2023) is before the date of death (15 June 2023): no legacy interest "
         "can run, and the valuation date is probably mistyped.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"intestacy", bundle};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto text = corvane(args, c.input);
        ASSERT_EQ(text.status, 0) << text.err;
        // Warnings are wrapped to a line width, so both sides are flattened before comparing.
        EXPECT_EQ(flattened(text.err), flattened(c.warnings));
        args.push_back("--json");
        const auto withJSON = corvane(args, c.input);
        // JSON mode writes the same warnings to standard error, and its standard output must still
        // decode as a result.
        EXPECT_EQ(withJSON.err, text.err);
        EXPECT_NO_THROW(json::decode<DistributionResult>(withJSON.out));
    }
}

// A CPI figure converted from the rebased series is shown as the ABS publishes an index, to one
// decimal place; the record keeps the exact value.
TEST_F(CorvaneIntestacy, ConvertedCPIFiguresAreShownToOneDecimalPlace) {
    std::string input = readWholeFile(example("spouse-and-child-of-another-relationship.json"));
    input.replace(input.find("2023-06-15T00:00:00+10:00"), 25, "2026-06-01T12:00:00+10:00");
    const auto text = corvane({"intestacy", "--now", "2026-07-01", bundle}, input);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("CPI 146.4 published 29 April 2026"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("indexed by CPI 2026-Q1 (146.4)"), std::string::npos) << text.out;
    // Finding "146.38" anywhere would mean the converted figure was printed with more than one
    // decimal place.
    EXPECT_EQ(text.out.find("146.38"), std::string::npos) << text.out;
    const auto record = corvane({"intestacy", "--now", "2026-07-01", "--json", bundle}, input);
    // The JSON record keeps the converted value at full precision.
    EXPECT_NE(record.out.find("146.383716935760906904843696324"), std::string::npos);
}

// Damaged documents of every kind: each still gets exactly one output line, and every line is
// valid JSON with no raw control character, whatever bytes the damage put into keys and values.
TEST_F(CorvaneIntestacy, EveryLineForADamagedDocumentIsValidJSON) {
    // The example is re-encoded so that each document fits on one line, and the fixed seed makes
    // the damage the same on every run.
    const std::string original = json::encode(json::decode<Survivors>(readWholeFile(example("cousins.json"))));
    std::mt19937 random(20261213);
    std::string input;
    constexpr int documents = 3000;
    for (int i = 0; i < documents; ++i) {
        std::string line = original;
        // Each document gets between one and four edits.
        const int damage = 1 + static_cast<int>(random() % 4);
        for (int d = 0; d < damage; ++d) {
            const std::size_t at = random() % line.size();
            if (random() % 2 == 0) {
                // An escaped control character inside a key or a value: read, then quoted back.
                static constexpr char hex[] = "0123456789abcdef";
                const unsigned control = random() % 0x20;
                line.insert(at, std::string("\\u00") + hex[control >> 4] + hex[control & 0xF]);
            } else {
                auto byte = static_cast<char>(random() % 256);
                // A raw newline or carriage return would split the document into extra lines and
                // break the count of 3000, so it is swapped for ESC.
                if (byte == '\n' || byte == '\r') byte = '\x1b';
                line[at] = byte;
            }
        }
        input += line + "\n";
    }
    const auto r = corvane({"intestacy", "--jsonl", "--now", "2025-06-30", bundle}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream stream(r.out);
    int lines = 0;
    for (std::string line; std::getline(stream, line); ++lines) {
        // No output byte may be below 0x20, which covers raw tab, newline and escape characters.
        for (const char c : line) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << line;
        ASSERT_NO_THROW(json::Document::parse(line)) << line;
    }
    EXPECT_EQ(lines, documents);
}

// A family sixty generations deep is read and computed, not refused and not a crash.
TEST_F(CorvaneIntestacy, DeepButReasonableLinesAreComputed) {
    std::string line = R"({"alive": {"id": {"raw": "6f1c2b7e-8d4a-4c3e-9b1a-2d5e7f901234"},
        "otherParent": {"other": {}}, "status": {"survivedThirtyDays": true, "disclaimed": false}}})";
    // Each pass wraps the line in one more predeceased ancestor, so after 60 passes the only
    // living person is 60 generations below the deceased's child.
    for (int i = 0; i < 60; ++i) {
        char id[40];
        // %012d zero-pads the counter to the last 12 digits of the UUID; for example, i = 7 gives
        // 00000000-0000-4000-8000-000000000007. That is 37 bytes with the terminator, within the
        // 40-byte buffer.
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", i);
        line = R"({"predeceased": {"originalID": {"raw": ")" + std::string(id) +
               R"("}, "otherParent": {"other": {}}, "descendants": [)" + line + "]}}";
    }
    std::string input = survivorsJSON("2024-01-01");
    input.replace(input.find("\"issue\": []"), 11, "\"issue\": [" + line + "]");
    const auto r = corvane({"intestacy", "--now", "2025-06-30", "--json", bundle}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = computed(json::decode<DistributionResult>(r.out));
    ASSERT_EQ(d.entitlements.size(), 1u);
    // The one living descendant takes the whole estate of 500000.
    EXPECT_EQ(d.entitlements[0].amount, money("500000"));
}

TEST_F(CorvaneIntestacy, PausedAndRefusedResultsPrintTheirTexts) {
    const std::string spouseAndChild = R"("spouses": [{"id": {"raw": "0d7c5a3e-1111-4a2b-8c3d-4e5f60718293"},
        "kind": "married", "status": {"survivedThirtyDays": true, "disclaimed": false}}],
        "issue": [{"alive": {"id": {"raw": "0d7c5a3e-2222-4a2b-8c3d-4e5f60718293"}, "otherParent": {"other": {}},
        "status": {"survivedThirtyDays": true, "disclaimed": false}}}])";
    // Swaps the empty spouses and issue for one married spouse and one living child, and sets the
    // indigenous distribution status.
    auto withStatus = [&](const std::string& status, const std::string& death) {
        std::string s = survivorsJSON(death);
        const std::string nobody = R"("spouses": [], "issue": [])";
        s.replace(s.find(nobody), nobody.size(), spouseAndChild);
        s.replace(s.find("\"none\""), 6, "\"" + status + "\"");
        return s;
    };
    struct Case {
        const char* name;
        std::string input;
        std::vector<const char*> texts;
    } const cases[] = {
        {"application pending",
         withStatus("applicationOrNoticePending", "2024-01-01"),
         {"Final distribution suspended",
          "s 133(4) \u2014 an application or notice of application under Chapter 4 Part 4.4 is pending.",
          "PROVISIONAL ADVISORY CALCULATION", "Whole estate (s 111 / s 112)"}},
        {"order in force",
         withStatus("orderInForce", "2024-01-01"),
         {"Calculator out of scope", "s 135 \u2014 court order controls distribution; consult the order."}},
        {"legacy data unavailable",
         withStatus("none", "2005-06-01"),
         {"Calculator out of scope", "Statutory legacy or interest data unavailable for this death date."}},
    };
    // Paused and refused results still exit 0 in text mode; only their printed texts differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = corvane({"intestacy", "--now", "2025-06-30", bundle}, c.input);
        EXPECT_EQ(r.status, 0) << r.err;
        for (const char* text : c.texts) {
            EXPECT_NE(flattened(r.out).find(text), std::string::npos) << text << "\n" << r.out;
        }
    }
}

TEST_F(CorvaneIntestacy, MissingReferenceDataExitsOne) {
    TemporaryFolder partial;
    // The bundle gets only the CPI file, so loading must fail naming the missing cash-rate file.
    std::filesystem::copy_file(bundleDir + "/nsw.cpi-quarterly.json", partial.path() / "nsw.cpi-quarterly.json");
    const auto r = corvane(
        {"intestacy", example("parents-only.json"), "--now", "2025-06-30", "--bundle", partial.path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("nsw.rba-cash-rate.json"), std::string::npos) << r.err;

    // The cash-rate file now exists, but the entry shape does not decode, and the message gives
    // the path down to the failing field.
    writeFileAtomically(partial.path() / "nsw.rba-cash-rate.json", "{\"entries\": [{\"year\": \"2024\"}]}");
    const auto damaged = corvane(
        {"intestacy", example("parents-only.json"), "--now", "2025-06-30", "--bundle", partial.path().string()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("entries[0].year"), std::string::npos) << damaged.err;
}

TEST_F(CorvaneIntestacy, BatchWritesOneLinePerInputLineInOrder) {
    const auto single = corvane({"intestacy", example("spouse-and-child-of-another-relationship.json"), "--now",
                                 "2025-06-30T00:00:00Z", "--json", bundle});
    const auto compact = [](const std::string& path) {
        return json::encode(json::decode<Survivors>(readWholeFile(path)));
    };
    // There are five input lines: a valid document, a line whose deathDate is a number, a future
    // death ending in CRLF, an empty line, and the bona vacantia example.
    const std::string input = compact(example("spouse-and-child-of-another-relationship.json")) + "\n" +
                              "{\"deathDate\": 12}\n" +
                              json::encode(json::decode<Survivors>(survivorsJSON("2030-01-01"))) + "\r\n" + "\n" +
                              compact(example("bona-vacantia.json")) + "\n";
    const auto r = corvane({"intestacy", "--jsonl", "--now", "2025-06-30T00:00:00Z", bundle}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    std::vector<std::string> lines;
    std::istringstream stream(r.out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u) << r.out;

    const auto first = json::Document::parse(lines[0]);
    const auto result =
        json::Node(first.root(), nullptr, json::DateRule::iso8601).object().field<DistributionResult>("result");
    EXPECT_EQ(result, json::decode<DistributionResult>(single.out));
    EXPECT_EQ(lines[1].rfind("{\"error\":", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("deathDate"), std::string::npos);
    // The CRLF line is decoded normally, since its output is a validation error and not a decode
    // error.
    EXPECT_EQ(lines[2], "{\"validationErrors\":[{\"deathDateInFuture\":{}}]}");
    // The empty input line still gets its own error line, so output lines match input lines one
    // for one.
    EXPECT_EQ(lines[3].rfind("{\"error\":", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("{\"result\":{\"computed\":", 0), 0u) << lines[4];

    const auto missing = corvane({"intestacy", "--jsonl", "/nonexistent/batch.jsonl", bundle});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(corvane({"intestacy", "--jsonl", "--pdf", "x.pdf", bundle}).status, 2);
    // Empty batch input prints nothing.
    EXPECT_EQ(corvane({"intestacy", "--jsonl", bundle}, "").out, "");
}

// Enough lines to be shared between threads: every output line still answers its own input line.
TEST_F(CorvaneIntestacy, LargeBatchKeepsInputOrder) {
    std::vector<std::string> distinct;
    for (const char* name :
         {"spouse-and-child-of-another-relationship.json", "predeceased-child-with-grandchildren.json",
          "parents-only.json", "cousins.json", "bona-vacantia.json"}) {
        distinct.push_back(json::encode(json::decode<Survivors>(readWholeFile(example(name)))));
    }
    distinct.push_back("not json");
    std::vector<std::string> expected;
    for (const auto& line : distinct) {
        const auto r = corvane({"intestacy", "--jsonl", "--now", "2025-06-30T00:00:00Z", bundle}, line + "\n");
        ASSERT_EQ(r.status, 0);
        // Each distinct line's output is recorded from a run of its own, to serve as the expected
        // answer in the big batch.
        expected.push_back(r.out);
    }
    std::string input;
    std::string wanted;
    for (std::size_t i = 0; i < 3001; ++i) {
        // Mixes the order of the six lines so neighbours differ. For example, i = 1 gives 7 % 6 =
        // 1, and i = 5 gives (35 + 1) % 6 = 0.
        const std::size_t k = (i * 7 + i / 5) % distinct.size();
        input += distinct[k] + "\n";
        wanted += expected[k];
    }
    const auto r = corvane({"intestacy", "--jsonl", "--now", "2025-06-30T00:00:00Z", bundle}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output must equal the concatenated single-line answers, byte for byte and in input
    // order.
    EXPECT_TRUE(r.out == wanted);
}

TEST_F(CorvaneIntestacy, PdfOnlyForAComputedDistribution) {
    TemporaryFolder dir;
    const auto pdf = (dir.path() / "distribution.pdf").string();
    const auto r = corvane({"intestacy", example("parents-only.json"), "--now", "2025-06-30", "--pdf", pdf, bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    // The written file must start with the PDF header.
    EXPECT_EQ(readWholeFile(pdf).rfind("%PDF", 0), 0u);

    std::string pending = readWholeFile(example("parents-only.json"));
    // Setting orderInForce turns the result into a refusal, which is not a computed distribution.
    pending.replace(pending.find("\"none\""), 6, "\"orderInForce\"");
    const auto refused = (dir.path() / "refused.pdf").string();
    const auto none = corvane({"intestacy", "--now", "2025-06-30", "--pdf", refused, bundle}, pending);
    // Asking for a PDF of a refused result exits 1. The refusal text is still printed, and no file
    // is created.
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("Calculator out of scope"), std::string::npos);
    EXPECT_FALSE(none.err.empty());
    EXPECT_FALSE(std::filesystem::exists(refused));
}

}  // namespace
}  // namespace corvane
