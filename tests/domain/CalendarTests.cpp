/*
 * Tests the Sydney time zone's mapping between instants and civil days across both daylight and
 * standard time, its long date text and year addition, and parseCivilDate on the day forms it
 * accepts and refuses. Expected instants are built as UTC midnight plus hours, so a Sydney
 * midnight appears as the previous UTC day plus 13 hours under daylight time (UTC+11) or plus 14
 * hours under standard time (UTC+10).
 */
#include <gtest/gtest.h>

#include "domain/Calendar.hpp"
#include "domain/CivilDateText.hpp"

namespace corvane {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

TEST(SydneyCalendar, DaysStartAtLocalMidnightThroughDaylightSaving) {
    const TimeZone& sydney = TimeZone::sydney();
    // 2025-03-01 10:30 Sydney (daylight time, UTC+11) is 2025-02-28 23:30 UTC.
    const Instant instant = instantFromUTCDate(2025, 2, 28) + hours(23) + minutes(30);
    EXPECT_EQ(sydney.civilDate(instant), (CivilDate{2025, 3, 1}));
    // The start of that Sydney day is local midnight, which under UTC+11 is 13:00 UTC on the
    // previous UTC day.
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
    // 14:00 UTC is already the next day in Sydney, so the long date follows the Sydney day rather
    // than the UTC day.
    EXPECT_EQ(sydney.longDate(instantFromUTCDate(2025, 2, 28) + hours(14)), "1 March 2025");
    const TimeZone utc = TimeZone::named("UTC");
    EXPECT_EQ(utc.addingYears(instantFromUTCDate(2023, 6, 15), 1), instantFromUTCDate(2024, 6, 15));
    // A year added to a leap day lands on the last day of February when the target year has no
    // leap day.
    EXPECT_EQ(utc.addingYears(instantFromUTCDate(2024, 2, 29), 1), instantFromUTCDate(2025, 2, 28));
    // An unknown zone name throws rather than falling back to some other zone.
    EXPECT_THROW(TimeZone::named("Mars/Olympus_Mons"), std::runtime_error);
}

// A picked or typed day is the start of that day in Sydney, whatever the offset of the season.
TEST(SydneyCalendar, TheStartOfAGivenDay) {
    const TimeZone& sydney = TimeZone::sydney();
    EXPECT_EQ(sydney.startOfDay(CivilDate{2023, 6, 15}), instantFromUTCDate(2023, 6, 14) + hours(14));
    EXPECT_EQ(sydney.startOfDay(CivilDate{2025, 1, 10}), instantFromUTCDate(2025, 1, 9) + hours(13));
    EXPECT_EQ(sydney.startOfDay(CivilDate{2025, 10, 5}), instantFromUTCDate(2025, 10, 4) + hours(14));
    // Taking the start of a day and converting it back gives the same civil day.
    EXPECT_EQ(sydney.civilDate(sydney.startOfDay(CivilDate{2009, 3, 1})), (CivilDate{2009, 3, 1}));
}

TEST(TypedDay, TheFormsAPractitionerTypes) {
    struct Row {
        const char* text;
        std::optional<CivilDate> day;
    };
    // Accepted forms seen here are day-first slash dates with one- or two-digit day and month, a
    // day with an English month name or abbreviation in any letter case with an optional dot, and
    // ISO dates with two-digit fields. Each accepted row must also be a real calendar day.
    const Row rows[] = {
        {"15/06/2023", CivilDate{2023, 6, 15}},
        {"5/6/2023", CivilDate{2023, 6, 5}},
        {" 15/06/2023 ", CivilDate{2023, 6, 15}},
        {"15 Jun 2023", CivilDate{2023, 6, 15}},
        {"15 june 2023", CivilDate{2023, 6, 15}},
        {"1 SEPT 2009", CivilDate{2009, 9, 1}},
        {"15 Jun. 2023", CivilDate{2023, 6, 15}},
        {"2023-06-15", CivilDate{2023, 6, 15}},
        {"29/02/2024", CivilDate{2024, 2, 29}},
        // Not a day of the calendar.
        {"29/02/2023", std::nullopt},
        {"31/06/2023", std::nullopt},
        {"15/13/2023", std::nullopt},
        {"0/06/2023", std::nullopt},
        {"2023-02-30", std::nullopt},
        // Not one of the forms: month first, a two-digit year, a missing or extra part.
        {"06/15/2023", std::nullopt},
        {"15/06/23", std::nullopt},
        {"15/06", std::nullopt},
        {"15/06/20230", std::nullopt},
        {"115/06/2023", std::nullopt},
        {"2023-6-15", std::nullopt},
        {"15 Juno 2023", std::nullopt},
        {"15 Ju 2023", std::nullopt},
        {"15Jun2023", std::nullopt},
        {"15-06-2023", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        // The quotes in the message make leading and trailing spaces visible.
        EXPECT_EQ(parseCivilDate(row.text), row.day) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace corvane
