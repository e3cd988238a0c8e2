#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/BundledScheduleLoader.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "data/FileIO.hpp"
#include "support/TestSupport.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using testing::ScopedEnvironmentVariable;
using testing::TemporaryFolder;

// A bundle holding copies of the shipped schedules, with one file replaced.
class LoaderWithBrokenFile : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"nsw.professional.2025.json", "nsw.filing.2025.json"}) {
            fs::copy_file(fs::path(CORVANE_TEST_BUNDLE_DIR) / name, folder.path() / name,
                          fs::copy_options::overwrite_existing);
        }
    }
    BundledScheduleLoader::LoadError loadError(const char* name) const {
        try {
            FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(DataBundle(folder.path())));
        } catch (const BundledScheduleLoader::LoadError& error) {
            EXPECT_EQ(error.resourceName(), name);
            return error;
        }
        ADD_FAILURE() << "the registry loaded";
        return BundledScheduleLoader::LoadError::fileNotFound("");
    }
    TemporaryFolder folder;
};

TEST(ShippedSchedules, LoadAndPriceTheWorkedEstate) {
    const auto registry =
        FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(DataBundle(CORVANE_TEST_BUNDLE_DIR)));
    ASSERT_EQ(registry.professionalSchedules.size(), 1u);
    ASSERT_EQ(registry.filingSchedules.size(), 1u);
    EXPECT_EQ(registry.professionalSchedules[0].brackets.size(), 7u);
    EXPECT_EQ(registry.filingSchedules[0].effectiveFrom, instantFromUTCDate(2025, 7, 1));
    EXPECT_TRUE(registry.filingSchedules[0].gstExempt);
}

TEST_F(LoaderWithBrokenFile, AMissingFileIsFileNotFoundWithItsName) {
    fs::remove(folder.path() / "nsw.filing.2025.json");
    const auto error = loadError("nsw.filing.2025");
    EXPECT_EQ(error.errorCase(), BundledScheduleLoader::LoadError::Case::fileNotFound);
}

TEST_F(LoaderWithBrokenFile, AMalformedFileIsDecodingFailedWithTheDecoderDescription) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* description;
    };
    const Case cases[] = {
        {"nsw.professional.2025.json", "\"2015-07-01\"", "\"2015-07-01T00:00:00Z\"",
         "effectiveFrom: Expected ISO-8601 full-date, got '2015-07-01T00:00:00Z'"},
        {"nsw.filing.2025.json", "\"921.00\"", "\"921,00\"", "brackets[1].fee: Money: '921,00' is not a valid decimal"},
        {"nsw.filing.2025.json", "\"gstExempt\": true,", "", "No value associated with key \"gstExempt\"."},
        {"nsw.professional.2025.json", "\"unitSize\": \"1000\"", "\"unitSize\": \"0\"",
         "unitSize: The unit size must be above zero."},
        {"nsw.filing.2025.json", "{", "[", nullptr},
    };
    for (const auto& c : cases) {
        SetUp();  // fresh copies
        std::string text = readWholeFile(fs::path(CORVANE_TEST_BUNDLE_DIR) / c.file);
        text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
        folder.write(c.file, text);
        const std::string name = fs::path(c.file).stem().string();
        try {
            BundledScheduleLoader loader{DataBundle(folder.path())};
            if (name == "nsw.filing.2025") {
                loader.loadStepped(name);
            } else {
                loader.loadProgressive(name);
            }
            ADD_FAILURE() << c.file << " loaded";
        } catch (const BundledScheduleLoader::LoadError& error) {
            EXPECT_EQ(error.errorCase(), BundledScheduleLoader::LoadError::Case::decodingFailed);
            EXPECT_EQ(error.resourceName(), name);
            if (c.description != nullptr) {
                EXPECT_EQ(error.description(), c.description);
            }
        }
    }
}

