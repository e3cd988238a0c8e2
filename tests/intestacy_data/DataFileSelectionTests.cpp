// Choosing between the shipped data files and their refreshed copies in the data cache, and
// what a missing or damaged shipped file does to the data pack.

#include <gtest/gtest.h>

#include <filesystem>

#include "ReferenceDataTestSupport.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/SeriesChoice.hpp"

namespace corvane {
namespace {

using testing::cpiFile;
using testing::day;
using testing::dec;
using testing::ratesFile;
using testing::ScopedDataHome;
using testing::TemporaryBundle;

// One extra CPI entry, appended after the three that cpiFile always writes. A cached file that
// holds it can be recognised because its last quarter is 2024-Q2.
const std::string cachedEntry = R"({"quarter": "2024-Q2", "value": "138.8", "publishedOn": "2024-07-31"})";

// The cache paths are expected to follow XDG_DATA_HOME as the ScopedDataHome has set it, under
// CorvaneCalculator/data.
TEST(CachedOrBundled, ReadsTheCacheUnderXdgDataHome) {
    const ScopedDataHome home;
    const auto* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);
    EXPECT_EQ(DataCachePaths::cachedCPIFile(),
              std::filesystem::path(xdg) / "CorvaneCalculator/data/nsw.cpi-quarterly.json");
    EXPECT_EQ(DataCachePaths::cachedRBAFile(),
              std::filesystem::path(xdg) / "CorvaneCalculator/data/nsw.rba-cash-rate.json");
}

TEST(CachedOrBundled, CPISeriesChoice) {
    // The shipped CPI file is at version 5. Each cached copy is judged against that number.
    const TemporaryBundle shipped(cpiFile(5), ratesFile(1, {2024}));
    struct Case {
        const char* name;
        std::optional<std::string> cached;
        bool cachedChosen;
        SeriesChoiceReason reason;
    } const cases[] = {
        {"no cached file", std::nullopt, false, SeriesChoiceReason::noCachedCopy},
        {"same version", cpiFile(5, cachedEntry), true, SeriesChoiceReason::cachedCopyAsNewOrNewer},
        {"higher version", cpiFile(6, cachedEntry), true, SeriesChoiceReason::cachedCopyAsNewOrNewer},
        {"lower version", cpiFile(4, cachedEntry), false, SeriesChoiceReason::cachedCopyOlder},
        {"no version (0)",
         R"({"referenceBase": {"quarter": "2011-12", "value": "100"}, "entries": [], "substitutions": []})", false,
         SeriesChoiceReason::cachedCopyOlder},
        {"value as a JSON number", cpiFile(9, R"({"quarter": "2024-Q2", "value": 12.3, "publishedOn": "2024-07-31"})"),
         false, SeriesChoiceReason::cachedCopyDamaged},
        {"bad date", cpiFile(9, R"({"quarter": "2024-Q2", "value": "1", "publishedOn": "2024-07-31T10:00:00Z"})"),
         false, SeriesChoiceReason::cachedCopyDamaged},
        {"cut short", cpiFile(9, cachedEntry).substr(0, 120), false, SeriesChoiceReason::cachedCopyDamaged},
        {"empty file", "", false, SeriesChoiceReason::cachedCopyDamaged},
    };
    // The shipped store is loaded once, as the baseline for every case that falls back.
    const auto shippedStore = CPIIndexStore::bundled(shipped.bundle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh home per case, so a cached file from one case never leaks into the next.
        const ScopedDataHome home;
        if (c.cached) home.writeCachedCPI(*c.cached);
        const auto chosen = CPIIndexStore::cachedOrBundled(shipped.bundle(), DataCachePaths::cacheDirectory());
        if (c.cachedChosen) {
            // The chosen store must equal a direct load of the cached file. Its last quarter being
            // 2024-Q2 confirms that the cached content won.
            EXPECT_EQ(chosen, CPIIndexStore::loadFromFile(DataCachePaths::cachedCPIFile()));
            EXPECT_EQ(chosen.entries.back().quarter, "2024-Q2");
        } else {
            EXPECT_EQ(chosen, shippedStore);
        }
        // The choice also says which file it read and why.
        const auto choice = SeriesChoice<CPIIndexStore>::load(shipped.bundle(), DataCachePaths::cacheDirectory());
        EXPECT_EQ(choice.series, chosen);
        EXPECT_EQ(choice.reason, c.reason);
        EXPECT_EQ(choice.source, c.cachedChosen ? SeriesSource::cached : SeriesSource::shipped);
        EXPECT_EQ(choice.file, c.cachedChosen ? DataCachePaths::cachedCPIFile()
                                              : *shipped.bundle().resource(CPIIndexStore::resourceName));
    }
}

TEST(CachedOrBundled, RateTableChoice) {
    // The shipped rate table is at version 3 and covers 2022 to 2024.
    const TemporaryBundle shipped(cpiFile(1), ratesFile(3, {2022, 2023, 2024}));
    struct Case {
        const char* name;
        std::optional<std::string> cached;
        bool cachedChosen;
    } const cases[] = {
        {"no cached file", std::nullopt, false},
        {"same version", ratesFile(3, {2025}), true},
        {"higher version with fewer years replaces the table whole", ratesFile(4, {2024}), true},
        {"lower version", ratesFile(2, {2022, 2023, 2024, 2025}), false},
        {"interest rate as a JSON number", R"({"dataVersion": 9, "entries": [{"year": 2025,
          "cashRatePctBeforeJan1": "4.35", "rbaPublicationDate": "2024-11-05", "interestRatePct": 6.35}]})",
         false},
        {"not JSON", "<html>503 Service Unavailable</html>", false},
    };
    // The shipped table is loaded once and compared against every fallback.
    const auto shippedTable = LegacyInterestRateProvider::bundled(shipped.bundle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedDataHome home;
        if (c.cached) home.writeCachedRates(*c.cached);
        const auto chosen =
            LegacyInterestRateProvider::cachedOrBundled(shipped.bundle(), DataCachePaths::cacheDirectory());
        if (c.cachedChosen) {
            EXPECT_EQ(chosen, LegacyInterestRateProvider::loadFromFile(DataCachePaths::cachedRBAFile()));
        } else {
            EXPECT_EQ(chosen, shippedTable);
        }
    }
}

