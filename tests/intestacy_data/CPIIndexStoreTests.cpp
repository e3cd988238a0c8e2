// Which CPI figure was the latest published at a date, and when a ministerial direction ends
// the lookup.

#include <gtest/gtest.h>

#include "ReferenceDataTestSupport.hpp"
#include "intestacy/CPIIndexStore.hpp"

namespace corvane {
namespace {

using testing::at;
using testing::day;
using testing::dec;

// Builds an entry with no convertedFromBase note. The value goes through dec, so text that does
// not parse throws before the store is built.
CPIIndexEntry entry(const char* quarter, const char* value, Instant publishedOn) {
    return {quarter, dec(value), publishedOn, std::nullopt};
}

// Deliberately out of chronological order, with two figures released on the same day.
CPIIndexStore store(std::vector<CPISubstitution> substitutions = {}) {
    // Data version 1 with the reference base 2011-12 at 100.0. The entries are kept in file order,
    // so index 0 is 2024-Q1 and index 1 is 2005-Q4. Later tests rely on those two positions.
    return {1,
            {"2011-12", dec("100.0")},
            {
                entry("2024-Q1", "137.4", day(2024, 4, 24)),
                entry("2005-Q4", "83.8", day(2006, 1, 25)),
                entry("2023-Q4", "136.1", day(2024, 1, 31)),
                entry("2024-Q2 first", "138.8", day(2024, 7, 31)),
                entry("2024-Q2 second", "999.9", day(2024, 7, 31)),
            },
            std::move(substitutions)};
}

// Each case is traced against the release dates. For example, 2024-04-23 falls before the
// 2024-04-24 release, so the latest earlier figure is 2023-Q4 (published 2024-01-31). Sydney
// midnight (+10:00) is 14:00 UTC on the 23rd, so it also gets 2023-Q4.
TEST(CPILookup, PicksTheLatestFigurePublishedOnOrBeforeTheInstant) {
    struct Case {
        const char* name;
        Instant date;
        const char* quarter;
    } const cases[] = {
        {"the day before the April release", day(2024, 4, 23), "2023-Q4"},
        {"midnight UTC of the release day counts", day(2024, 4, 24), "2024-Q1"},
        {"later on the release day", at("2024-04-24T13:00:00Z"), "2024-Q1"},
        {"Sydney midnight of the release day is the day before in UTC", at("2024-04-24T00:00:00+10:00"), "2023-Q4"},
        {"one millisecond before the release", at("2024-04-23T23:59:59.999Z"), "2023-Q4"},
        {"the first figure on its own release day", day(2006, 1, 25), "2005-Q4"},
        {"between releases, whatever the file order", day(2020, 6, 1), "2005-Q4"},
        {"two figures released the same day: the first in the file", day(2024, 8, 1), "2024-Q2 first"},
        {"far in the future", day(3000, 1, 1), "2024-Q2 first"},
    };
    // One store is shared by every case, because the lookup only reads it.
    const auto s = store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the quarter text is compared. The 999.9 "second" figure shares its release day with
        // "first", so it can never be returned: a tie goes to the earlier entry in the file.
        EXPECT_EQ(s.entry(c.date).quarter, c.quarter);
    }
}

TEST(CPILookup, ReturnsTheStoredEntryItself) {
    const auto s = store();
    // Comparing addresses shows that the lookup hands back a reference into entries, not a copy.
    // On 2024-05-01 the answer is 2024-Q1, which sits at index 0.
    EXPECT_EQ(&s.entry(day(2024, 5, 1)), &s.entries[0]);
}

TEST(CPILookup, BeforeTheFirstPublicationThrowsWithTheDateAsked) {
    const auto s = store();
    // One second before midnight UTC of 2006-01-25, the earliest release in the store.
    const Instant date = at("2006-01-24T23:59:59Z");
    try {
        s.entry(date);
        FAIL() << "found an entry";
    } catch (const CPILookupError& e) {
        EXPECT_EQ(e.errorCase(), CPILookupError::Case::noPublicationBefore);
        EXPECT_EQ(e.date(), date);
    }
    // A store with no entries and no substitutions throws for any date, however late.
    const CPIIndexStore empty{0, {"2011-12", dec("100")}, {}, {}};
    EXPECT_THROW(empty.entry(day(2024, 1, 1)), CPILookupError);
}

// When a substitution is in force at the death, the lookup throws ministerSubstitutionInForce
// instead of returning a figure. The error carries the text of the last in-force substitution in
// file order. The "early" case is before the first release (2006-01-25), yet it expects the
// substitution error rather than noPublicationBefore.
TEST(CPILookup, MinisterialSubstitutions) {
    struct Case {
        const char* name;
        std::vector<CPISubstitution> substitutions;
        Instant death;
        const char* direction;  // nullptr: the CPI figure is used
    } const cases[] = {
        {"two in force: the later in the file",
         {{"first", day(2020, 1, 1)}, {"second", day(2021, 1, 1)}},
         day(2024, 5, 1),
         "second"},
        {"file order, not date order, decides",
         {{"newer", day(2023, 1, 1)}, {"older", day(2019, 1, 1)}},
         day(2024, 5, 1),
         "older"},
        {"effective after the death: ignored", {{"later", day(2024, 5, 2)}}, day(2024, 5, 1), nullptr},
        {"effective on the instant of death", {{"same day", day(2024, 5, 1)}}, day(2024, 5, 1), "same day"},
        {"one in force, one not yet",
         {{"in force", day(2020, 1, 1)}, {"not yet", day(2030, 1, 1)}},
         day(2024, 5, 1),
         "in force"},
        {"in force even before any figure", {{"early", day(2000, 1, 1)}}, day(2005, 1, 1), "early"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is rebuilt for each case so that only that case's substitutions apply.
        const auto s = store(c.substitutions);
        if (c.direction == nullptr) {
            // With no substitution in force, 2024-05-01 resolves as in the plain lookup test, to
            // 2024-Q1.
            EXPECT_EQ(s.entry(c.death).quarter, "2024-Q1");
            continue;
        }
        try {
            s.entry(c.death);
            // ADD_FAILURE rather than FAIL, so the remaining cases still run after one failure.
            ADD_FAILURE() << "no substitution";
        } catch (const CPILookupError& e) {
            EXPECT_EQ(e.errorCase(), CPILookupError::Case::ministerSubstitutionInForce);
            EXPECT_EQ(e.directionText(), c.direction);
        }
    }
}

// Two stores built from the same data must compare equal and give the same std::hash.
TEST(CPIIndexStoreValue, EqualStoresHashAlike) {
    const auto a = store();
    auto b = store();
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<CPIIndexStore>{}(a), std::hash<CPIIndexStore>{}(b));
    // Equality compares decimals by number: 83.80 against 83.8 still compares equal.
    b.entries[1].value = dec("83.80");  // the same number
    EXPECT_EQ(a, b);
    // The optional note counts in equality, so setting it on one side makes the stores differ.
    b.entries[1].convertedFromBase = "note";
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace corvane
