// The yearly rate of interest on an unpaid statutory legacy.

#include <gtest/gtest.h>

#include "ReferenceDataTestSupport.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"

namespace corvane {
namespace {

using testing::day;
using testing::dec;

// Rows for 2024 appear twice, and the first row wins: the lookup gives 6.35, not 11.99. The 2026
// row stores 5.7 even though its cash rate is 3.60, and the lookup returns it unchanged. Decimals
// compare by number, so "5.1" matches the stored 5.10.
TEST(LegacyInterestRates, LooksAYearUpAndTheFirstOfDuplicatesWins) {
    const LegacyInterestRateProvider provider{1,
                                              {
                                                  {2023, dec("3.10"), day(2022, 12, 6), dec("5.10")},
                                                  {2024, dec("4.35"), day(2023, 11, 7), dec("6.35")},
                                                  {2024, dec("9.99"), day(2023, 12, 1), dec("11.99")},
                                                  // Used as stored, even when it is not the cash rate plus 2.
                                                  {2026, dec("3.60"), day(2025, 8, 12), dec("5.7")},
                                              }};
    struct Case {
        int year;
        const char* rate;
    } const cases[] = {{2023, "5.1"}, {2024, "6.35"}, {2026, "5.7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(provider.entryForInterestYear(c.year).interestRatePct, dec(c.rate));
    }
    // The duplicate lookup returns a reference to the first 2024 row itself, at index 1.
    EXPECT_EQ(&provider.entryForInterestYear(2024), &provider.entries[1]);

    // 2025 lies in the gap between rows, 2022 comes before the first row, and 0 and -1 are out of
    // range. Each throws noEntryForYear carrying the year that was asked for.
    for (int year : {2025, 2022, 0, -1}) {
        SCOPED_TRACE(year);
        try {
            provider.entryForInterestYear(year);
            ADD_FAILURE() << "found a rate";
        } catch (const InterestRateLookupError& e) {
            EXPECT_EQ(e.errorCase(), InterestRateLookupError::Case::noEntryForYear);
            EXPECT_EQ(e.year(), year);
        }
    }
}

TEST(LegacyInterestRates, AnEmptyTableHasNoYear) {
    // A default-constructed provider has no rows, so any year throws.
    EXPECT_THROW(LegacyInterestRateProvider{}.entryForInterestYear(2024), InterestRateLookupError);
}

}  // namespace
}  // namespace corvane