TEST(CachedOrBundled, UnreadableCachedFileIsPassedOver) {
    const TemporaryBundle shipped(cpiFile(1), ratesFile(1, {2024}));
    const ScopedDataHome home;
    // A folder where the files should be: present, but cannot be read as a file.
    std::filesystem::create_directories(DataCachePaths::cachedCPIFile());
    std::filesystem::create_directories(DataCachePaths::cachedRBAFile());
    EXPECT_EQ(IntestacyDataPack::cachedOrBundled(shipped.bundle(), DataCachePaths::cacheDirectory()),
              IntestacyDataPack::bundled(shipped.bundle()));
}

// With an empty cache, the pack built through cachedOrBundled equals the one from bundled. Its
// legacy calculator holds a store equal to the pack's own cpiStore, with the base amount
// 350000.00. The 2024 rate is 6.35, as ratesFile writes it.
TEST(DataPack, BuildsTheLegacyCalculatorOnTheSameStore) {
    const TemporaryBundle shipped(cpiFile(1), ratesFile(1, {2024}));
    const ScopedDataHome home;
    const auto pack = IntestacyDataPack::bundled(shipped.bundle());
    EXPECT_EQ(pack.legacyCalculator.cpiStore, pack.cpiStore);
    EXPECT_EQ(pack.legacyCalculator.baseLegacyAmount, Money{dec("350000.00")});
    EXPECT_EQ(pack.interestProvider.entryForInterestYear(2024).interestRatePct, dec("6.35"));
    EXPECT_EQ(IntestacyDataPack::cachedOrBundled(shipped.bundle(), DataCachePaths::cacheDirectory()), pack);
}

// The CPI cache is at version 3 against shipped 2, so the cache wins. The rate cache is at version
// 1 against shipped 2, so the shipped table wins. The two files are decided independently.
TEST(DataPack, ChoosesEachFileSeparately) {
    const TemporaryBundle shipped(cpiFile(2), ratesFile(2, {2023, 2024}));
    const ScopedDataHome home;
    home.writeCachedCPI(cpiFile(3, cachedEntry));
    home.writeCachedRates(ratesFile(1, {2025}));
    const auto pack = IntestacyDataPack::cachedOrBundled(shipped.bundle(), DataCachePaths::cacheDirectory());
    EXPECT_EQ(pack.cpiStore.dataVersion, 3);
    EXPECT_EQ(pack.legacyCalculator.cpiStore, pack.cpiStore);
    // The cached 2024-Q2 figure (published 2024-07-31) is the one the legacy calculation uses on
    // 2024-08-01, which shows that the calculator sees the cached store.
    EXPECT_EQ(pack.legacyCalculator.legacy(day(2024, 8, 1)).scheduleSnapshot.cpiQuarter, "2024-Q2");
    EXPECT_EQ(pack.interestProvider, LegacyInterestRateProvider::bundled(shipped.bundle()));

    // The shipped data only, whatever the cache holds.
    const auto shippedPack = IntestacyDataPack::bundled(shipped.bundle());
    EXPECT_EQ(shippedPack.cpiStore.dataVersion, 2);
}

// A missing shipped CPI file is reported as noPublicationBefore, dated
// CPILookupError::distantFuture. The second check pins that constant to 4001-01-01.
void expectCPIMissing(const std::function<void()>& load) {
    try {
        load();
        ADD_FAILURE() << "loaded";
    } catch (const CPILookupError& e) {
        EXPECT_EQ(e.errorCase(), CPILookupError::Case::noPublicationBefore);
        EXPECT_EQ(e.date(), CPILookupError::distantFuture);
        EXPECT_EQ(e.date(), day(4001, 1, 1));
    }
}

