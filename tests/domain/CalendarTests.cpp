#include <gtest/gtest.h>

#include "domain/Calendar.hpp"

namespace corvane {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

TEST(SydneyCalendar, DaysStartAtLocalMidnightThroughDaylightSaving) {
    const TimeZone& sydney = TimeZone::sydney();
    // 2025-03-01 10:30 Sydney (daylight time, UTC+11) is 2025-02-28 23:30 UTC.
    const Instant instant = instantFromUTCDate(2025, 2, 28) + hours(23) + minutes(30);
    EXPECT_EQ(sydney.civilDate(instant), (CivilDate{2025, 3, 1}));
    EXPECT_EQ(sydney.startOfDay(instant), instantFromUTCDate(2025, 2, 28) + hours(13));
    // Standard time (UTC+10) in July.
    EXPECT_EQ(sydney.startOfDay(instantFromUTCDate(2025, 7, 1)), instantFromUTCDate(2025, 6, 30) + hours(14));
    // The day daylight saving starts (5 October 2025) still begins at midnight.
    EXPECT_EQ(sydney.startOfDay(instantFromUTCDate(2025, 10, 5) + hours(5)),
              instantFromUTCDate(2025, 10, 4) + hours(14));
}

TEST(SydneyCalendar, LongDatesAndYearArithmetic) {
    const TimeZone& sydney = TimeZone::sydney();
    EXPECT_EQ(sydney.longDate(instantFromUTCDate(2025, 3, 1)), "1 March 2025");
    EXPECT_EQ(sydney.longDate(instantFromUTCDate(2025, 2, 28) + hours(14)), "1 March 2025");
    const TimeZone utc = TimeZone::named("UTC");
    EXPECT_EQ(utc.addingYears(instantFromUTCDate(2023, 6, 15), 1), instantFromUTCDate(2024, 6, 15));
    EXPECT_EQ(utc.addingYears(instantFromUTCDate(2024, 2, 29), 1), instantFromUTCDate(2025, 2, 28));
    EXPECT_THROW(TimeZone::named("Mars/Olympus_Mons"), std::runtime_error);
}

}  // namespace
}  // namespace corvane
