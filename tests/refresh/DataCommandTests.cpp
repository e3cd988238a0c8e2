/*
 * Runs the `data status` and `data refresh` subcommands through the command-line runner and checks
 * their exit status, standard output and standard error. Each test builds a `testing::TempHome`
 * before doing anything else. Cached copies and the stored last-refresh time are then written
 * through `DataCachePaths` and `PreferenceStore` before the command runs. The status tests read
 * the JSON report back per series through `seriesOf` and compare it with the loader's own choice.
 * The refresh tests point the data endpoint variable at a local `TestServer` that answers each
 * path with a prepared status and body.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempHome.hpp"
#include "TestServer.hpp"
#include "data/DataBundle.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "support/CliRunner.hpp"

namespace corvane {
namespace {

using testing::CliOutcome;

// Shorthand that lets each test read like a command line; `input` is what the program gets on
// standard input and defaults to nothing.
CliOutcome corvane(const std::vector<std::string>& args, const std::string& input = "") {
    return testing::runCorvane(args, input);
}

// The shipped bundle directory comes from `CORVANE_TEST_BUNDLE_DIR`; `bundleOption` passes it as a
// single `--bundle=` argument.
const std::filesystem::path shippedBundle = CORVANE_TEST_BUNDLE_DIR;
const std::string bundleOption = "--bundle=" + shippedBundle.string();

// The shipped file with another edition number.
std::string shippedWithVersion(const char* resource, std::int64_t version) {
    // Finds the first `"dataVersion": ` (with exactly one space) and replaces everything up to the
    // next comma with the new number, so `"dataVersion": 2,` with version 4 becomes
    // `"dataVersion": 4,`. The shipped file must spell the key this way and follow it with a
    // comma.
    std::string text = readWholeFile(shippedBundle / (std::string(resource) + ".json"));
    const std::string key = "\"dataVersion\": ";
    const auto at = text.find(key);
    if (at == std::string::npos) throw std::runtime_error("the shipped file has no dataVersion");
    const auto end = text.find(',', at);
    return text.replace(at, end - at, key + std::to_string(version));
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the text byte for byte, with no newline translation, so later comparisons
    // against `readWholeFile` match exactly.
    std::ofstream(file, std::ios::binary) << text;
}

// The three things a test checks for one series of the status report; `dataVersion` stays -1 when
// the report leaves it out.
struct SeriesView {
    std::string inUse;
    std::int64_t dataVersion = -1;
    bool cachedError = false;
};

// Parses the whole status output on each call and reads the series object under `key`.
// `cachedError` is true when that series' `"cached"` object carries an `"error"` member.
SeriesView seriesOf(const std::string& statusJSON, std::string_view key) {
    const auto document = json::Document::parse(statusJSON);
    const json::Node root(document.root(), nullptr, json::DateRule::iso8601);
    return root.object().withField(key, [](const json::Node& series) {
        const auto o = series.object();
        SeriesView view;
        view.inUse = o.field<std::string>("inUse");
        view.dataVersion = o.optionalField<std::int64_t>("dataVersion").value_or(-1);
        view.cachedError = o.withField("cached", [](const json::Node& c) { return c.object().has("error"); });
        return view;
    });
}

TEST(CorvaneDataStatus, ReportsTheFileTheDataPackWouldLoad) {
    struct Row {
        const char* name;
        std::optional<std::string> cachedCPI;
        std::string inUse;
        std::int64_t version;
        bool damaged;
    };
    // An older cached edition loses to the shipped one. A cached file that does not parse also
    // falls back to shipped, and the report flags its error.
    const Row rows[] = {
        // The shipped CPI series is edition 2 (the June 2026 quarter).
        {"no cached copy", std::nullopt, "shipped", 2, false},
        {"cached at the shipped edition", shippedWithVersion("nsw.cpi-quarterly", 2), "cached", 2, false},
        {"cached newer", shippedWithVersion("nsw.cpi-quarterly", 4), "cached", 4, false},
        {"cached older", shippedWithVersion("nsw.cpi-quarterly", 1), "shipped", 2, false},
        {"cached damaged", R"({"dataVersion": 9, "entries": [)", "shipped", 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::TempHome home;
        // Rows without a cached copy leave the cache directory untouched, so only the shipped file
        // is available.
        if (row.cachedCPI) writeText(DataCachePaths::cachedCPIFile(), *row.cachedCPI);

        const auto r = corvane({"data", "status", "--json", bundleOption});

        ASSERT_EQ(r.status, 0) << r.err;
        const SeriesView cpi = seriesOf(r.out, "cpi");
        EXPECT_EQ(cpi.inUse, row.inUse);
        EXPECT_EQ(cpi.dataVersion, row.version);
        EXPECT_EQ(cpi.cachedError, row.damaged);
        // The same answer as the loader itself.
        EXPECT_EQ(
            CPIIndexStore::cachedOrBundled(DataBundle(shippedBundle), DataCachePaths::cacheDirectory()).dataVersion,
            row.version);
        // No row caches the cash-rate table, so that series reports the shipped copy every time.
        EXPECT_EQ(seriesOf(r.out, "rba").inUse, "shipped");
    }
}

TEST(CorvaneDataStatus, NamesTheCacheDirectoryAndTheLastRefresh) {
    testing::TempHome home;
    auto r = corvane({"data", "status", bundleOption});
    ASSERT_EQ(r.status, 0) << r.err;
    // Labels in the text report are padded to 19 columns: "Cache directory:" plus three spaces,
    // and "Last refresh:" plus six.
    EXPECT_NE(r.out.find("Cache directory:   " + DataCachePaths::cacheDirectory().string()), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Last refresh:      never"), std::string::npos) << r.out;

    // Stores the last-refresh time directly, as a refresh would. The next refresh is then allowed
    // 7 days later: 2025-03-01 gives 2025-03-08.
    PreferenceStore::standard().setInstant(DataRefreshService::lastRefreshKey, instantFromUTCDate(2025, 3, 1));
    r = corvane({"data", "status", "--json", bundleOption});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("lastRefreshAt": "2025-03-01T00:00:00Z")"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("nextRefreshFrom": "2025-03-08T00:00:00Z")"), std::string::npos) << r.out;
}

// How current each file is: the last CPI quarter and interest year of the copies in use, and the
// fee schedules with their yearly revision.
TEST(CorvaneDataStatus, SaysHowCurrentEachFileIs) {
    testing::TempHome home;
    // The text with each wrapped value joined back onto one line.
    const auto flat = [](const std::string& text) {
        const std::string wrap = "\n                   ";
        std::string out;
        for (std::size_t from = 0;;) {
            const auto at = text.find(wrap, from);
            out.append(text, from, at == std::string::npos ? std::string::npos : at - from);
            if (at == std::string::npos) return out;
            out += ' ';
            from = at + wrap.size();
        }
    };
    auto r = corvane({"data", "status", bundleOption});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"  latest:          2026-Q2, published 29 July 2026; a death more than three months later may need a "
          "newer quarter\n",
          "  latest:          2026 (cash rate 3.6%, interest 5.6%); interest beginning in a later year cannot be "
          "computed\n",
          "Professional fees: in force from 1 July 2015\n",
          "Filing fees:       in force from 1 July 2025; the Court "}) {
        EXPECT_NE(flat(r.out).find(line), std::string::npos) << line << "\n" << r.out;
    }
    // A refreshed copy with a newer quarter is the one described.
    std::string newer = shippedWithVersion("nsw.cpi-quarterly", 3);
    // The last `}` before the last `]` closes the final entry of the array. The new Q3 entry is
    // inserted right after it, and edition 3 makes this copy newer than the shipped edition 2.
    const auto last = newer.rfind('}', newer.rfind(']'));
    newer.insert(last + 1, R"(, {"quarter": "2026-Q3", "value": "148.9", "publishedOn": "2026-10-28"})");
    writeText(DataCachePaths::cachedCPIFile(), newer);
    r = corvane({"data", "status", bundleOption});
    EXPECT_NE(flat(r.out).find("  latest:          2026-Q3, published 28 October 2026;"), std::string::npos) << r.out;
}

TEST(CorvaneDataStatus, FailsWhenAShippedFileIsMissing) {
    testing::TempHome home;
    const auto bundle = home.root() / "bundle";
    std::filesystem::create_directories(bundle);
    // The bundle holds only the CPI file, so the shipped cash-rate table is missing.
    std::filesystem::copy_file(shippedBundle / "nsw.cpi-quarterly.json", bundle / "nsw.cpi-quarterly.json");
    // A newer cached cash-rate table is present but must not replace a missing shipped file.
    writeText(DataCachePaths::cachedRBAFile(), shippedWithVersion("nsw.rba-cash-rate", 3));

    // The separate `--bundle <dir>` spelling is used here, beside the `--bundle=` form elsewhere.
    const auto r = corvane({"data", "status", "--json", "--bundle", bundle.string()});

    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(seriesOf(r.out, "rba").inUse, "unavailable");  // a cached copy does not stand in
    EXPECT_NE(r.err.find("Cash-rate table"), std::string::npos) << r.err;
}

TEST(CorvaneDataRefresh, FetchesANewerSeriesAndKeepsItAgainstADamagedOne) {
    testing::TempHome home;
    testing::TestServer server;
    // Sends the program's data requests to the local server rather than the real endpoint.
    home.set(std::string(DataEndpoint::environmentVariable), server.base());
    const std::string cpiPath(DataEndpoint::cpiPath);
    const std::string rbaPath(DataEndpoint::rbaPath);
    const std::string newer = shippedWithVersion("nsw.cpi-quarterly", 2);
    // With no cached copy yet, edition 2 is stored even though it equals the shipped edition.
    server.serve(cpiPath, 200, newer);
    server.serve(rbaPath, 500, "");

    auto r = corvane({"data", "refresh", "--force"});
    EXPECT_EQ(r.status, 1);  // the cash-rate table could not be fetched
    EXPECT_NE(r.out.find("CPI series:        updated to dataVersion 2"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Cash-rate table not refreshed"), std::string::npos) << r.err;
    EXPECT_EQ(readWholeFile(DataCachePaths::cachedCPIFile()), newer);

    r = corvane({"data", "status", "--json", bundleOption});
    EXPECT_EQ(seriesOf(r.out, "cpi").inUse, "cached");
    EXPECT_EQ(seriesOf(r.out, "cpi").dataVersion, 2);
    // The status says what the last refresh did, beside its time.
    EXPECT_NE(r.out.find(R"("lastRefreshOutcome": "CPI series updated to dataVersion 2; Cash-rate table unchanged: )"
                         R"(the server answered HTTP 500.")"),
              std::string::npos)
        << r.out;

    // Edition 3 with a value the loaders refuse (a JSON number): the good copy stays.
    std::string damaged = shippedWithVersion("nsw.cpi-quarterly", 3);
    // Turns the first entry's string value into a bare number: the opening quote becomes the digit
    // 1 and the closing quote is erased. For example, `"value": "148.9"` would become `"value":
    // 1148.9`.
    const auto firstValue = damaged.find("\"value\": \"");
    damaged.replace(firstValue, std::string("\"value\": \"").size(), "\"value\": 1");
    // After the replace, position `firstValue + 9` holds the inserted 1, so the next quote found
    // is the string's closing quote.
    damaged.erase(damaged.find('"', firstValue + 9), 1);
    // Confirms the loader itself refuses this text before checking that the refresh keeps the good
    // copy.
    ASSERT_THROW(json::decode<CPIIndexStore>(damaged, json::DateRule::fullDate), json::DecodingError);
    server.serve(cpiPath, 200, damaged);
    server.serve(rbaPath, 200, shippedWithVersion("nsw.rba-cash-rate", 1));

    r = corvane({"data", "refresh", "--force"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("CPI series:        unchanged"), std::string::npos) << r.out;
    EXPECT_EQ(readWholeFile(DataCachePaths::cachedCPIFile()), newer);

    // Within the interval and not forced: nothing is fetched.
    const int hits = server.totalHits();
    r = corvane({"data", "refresh"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Not refreshed"), std::string::npos) << r.out;
    EXPECT_EQ(server.totalHits(), hits);
}

TEST(CorvaneDataRefresh, RefusesAnEndpointThatIsNotSecure) {
    testing::TempHome home;
    // A plain `http` endpoint is refused before anything is fetched or any cache directory is
    // created.
    home.set(std::string(DataEndpoint::environmentVariable), "http://data.corvane.example");
    const auto r = corvane({"data", "refresh", "--force"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("CORVANE_DATA_ENDPOINT"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(DataCachePaths::cacheDirectory()));
}

TEST(CorvaneData, RejectsAMissingOrUnknownSubcommand) {
    // Exit status 2 marks a usage error: no subcommand, an unknown one, or an option (`--json`)
    // that `refresh` does not take.
    EXPECT_EQ(corvane({"data"}).status, 2);
    EXPECT_EQ(corvane({"data", "update"}).status, 2);
    EXPECT_EQ(corvane({"data", "refresh", "--json"}).status, 2);
}

TEST(CorvaneDataRefresh, RefusesABundleItWouldNotRead) {
    testing::TempHome home;
    // `data refresh` rejects `--bundle` with a usage error, names the help command, and writes
    // nothing.
    const auto r = corvane({"data", "refresh", "--force", bundleOption});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("'--bundle' has no effect on 'data refresh'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("corvane data --help"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(DataCachePaths::cacheDirectory()));
}

}  // namespace
}  // namespace corvane