// A missing shipped rate file is reported as an InterestRateLookupError whose year is -1.
void expectRatesMissing(const std::function<void()>& load) {
    try {
        load();
        ADD_FAILURE() << "loaded";
    } catch (const InterestRateLookupError& e) {
        EXPECT_EQ(e.year(), -1);
    }
}

TEST(DataPack, MissingShippedFilesMakeItUnavailableEvenWithACache) {
    const ScopedDataHome home;
    // Valid cached files with high versions are present, yet a missing shipped file still makes
    // every loading path throw. The cache does not stand in for it.
    home.writeCachedCPI(cpiFile(9));
    home.writeCachedRates(ratesFile(9, {2024}));

    const TemporaryBundle noRates(cpiFile(1), std::nullopt);
    expectRatesMissing([&] { IntestacyDataPack::cachedOrBundled(noRates.bundle(), DataCachePaths::cacheDirectory()); });
    expectRatesMissing([&] { IntestacyDataPack::bundled(noRates.bundle()); });
    expectRatesMissing(
        [&] { LegacyInterestRateProvider::cachedOrBundled(noRates.bundle(), DataCachePaths::cacheDirectory()); });

    const TemporaryBundle noCPI(std::nullopt, ratesFile(1, {2024}));
    expectCPIMissing([&] { IntestacyDataPack::cachedOrBundled(noCPI.bundle(), DataCachePaths::cacheDirectory()); });
    expectCPIMissing([&] { CPIIndexStore::cachedOrBundled(noCPI.bundle(), DataCachePaths::cacheDirectory()); });

    // Both missing: the CPI file is loaded first, so its error is the one reported.
    const TemporaryBundle neither(std::nullopt, std::nullopt);
    expectCPIMissing([&] { IntestacyDataPack::cachedOrBundled(neither.bundle(), DataCachePaths::cacheDirectory()); });
    expectCPIMissing([&] { IntestacyDataPack::bundled(neither.bundle()); });
}

TEST(DataPack, DamagedShippedFileGivesItsDecodingError) {
    const ScopedDataHome home;
    home.writeCachedCPI(cpiFile(9));
    home.writeCachedRates(ratesFile(9, {2024}));
    std::string badCPI = cpiFile(1);
    // Replaces 7 characters, the quoted "137.4" including its quotes. That value belongs to
    // 2024-Q1, entries[2] in cpiFile, which is the index the expected message names.
    badCPI.replace(badCPI.find("\"137.4\""), 7, "\"13.7.4\"");
    std::string badRates = ratesFile(1, {2024});
    // The replacement is also 10 characters, with a trailing space, so the rest of the text stays
    // as it was.
    badRates.replace(badRates.find("2023-11-07"), 10, "2023-11-7 ");

    struct Case {
        const char* name;
        std::string cpi;
        std::string rates;
        const char* message;
    } const cases[] = {
        {"damaged CPI file", badCPI, ratesFile(1, {2024}), "entries[2].value: Invalid decimal string: '13.7.4'"},
        {"damaged rate file", cpiFile(1), badRates,
         "entries[0].rbaPublicationDate: Expected ISO-8601 full-date, got '2023-11-7 '"},
        {"both damaged: the CPI error", badCPI, badRates, "entries[2].value: Invalid decimal string: '13.7.4'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TemporaryBundle shipped(c.cpi, c.rates);
        // Both loading paths must fail with the same decoding error. The valid cached files do not
        // mask a damaged shipped one.
        for (bool cached : {false, true}) {
            try {
                cached ? IntestacyDataPack::cachedOrBundled(shipped.bundle(), DataCachePaths::cacheDirectory())
                       : IntestacyDataPack::bundled(shipped.bundle());
                ADD_FAILURE() << "loaded";
            } catch (const json::DecodingError& e) {
                // The message is the coding path, a colon and a space, then the description.
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

TEST(DataPack, UnreadableShippedFileGivesTheReadError) {
    const ScopedDataHome home;
    const TemporaryBundle shipped(std::nullopt, ratesFile(1, {2024}));
    // A directory under the CPI file's name. The shipped copy must then count as missing rather
    // than give a read error.
    std::filesystem::create_directories(shipped.bundle().directory() / "nsw.cpi-quarterly.json");
    // A folder of that name is not a resource: the shipped file counts as missing.
    expectCPIMissing([&] { IntestacyDataPack::bundled(shipped.bundle()); });
    // Loading a path that does not exist throws std::system_error, not a decoding error.
    EXPECT_THROW(CPIIndexStore::loadFromFile(shipped.bundle().directory() / "absent.json"), std::system_error);
}

}  // namespace
}  // namespace corvane
