// The real CPI series and cash-rate table that ship with the program.

#include <gtest/gtest.h>

#include <set>

#include "ReferenceDataTestSupport.hpp"
#include "intestacy/IntestacyDataPack.hpp"

namespace corvane {
namespace {

using testing::at;
using testing::day;
using testing::dec;

// Checks the CPI series and cash-rate table that ship with the program, and the legacy and
// interest figures worked out from them. The suite builds one pack from the shipped bundle while
// an empty data home is in force, so cachedOrBundled has no cached copy to prefer. Every test
// reads that shared pack through pack(). The first test ties the loaded pack to the bundle-only
// pack, so the later tests check the shipped figures themselves. Those tests cover series order,
// rate-table continuity, legacies for real death dates, recorded snapshots and lookup failures.
class ShippedData : public ::testing::Test {
protected:
    // Runs once before the first test. The ScopedDataHome lives only for this block, so the cache
    // directory is looked up and the pack is built while it is in effect.
    static void SetUpTestSuite() {
        const testing::ScopedDataHome emptyCache;
        pack_ = new IntestacyDataPack(
            IntestacyDataPack::cachedOrBundled(testing::shippedBundle(), DataCachePaths::cacheDirectory()));
    }
    // Runs once after the last test. Nulling the pointer leaves pack_ as it was before
    // SetUpTestSuite, so a repeated suite run starts clean.
    static void TearDownTestSuite() {
        delete pack_;
        pack_ = nullptr;
    }
    // Dereferences with no check, so it is valid only between SetUpTestSuite and
    // TearDownTestSuite.
    static const IntestacyDataPack& pack() { return *pack_; }

private:
    // Owned by the fixture: created in SetUpTestSuite and deleted in TearDownTestSuite. Being
    // inline, it needs no definition outside the class.
    static inline IntestacyDataPack* pack_ = nullptr;
};

TEST_F(ShippedData, LoadsAndEqualsTheShippedOnlyPack) {
    // Equality with the bundle-only pack shows that nothing from a cache took the place of the
    // shipped data.
    EXPECT_EQ(pack(), IntestacyDataPack::bundled(testing::shippedBundle()));
    EXPECT_GE(pack().cpiStore.dataVersion, 1);
    EXPECT_EQ(pack().cpiStore.referenceBase, (CPIReferenceBase{"2011-12", dec("100")}));
    EXPECT_TRUE(pack().cpiStore.substitutions.empty());
    // convertedFromBase is copied from the entry itself, so this comparison checks only the
    // quarter, value and release day.
    EXPECT_EQ(pack().cpiStore.entries.front(), (CPIIndexEntry{"2005-Q4", dec("83.8"), day(2006, 1, 25),
                                                              pack().cpiStore.entries.front().convertedFromBase}));
}

// Guards against a slip when the series is extended: quarters unique, in order, each released
// after its quarter ended and after the one before.
TEST_F(ShippedData, CPISeriesIsConsistent) {
    std::set<std::string> quarters;
    const CPIIndexEntry* previous = nullptr;
    for (const auto& e : pack().cpiStore.entries) {
        SCOPED_TRACE(e.quarter);
        EXPECT_TRUE(quarters.insert(e.quarter).second);
        // Quarters must read exactly like "2023-Q1". ASSERT returns from the whole test, so
        // entries after a malformed one go unchecked.
        ASSERT_EQ(e.quarter.size(), 7u);
        const int year = std::stoi(e.quarter.substr(0, 4));
        // The digit after the "Q", at index 6: "2023-Q1" gives 1.
        const int q = e.quarter[6] - '0';
        ASSERT_TRUE(q >= 1 && q <= 4);
        // The first day of the next quarter: 2023-Q1 gives day(2023, 4, 1), and 2005-Q4 rolls over
        // to day(2006, 1, 1). The release must come strictly after it.
        const Instant quarterEnd = q == 4 ? day(year + 1, 1, 1) : day(year, static_cast<unsigned>(q * 3 + 1), 1);
        EXPECT_GT(e.publishedOn, quarterEnd);
        EXPECT_GT(e.value.signum(), 0);
        if (previous != nullptr) {
            // Strictly later, so two quarters released on the same day also fail.
            EXPECT_GT(e.publishedOn, previous->publishedOn);
        }
        previous = &e;
    }
    EXPECT_FALSE(quarters.count("2006-Q4")) << "left out: its release day is not confirmed";
}

// Years must run without gaps from the first entry. Each interest rate must be the cash rate plus
// 2.00, and each rate must be published before its year begins.
TEST_F(ShippedData, RateTableIsConsistent) {
    int expectedYear = pack().interestProvider.entries.front().year;
    for (const auto& e : pack().interestProvider.entries) {
        SCOPED_TRACE(e.year);
        EXPECT_EQ(e.year, expectedYear++);
        // For example 4.35 + 2.00 = 6.35 for 2024.
        EXPECT_EQ(e.interestRatePct, e.cashRatePctBeforeJan1 + dec("2.00"));
        EXPECT_LT(e.rbaPublicationDate, day(e.year, 1, 1));
    }
}

// The quarter used is the latest one released on or before the death. A death on a release day
// already takes the new quarter, and a death the day before still takes the old one. Midnight at
// +10:00 is 14:00 UTC on the previous day. The last case falls in the gap left by the omitted
// 2006-Q4 quarter.
TEST_F(ShippedData, StatutoryLegacyForRealDeaths) {
    struct Case {
        const char* name;
        Instant death;
        const char* quarter;
        const char* amount;
    } const cases[] = {
        {"death on 2023-06-15 (Sydney): March 2023 quarter", at("2023-06-15T00:00:00+10:00"), "2023-Q1", "553818.62"},
        {"death on 2023-07-26, day of the June 2023 release", at("2023-07-26T12:00:00+10:00"), "2023-Q2", "558412.89"},
        {"death in June 2010: March 2010 quarter on the 2011-12 base", day(2010, 6, 1), "2010-Q1", "397613.37"},
        {"death in 2024 after the April release", day(2024, 6, 15), "2024-Q1", "573866.35"},
        // The derived figures reproduce the legacy on the September 2025 base: 350000 x 100.32 / 58.22.
        {"death in February 2026: December 2025 quarter", day(2026, 2, 15), "2025-Q4", "603091.72"},
        // 350000 x 101.70 / 58.22.
        {"death in May 2026: March 2026 quarter", day(2026, 5, 15), "2026-Q1", "611387.84"},
        {"death on the day before the June 2026 release", day(2026, 7, 28), "2026-Q1", "611387.84"},
        // 350000 x 102.31 / 58.22, from the day of the release.
        {"death on the day of the June 2026 release", day(2026, 7, 29), "2026-Q2", "615054.96"},
        {"death in December 2026: still the June 2026 quarter", day(2026, 12, 1), "2026-Q2", "615054.96"},
        {"the base quarter itself", day(2006, 2, 1), "2005-Q4", "350000.00"},
        // 2006-Q4 is left out: February 2007 falls back to the September 2006 quarter (86.7).
        {"in the gap of the unconfirmed 2006-Q4 release", day(2007, 2, 1), "2006-Q3", "362112.17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = pack().legacyCalculator.legacy(c.death);
        EXPECT_EQ(result.scheduleSnapshot.cpiQuarter, c.quarter);
        EXPECT_EQ(result.amount, Money{dec(c.amount)});
        // Even deaths whose figures come from the September 2025 base record the base in the
        // 2011-12 wording.
        EXPECT_EQ(result.scheduleSnapshot.cpiBaseQuarter, "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)");
    }
}

// The snapshot holds the quarter, its index value, the base description and the release day, with
// both optional fields empty for a 2023 death.
TEST_F(ShippedData, SnapshotOfA2023Death) {
    const auto result = pack().legacyCalculator.legacy(at("2023-06-15T00:00:00+10:00"));
    EXPECT_EQ(result.scheduleSnapshot,
              (CPIScheduleSnapshot{"2023-Q1", dec("132.6"), "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)",
                                   day(2023, 4, 26), std::nullopt, std::nullopt}));
    const auto converted = pack().legacyCalculator.legacy(day(2026, 2, 15));
    ASSERT_TRUE(converted.scheduleSnapshot.cpiBaseConversionApplied);
    // For a 2026 death a conversion note is recorded, and it must mention 100.32, the December
    // 2025 figure used in the derived cases above.
    EXPECT_NE(converted.scheduleSnapshot.cpiBaseConversionApplied->find("100.32"), std::string::npos);
}

// The first release in the series is 2006-01-25, so a death one day earlier has no figure to use.
TEST_F(ShippedData, NoLegacyBeforeTheFirstRelease) {
    EXPECT_THROW(pack().legacyCalculator.legacy(day(2006, 1, 24)), StatutoryLegacyError);
}

TEST_F(ShippedData, InterestRates) {
    struct Case {
        int year;
        const char* cash;
        const char* interest;
    } const cases[] = {
        {2011, "4.75", "6.75"}, {2021, "0.10", "2.10"}, {2023, "3.10", "5.10"},
        {2024, "4.35", "6.35"}, {2025, "4.35", "6.35"}, {2026, "3.60", "5.60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const auto& entry = pack().interestProvider.entryForInterestYear(c.year);
        EXPECT_EQ(entry.cashRatePct(), dec(c.cash));
        EXPECT_EQ(entry.interestRatePct, dec(c.interest));
    }
    // toString keeps two places here: "6.35".
    EXPECT_EQ(pack().interestProvider.entryForInterestYear(2024).interestRatePct.toString(), "6.35");
    // The 2024 rate was published in November 2023, before its year began, as
    // RateTableIsConsistent requires.
    EXPECT_EQ(pack().interestProvider.entryForInterestYear(2024).rbaPublicationDate, day(2023, 11, 7));
    // 2005 lies before the first year in the table.
    EXPECT_THROW(pack().interestProvider.entryForInterestYear(2005), InterestRateLookupError);
}

}  // namespace
}  // namespace corvane
