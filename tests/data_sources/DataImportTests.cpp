/*
 * Checks that CSV tables of the CPI series and of the cash-rate target are parsed, merged onto the
 * shipped data and written to the data cache, first through direct SeriesImport and DataSources
 * calls and then through the command-line tool. Fixture tables and the shipped bundle are found
 * through build-time directories. Helpers parse a fixture, make a damaged copy by one text
 * replacement, and rebuild the CPI series without its newest quarter so that an import has
 * something to add. Each refusal case runs in a fresh TempHome and must leave no cache directory,
 * and the end-to-end test checks that a repeat or damaged import leaves the cached file byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataBundle.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "data/sources/DataSources.hpp"
#include "data/sources/RBATable.hpp"
#include "data/sources/SeriesImport.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "refresh/TempHome.hpp"
#include "support/CliRunner.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Both roots come from compile definitions; the RBA fixture tables sit in the rba subdirectory of
// the fixture root.
const fs::path shippedBundle = CORVANE_TEST_BUNDLE_DIR;
const fs::path tables = fs::path(CORVANE_TEST_FIXTURES_DIR) / "rba";

// Midnight UTC of the given day. The expected release and publication days are written in this
// form.
Instant day(int y, unsigned m, unsigned d) {
    return instantFromUTCDate(y, m, d);
}

// Reads a fixture from the rba directory and parses it, handing the parser the file name along
// with the text.
RBATable table(const std::string& file) {
    return RBATable::parse(readWholeFile(tables / file), file);
}

// Replaces only the first occurrence. Throwing when the text is absent stops a case from quietly
// testing an undamaged table if a fixture no longer holds that text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("no " + from);
    return text.replace(at, from.size(), to);
}

// Each call loads the series from the shipped bundle again and returns its own copy by value, so
// callers may change it.
CPIIndexStore shippedCPI() {
    return CPIIndexStore::bundled(DataBundle(shippedBundle));
}

LegacyInterestRateProvider shippedRates() {
    return LegacyInterestRateProvider::bundled(DataBundle(shippedBundle));
}

// The shipped series as it was before the June 2026 quarter.
CPIIndexStore cpiUpToMarch2026() {
    // Checks that the last quarter is the one the G1 fixture adds before dropping it. Resetting
    // dataVersion to 1 lets the tests see the import move it to 2.
    CPIIndexStore store = shippedCPI();
    EXPECT_EQ(store.entries.back().quarter, "2026-Q2");
    store.entries.pop_back();
    store.dataVersion = 1;
    return store;
}

TEST(RBATableImport, G1AppendsTheJuneQuarterAsShipped) {
    const CPIIndexStore before = cpiUpToMarch2026();
    const CPIIndexEntry shipped = shippedCPI().entries.back();

    // With the ABS release day given, the quarter is the shipped one but for its note.
    const auto confirmed = SeriesImport::importCPI(before, table("g1-to-2026-06.csv"), {{"2026-Q2", day(2026, 7, 29)}});
    // ASSERT rather than EXPECT, because front() below would be undefined on an empty result.
    ASSERT_EQ(confirmed.added.size(), 1u);
    const CPIIndexEntry& added = confirmed.added.front();
    EXPECT_EQ(added.quarter, "2026-Q2");
    EXPECT_EQ(added.value, shipped.value);
    // The text comparison pins every digit of the rebased value, which the table itself gives as
    // 102.31 on its own index base.
    EXPECT_EQ(added.value.toString(), "147.261731363792511164548265201");
    EXPECT_EQ(added.publishedOn, shipped.publishedOn);
    EXPECT_FALSE(added.publishedOnUnconfirmed);
    ASSERT_TRUE(added.convertedFromBase);
    // The base-conversion note must contain each fragment. On failure the message prints the
    // fragment and the whole note.
    for (const char* part : {"G1", "30 July 2026", "102.31", "58.22", "Index, September 2025 month = 100"}) {
        EXPECT_NE(added.convertedFromBase->find(part), std::string::npos) << part << ": " << *added.convertedFromBase;
    }
    // Every quarter already there is kept exactly, and the edition moves on.
    EXPECT_TRUE(std::equal(before.entries.begin(), before.entries.end(), confirmed.series.entries.begin()));
    EXPECT_EQ(confirmed.series.entries.size(), before.entries.size() + 1);
    EXPECT_EQ(confirmed.series.dataVersion, 2);

    // Without it, the table's publication date stands in, marked unconfirmed, and reads back so.
    const auto guessed = SeriesImport::importCPI(before, table("g1-to-2026-06.csv"));
    // This fallback day is one day later than the release day given in the confirmed import above.
    EXPECT_EQ(guessed.added.front().publishedOn, day(2026, 7, 30));
    EXPECT_TRUE(guessed.added.front().publishedOnUnconfirmed);
    // The JSON round trip with the full-date rule must keep both the day and the unconfirmed flag,
    // because equality compares the whole store.
    const auto reread = json::decode<CPIIndexStore>(json::encode(guessed.series), json::DateRule::fullDate);
    EXPECT_EQ(reread, guessed.series);

    // The shipped series already holds the quarter: nothing to add.
    EXPECT_TRUE(SeriesImport::importCPI(shippedCPI(), table("g1-to-2026-06.csv")).added.empty());
}

TEST(RBATableImport, F1ReproducesTheShippedCashRateYears) {
    const LegacyInterestRateProvider shipped = shippedRates();
    LegacyInterestRateProvider before = shipped;
    // Removes every year from 2023 on, so the F1 fixture must rebuild exactly those years.
    std::erase_if(before.entries, [](const RBACashRateEntry& e) { return e.year >= 2023; });

    const auto imported = SeriesImport::importCashRate(before, table("f1-2022-11-to-2026-02.csv"));

    // The rebuilt table equals the shipped one entry for entry, with four years added and a single
    // edition bump.
    EXPECT_EQ(imported.table.entries, shipped.entries);
    EXPECT_EQ(imported.added.size(), 4u);
    EXPECT_EQ(imported.table.dataVersion, shipped.dataVersion + 1);
    // 1 January 2027 is beyond the table: the shipped table gains nothing.
    EXPECT_TRUE(SeriesImport::importCashRate(shipped, table("f1-2022-11-to-2026-02.csv")).added.empty());
}

// The target's changes since 2003, each on the day it took effect: every shipped year, its
// rate and the day its decision was published, comes out of the table by the announcement rule.
TEST(RBATableImport, TheAnnouncementRuleHoldsForEveryShippedYear) {
    const LegacyInterestRateProvider shipped = shippedRates();
    // Starting from an empty table at dataVersion 0, every shipped year must come from the changes
    // table alone.
    const auto imported = SeriesImport::importCashRate(LegacyInterestRateProvider{0, {}},
                                                       table("f1-cash-rate-target-changes-2003-2026.csv"));
    // Each shipped year is looked up among the added entries rather than matched by position, so
    // extra years in the import do not fail the test.
    for (const auto& expected : shipped.entries) {
        SCOPED_TRACE(expected.year);
        const auto found = std::find_if(imported.added.begin(), imported.added.end(),
                                        [&](const RBACashRateEntry& e) { return e.year == expected.year; });
        ASSERT_NE(found, imported.added.end());
        EXPECT_EQ(*found, expected);
    }
}

TEST(RBATableImport, DecisionPublicationDay) {
    struct Case {
        const char* name;
        Instant effective;
        Instant published;
    } const cases[] = {
        {"November 2007: announced the morning it took effect", day(2007, 11, 7), day(2007, 11, 7)},
        {"a Wednesday from December 2007: the Tuesday meeting day", day(2008, 12, 3), day(2008, 12, 2)},
        {"a Monday: the Friday before", day(2024, 3, 4), day(2024, 3, 1)},
        {"an unscheduled Friday cut", day(2020, 3, 20), day(2020, 3, 19)},
    };
    // The trace prints the case name, which states the rule under test, when that case fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SeriesImport::decisionPublishedFor(c.effective), c.published);
    }
}

// Each refusal names the row and column at fault, and leaves the data cache as it was.
TEST(RBATableImport, BadTablesAreRefusedAndNothingIsWritten) {
    const std::string g1 = readWholeFile(tables / "g1-to-2026-06.csv");
    const std::string f1 = readWholeFile(tables / "f1-2022-11-to-2026-02.csv");
    // The message is matched as a substring of the refusal text, so anything after it is not
    // pinned.
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    } const cases[] = {
        {"a bad cell", replaced(g1, "102.31", "1O2.31"),
         "t.csv, row 17, column C (GCPIAG): unreadable number '1O2.31'."},
        {"an unreadable date", replaced(g1, "31/03/2026", "31/13/2026"),
         "t.csv, row 16, column A: unreadable date '31/13/2026'"},
        {"a missing series", replaced(g1, ",GCPIAG,", ",GCPIAGSA,"),
         "t.csv, row 11: neither series GCPIAG (table G1) nor FIRMMCRTD (table F1)"},
        {"a rebased overlap", replaced(g1, "101.70", "146.38"),
         "t.csv, row 16, column C (GCPIAG): 2026-Q1 is 146.38 in the table (210.6947 on the file's base) but "
         "146.383716935760906904843696324 in the file"},
        {"a CPI table older than the file", replaced(g1, "30/06/2026,3.9,102.31,0.6", "30/06/2026,,,"),
         "t.csv, row 16, column C (GCPIAG): the table's newest quarter, 2026-Q1, is older than the file's newest, "
         "2026-Q2."},
        {"a cash-rate table older than the file", f1.substr(0, f1.find("02-Jan-2025")),
         "t.csv, row 30, column B (FIRMMCRTD): the table's newest day, 31 December 2024, is older than the file's "
         "newest year, 2026."},
        {"a cash-rate table that starts after the change it needs",
         f1.substr(0, f1.find("01-Nov-2022")) + "02-Mar-2026,3.85,3.85\n04-Jan-2027,3.85,3.85\n",
         "t.csv, row 12, column B (FIRMMCRTD): the table does not show when the rate in force on 1 January 2027 "
         "(3.85%) was set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh temporary home for each case, so a cache left by one case cannot hide another
        // case's write from the check below.
        testing::TempHome home;
        try {
            DataSources::importTables({{"t.csv", c.bytes}}, DataBundle(shippedBundle), std::nullopt, {});
            // Reached only if nothing was thrown. An exception of any type other than TableRefused
            // escapes and also fails the test.
            ADD_FAILURE() << "imported";
        } catch (const TableRefused& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // A refused import must not even create the cache directory.
        EXPECT_FALSE(fs::exists(DataCachePaths::cacheDirectory()));
    }
}

// The tool end to end: the import writes the next edition into the data cache, where the data
// pack and the status find it; a refused table leaves the files as they were.
TEST(CorvaneDataImport, WritesTheCacheThatTheStatusThenDescribes) {
    testing::TempHome home;
    // The shipped bundle is copied into the temporary home, so replacing its CPI file below leaves
    // the real bundle untouched.
    const fs::path bundle = home.root() / "bundle";
    fs::create_directories(bundle);
    for (const auto& entry : fs::directory_iterator(shippedBundle))
        fs::copy(entry.path(), bundle / entry.path().filename());
    // The copy's CPI file becomes the series without its newest quarter, giving the tool a quarter
    // to add.
    std::ofstream(bundle / "nsw.cpi-quarterly.json", std::ios::trunc) << json::encode(cpiUpToMarch2026(), true);
    const std::string bundleOption = "--bundle=" + bundle.string();

    // Before the import, status reports the copy's newest quarter from the bundle.
    auto r = testing::runCorvane({"data", "status", bundleOption});
    EXPECT_NE(r.out.find("2026-Q1, published 29 April 2026"), std::string::npos) << r.out;

    r = testing::runCorvane({"data", "import", (tables / "g1-to-2026-06.csv").string(),
                             (tables / "f1-2022-11-to-2026-02.csv").string(), bundleOption});
    ASSERT_EQ(r.status, 0) << r.err;
    // No release day is given on the command line, so the added quarter is reported as
    // unconfirmed.
    EXPECT_NE(r.out.find("CPI series: added 2026-Q2, 102.31 in the table (147.3 on the file's base), released 30 July "
                         "2026 (unconfirmed"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Cash-rate table: nothing to add"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Written: " + DataCachePaths::cachedCPIFile().string()), std::string::npos) << r.out;
    // The cash-rate table gains nothing, so its cache file is not written.
    EXPECT_FALSE(fs::exists(DataCachePaths::cachedRBAFile()));

    // Loading with the cache directory now yields edition 2, whose newest value equals the shipped
    // one.
    const auto loaded = CPIIndexStore::cachedOrBundled(DataBundle(bundle), DataCachePaths::cacheDirectory());
    EXPECT_EQ(loaded.dataVersion, 2);
    EXPECT_EQ(loaded.entries.back().value, shippedCPI().entries.back().value);

    r = testing::runCorvane({"data", "status", bundleOption});
    EXPECT_NE(r.out.find("CPI series:        cached copy, dataVersion 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2026-Q2, published 30 July 2026 (release day unconfirmed"), std::string::npos) << r.out;

    // The same table again adds nothing; a damaged one is refused and the cache stays as it is.
    const std::string before = readWholeFile(DataCachePaths::cachedCPIFile());
    // Importing the same table a second time finds nothing new and still exits with status 0.
    r = testing::runCorvane({"data", "import", (tables / "g1-to-2026-06.csv").string(), bundleOption});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Nothing written."), std::string::npos) << r.out;
    const fs::path damaged = home.root() / "damaged.csv";
    // The damaged copy has one number replaced by text; its refusal cites row 12 under the damaged
    // file's own name.
    std::ofstream(damaged) << replaced(readWholeFile(tables / "g1-to-2026-06.csv"), "58.22", "n/a");
    r = testing::runCorvane({"data", "import", damaged.string(), bundleOption});
    // A refused table exits with status 1, and the cached file must still hold the bytes read
    // before.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("damaged.csv, row 12, column C (GCPIAG): unreadable number 'n/a'."), std::string::npos)
        << r.err;
    EXPECT_EQ(readWholeFile(DataCachePaths::cachedCPIFile()), before);

    // This call passes --released 2026-Q2 and no bundle option. It must exit with status 2, which
    // differs from the 1 of a refused table.
    r = testing::runCorvane({"data", "import", (tables / "g1-to-2026-06.csv").string(), "--released", "2026-Q2"});
    EXPECT_EQ(r.status, 2) << r.err;
}

}  // namespace
}  // namespace corvane
