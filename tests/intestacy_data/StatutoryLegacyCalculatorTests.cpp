// The s 106 statutory legacy indexed by the CPI, and the working recorded with it.

#include <gtest/gtest.h>

#include "ReferenceDataTestSupport.hpp"
#include "intestacy/StatutoryLegacyCalculator.hpp"

namespace corvane {
namespace {

using testing::day;
using testing::dec;

// Tests StatutoryLegacyCalculator against small CPI stores built by hand. calculator() builds a
// store with data version 1 and the given reference base. It holds a 2005-Q4 base entry released
// 2006-01-25, a 2024-Q1 entry released 2024-04-24 and no substitutions, over a base amount of
// 350000.00. Most tests ask for a death on 2024-06-15, after the second release, so 2024-Q1 is the
// current quarter. Failure cases copy a working calculator and edit its public store fields before
// calling legacy().
StatutoryLegacyCalculator calculator(const char* baseValue, const char* currentValue,
                                     std::optional<std::string> note = std::nullopt,
                                     CPIReferenceBase referenceBase = {"2011-12", dec("100")}) {
    // The optional note goes on the current entry and comes back as the snapshot's
    // cpiBaseConversionApplied. Without a note that field stays empty.
    CPIIndexStore store{1,
                        referenceBase,
                        {{"2005-Q4", dec(baseValue), day(2006, 1, 25), std::nullopt},
                         {"2024-Q1", dec(currentValue), day(2024, 4, 24), std::move(note)}},
                        {}};
    // The legacy scales this 350000.00 by current over base.
    return {std::move(store), Money{dec("350000.00")}};
}

// The amount is 350000 × current ÷ base, rounded half-up to cents. For example, 350000 × 137.4 ÷
// 83.8 = 573866.348… rounds to 573866.35. With 41.9 ÷ 83.8 = 0.5 the result is exactly 175000.00.
TEST(StatutoryLegacy, IndexesTheBaseAmountAndRoundsToCentsHalfUp) {
    struct Case {
        const char* name;
        const char* base;
        const char* current;
        const char* amount;
    } const cases[] = {
        {"350000 x 137.4 / 82.5 = 582909.0909...", "82.5", "137.4", "582909.09"},
        {"the real March 2024 figure on the 2011-12 base", "83.8", "137.4", "573866.35"},
        {"current equal to base", "83.8", "83.8", "350000.00"},
        // 350000 x 100.003 / 80 = 437513.125 exactly: half a cent rounds up (banker's would give .12).
        {"exact half cent", "80", "100.003", "437513.13"},
        // 350000 x 100.001 / 80 = 437504.375.
        {"exact half cent, odd", "80", "100.001", "437504.38"},
        // The quotient is carried to 38 digits, not cut to cents: 350000 x (1/3) = 116666.666...
        {"ratio not rounded before the product", "300", "100", "116666.67"},
        {"index below the base", "83.8", "41.9", "175000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = calculator(c.base, c.current).legacy(day(2024, 6, 15));
        EXPECT_EQ(result.amount, Money{dec(c.amount)});
    }
}

TEST(StatutoryLegacy, RecordsTheFiguresUsed) {
    // The snapshot records the quarter, its value, the base description, the release day and the
    // entry's conversion note, in that order.
    const auto result = calculator("83.8", "137.4", "converted from the 1989-90 base").legacy(day(2024, 6, 15));
    const CPIScheduleSnapshot expected{"2024-Q1",
                                       dec("137.4"),
                                       "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)",
                                       day(2024, 4, 24),
                                       "converted from the 1989-90 base",
                                       std::nullopt};
    EXPECT_EQ(result.scheduleSnapshot, expected);
    // With no note on the entry, no conversion is recorded.
    EXPECT_FALSE(calculator("83.8", "137.4").legacy(day(2024, 6, 15)).scheduleSnapshot.cpiBaseConversionApplied);
}

// The base value and the reference value are written in their shortest decimal form: 83.80 becomes
// 83.8, 58.220 becomes 58.22, and 100.0 and 100.00 become 100. 100.5 stays as it is.
TEST(StatutoryLegacy, BaseDescriptionUsesPlainDecimalText) {
    struct Case {
        const char* base;
        CPIReferenceBase referenceBase;
        const char* text;
    } const cases[] = {
        {"82.5", {"2011-12", dec("100")}, "Dec 2005 (=82.5, ABS series rebased to 2011-12=100)"},
        {"83.80", {"2011-12", dec("100.0")}, "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)"},
        {"58.220",
         {"Sep 2025 (month)", dec("100.00")},
         "Dec 2005 (=58.22, ABS series rebased to Sep 2025 (month)=100)"},
        {"150.6", {"1989-90", dec("100.5")}, "Dec 2005 (=150.6, ABS series rebased to 1989-90=100.5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = calculator(c.base, "137.4", std::nullopt, c.referenceBase).legacy(day(2024, 6, 15));
        EXPECT_EQ(result.scheduleSnapshot.cpiBaseQuarter, c.text);
    }
}

// Each way the figures can be unusable must raise the cpiUnavailable case, never some other case
// and never an amount. Each broken calculator is a copy of ok with one change.
TEST(StatutoryLegacy, EveryFailureIsCpiUnavailable) {
    const auto ok = calculator("83.8", "137.4");
    auto noBase = ok;
    // Only the 2024-Q1 entry is left.
    noBase.cpiStore.entries.erase(noBase.cpiStore.entries.begin());
    auto baseRelabelled = ok;
    // The base is found by its exact label "2005-Q4", so a relabelled entry counts as missing.
    baseRelabelled.cpiStore.entries[0].quarter = "Dec 2005";
    auto zeroBase = calculator("0", "137.4");
    auto negativeBase = calculator("-83.8", "137.4");
    auto substituted = ok;
    // A substitution in force from before the death is enough to stop the calculation.
    substituted.cpiStore.substitutions.push_back({"Use the other index", day(2024, 1, 1)});

    struct Case {
        const char* name;
        const StatutoryLegacyCalculator& calculator;
        Instant death;
    } const cases[] = {
        {"one day before the first publication", ok, day(2006, 1, 24)},
        {"no 2005-Q4 entry although a later figure exists", noBase, day(2024, 6, 15)},
        {"base labelled otherwise", baseRelabelled, day(2024, 6, 15)},
        {"base value zero", zeroBase, day(2024, 6, 15)},
        {"base value negative", negativeBase, day(2024, 6, 15)},
        {"ministerial substitution in force", substituted, day(2024, 6, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // ADD_FAILURE is reached only if legacy() returns. An exception of any other type
            // escapes the catch, and gtest reports it as a failure.
            c.calculator.legacy(c.death);
            ADD_FAILURE() << "computed a legacy";
        } catch (const StatutoryLegacyError& e) {
            EXPECT_EQ(e.errorCase(), StatutoryLegacyError::Case::cpiUnavailable);
        }
    }
}

// A second 2005-Q4 entry valued 1 is appended. The amount stays 573866.35, so the first one is
// used; the second would give 350000 × 137.4 ÷ 1 = 48090000.00.
TEST(StatutoryLegacy, TheBaseIsTheFirst2005Q4InTheFile) {
    auto calc = calculator("83.8", "137.4");
    calc.cpiStore.entries.push_back({"2005-Q4", dec("1"), day(2006, 1, 26), std::nullopt});
    EXPECT_EQ(calc.legacy(day(2024, 6, 15)).amount, Money{dec("573866.35")});
}

}  // namespace
}  // namespace corvane