TEST_F(LoaderWithBrokenFile, AScheduleWithoutBracketsIsRefusedAtLoadTime) {
    std::string text = readWholeFile(folder.path() / "nsw.filing.2025.json");
    text = text.substr(0, text.find("\"brackets\"")) + "\"brackets\": []}";
    folder.write("nsw.filing.2025.json", text);
    const auto error = loadError("nsw.filing.2025");
    EXPECT_EQ(error.description(), "brackets: A fee schedule needs at least one bracket.");
}

SteppedSchedule stepped(const char* id, Instant effectiveFrom) {
    SteppedSchedule s;
    s.id = id;
    s.effectiveFrom = effectiveFrom;
    s.brackets = {{Money::zero, std::nullopt, Money::zero}};
    return s;
}

TEST(FeeScheduleRegistry, PicksTheScheduleInForceOnTheSydneyDay) {
    const Instant d1 = instantFromUTCDate(2024, 7, 1);
    const Instant d2 = instantFromUTCDate(2025, 7, 1);
    FeeScheduleRegistry registry;
    registry.filingSchedules = {stepped("later", d2), stepped("earlier", d1), stepped("later-twin", d2)};

    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 + hours(24 * 30)).id, "later");
    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 - hours(24 * 30)).id, "earlier");
    // 00:00 on 1 July 2025 in Sydney is 14:00 on 30 June in UTC: already the schedule's day.
    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 - hours(10)).id, "later");
    EXPECT_EQ(registry.filing(Jurisdiction::nsw, d2 - hours(10) - std::chrono::milliseconds(1)).id, "earlier");

    const Instant dayBefore = d1 - hours(11);
    try {
        registry.filing(Jurisdiction::nsw, dayBefore);
        FAIL();
    } catch (const FeeScheduleRegistry::LookupError& error) {
        EXPECT_EQ(error.date(), dayBefore);
        EXPECT_EQ(error.jurisdiction(), Jurisdiction::nsw);
    }
    EXPECT_THROW(FeeScheduleRegistry{}.professional(Jurisdiction::nsw, d2), FeeScheduleRegistry::LookupError);
}

TEST(DataCachePaths, FollowTheXDGDataHomeAndCreateNothing) {
    TemporaryFolder folder;
    const auto home = folder.path() / "not-yet";
    {
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", home.string());
        EXPECT_EQ(DataCachePaths::cacheDirectory(), home / "CorvaneCalculator" / "data");
        EXPECT_EQ(DataCachePaths::cachedCPIFile(), home / "CorvaneCalculator" / "data" / "nsw.cpi-quarterly.json");
        EXPECT_EQ(DataCachePaths::cachedRBAFile(), home / "CorvaneCalculator" / "data" / "nsw.rba-cash-rate.json");
        EXPECT_FALSE(fs::exists(home));
    }
    {
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnvironmentVariable homeVar("HOME", folder.path().string());
        EXPECT_EQ(DataCachePaths::cacheDirectory(), folder.path() / ".local/share/CorvaneCalculator/data");
    }
}

TEST(AtomicWrite, ReplacesTheFileWholeAndLeavesNothingBehindOnFailure) {
    TemporaryFolder folder;
    const auto target = folder.path() / "out.pdf";
    writeFileAtomically(target, "first");
    writeFileAtomically(target, "second");
    EXPECT_EQ(readWholeFile(target), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
    EXPECT_THROW(writeFileAtomically(folder.path() / "missing" / "out.pdf", "x"), std::system_error);
    EXPECT_THROW(readWholeFile(folder.path() / "nope"), std::system_error);
}

TEST(DataBundle, FindsResourcesAtTheTopLevelOnly) {
    const DataBundle bundle(CORVANE_TEST_BUNDLE_DIR);
    EXPECT_TRUE(bundle.resource("nsw.cpi-quarterly").has_value());
    EXPECT_FALSE(bundle.resource("nsw.cpi-quarterly", "xml").has_value());
    const auto candidates = DataBundle::candidateDirectories();
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].filename(), "CorvaneCore_CorvaneData.bundle");
    EXPECT_EQ(candidates[0].parent_path().filename(), "corvane");
}

}  // namespace
}  // namespace corvane
