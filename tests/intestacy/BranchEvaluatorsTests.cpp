/*
 * Tests for the branch evaluators that split a net estate among survivors. They cover the spouse
 * branch with and without non-shared issue, statutory-legacy interest, parents, grandparents,
 * aunts and uncles with cousins, issue and siblings per stirpes, and bona vacantia to the state.
 * Each test builds Survivors with the support helpers and normalises them through
 * SurvivorshipSweep, so the evaluators see the same input the engine does. Each expected
 * entitlement is checked for its person, its amount, and its one capacity's label and section
 * citation.
 */
#include "intestacy/BranchEvaluators.hpp"

#include <gtest/gtest.h>

#include "IntestacyTestSupport.hpp"
#include "intestacy/SurvivorshipSweep.hpp"

namespace corvane {
namespace {

using namespace testing;

// Every evaluator is called on the result of this sweep, never on raw Survivors.
NormalizedSurvivors normalized(const Survivors& s) {
    return SurvivorshipSweep::apply(s, false);
}

// One expected entitlement. The amount is decimal text, so its scale is compared as value only.
struct Taker {
    int person;
    const char* amount;
    const char* label;  // capacity label
    const char* sectionCite;
};

// Order matters: entitlement i must match taker i. A count mismatch prints the actual entitlements
// as JSON and stops the test. Each entitlement must hold exactly one capacity, for the whole of
// its amount.
void expectEntitlements(const std::vector<Entitlement>& actual, const std::vector<Taker>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << toJSON(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("entitlement " + std::to_string(i));
        const Entitlement& e = actual[i];
        EXPECT_EQ(e.person.id, pid(expected[i].person));
        ASSERT_EQ(e.capacities.size(), 1u);
        EXPECT_EQ(e.amount, money(expected[i].amount));
        EXPECT_EQ(e.capacities[0].amount, e.amount);
        EXPECT_EQ(e.capacities[0].label, expected[i].label);
        EXPECT_EQ(e.capacities[0].sectionCite, expected[i].sectionCite);
    }
}

// The spouse-with-non-shared-issue arithmetic, on a legacy of $500,000 (the test data pack)
// for a death on 15 March 2023 (first anniversary 15 March 2024).
struct SpouseCase {
    const char* name;
    const char* netEstate;
    std::optional<const char*> effects;  // included in the distribution, with this value
    // Each offset's last field marks whether it was renounced; a renounced offset is disregarded.
    std::vector<InterjurisdictionalOffset> offsets;
    // Time of valuation; it decides whether interest on the legacy has begun to run.
    const char* asOf;
    std::vector<Taker> expected;
};

TEST(SpouseBranch, SharesWithNonSharedIssueAsTheWorkedFiguresShow) {
    const char* beforeAnniversary = "2024-01-01T00:00:00Z";
    const SpouseCase cases[] = {
        {"effects, legacy and half the remainder",
         "1000000",
         "20000",
         {},
         beforeAnniversary,
         {{1, "760000", "Surviving spouse", "s 113"}, {2, "240000", "Per stirpes share", "s 127"}}},
        {"an odd remaining cent goes to the spouse's half",
         "1000000.01",
         "20000",
         {},
         beforeAnniversary,
         {{1, "760000.01", "Surviving spouse", "s 113"}, {2, "240000.00", "Per stirpes share", "s 127"}}},
        {"an estate below the legacy goes wholly to the spouse",
         "420000",
         "20000",
         {},
         beforeAnniversary,
         {{1, "420000", "Whole estate", "s 111 / s 112"}}},
        {"an offset above the legacy leaves effects and half the residue",
         "1000000",
         "20000",
         {{"Victoria", money("600000"), false}},
         "2025-06-30T00:00:00Z",
         {{1, "510000", "Surviving spouse", "s 113"}, {2, "490000", "Per stirpes share", "s 127"}}},
        {"a renounced offset reduces nothing",
         "1000000",
         "20000",
         {{"Victoria", money("100000"), true}},
         beforeAnniversary,
         {{1, "760000", "Surviving spouse", "s 113"}, {2, "240000", "Per stirpes share", "s 127"}}},
        {"offsets not renounced are summed off the legacy",
         "1000000",
         std::nullopt,
         {{"Victoria", money("100000"), false}, {"Queensland", money("50000"), false}},
         beforeAnniversary,
         {{1, "675000", "Surviving spouse", "s 113"}, {2, "325000", "Per stirpes share", "s 127"}}},
        {"interest runs from the first anniversary at that year's rate",
         "1000000",
         std::nullopt,
         {},
         "2025-09-13T21:00:00Z",  // 15 March 2024 + 1.5 years of 365.25 days
         {{1, "773812.50", "Surviving spouse", "s 113"}, {2, "226187.50", "Per stirpes share", "s 127"}}},
        // Effects valued above the whole estate: what is set aside is held to the estate, so the
        // spouse takes the estate and nothing more (taken literally the pool would exceed it).
        {"effects above the estate are held to the estate",
         "300000",
         "450000",
         {{"Victoria", money("600000"), false}},
         beforeAnniversary,
         {{1, "300000", "Surviving spouse", "s 113"}, {2, "0", "Per stirpes share", "s 127"}}},
        {"negative effects set nothing aside",
         "1000000",
         "-5000",
         {},
         beforeAnniversary,
         {{1, "750000", "Surviving spouse", "s 113"}, {2, "250000", "Per stirpes share", "s 127"}}},
    };
    const IntestacyDataPack data = testDataPack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Survivors s = family(c.netEstate);
        s.spouses = {spouse(1)};
        s.issue = {alive(2, ofOther())};
        s.interjurisdictionalOffsets = c.offsets;
        // The first field marks the effects as included in the distribution. The missing
        // description is not needed when a value is given.
        if (c.effects) s.personalEffects = {true, money(*c.effects), std::nullopt};
        const auto entitlements = BranchEvaluators::spouseBranch(normalized(s), data, at(c.asOf), sydney());
        expectEntitlements(entitlements, c.expected);
        Decimal sum;
        for (const auto& e : entitlements) sum += e.amount.amount;
        // Whatever the rounding, the entitlements must add up to the estate to the cent.
        EXPECT_EQ(sum, dec(c.netEstate)) << "the entitlements add up to the estate";
    }
}

TEST(SpouseBranch, EffectsOutsideTheDistributionOrWithoutValueSetNothingAside) {
    const IntestacyDataPack data = testDataPack();
    // Effects excluded from the distribution, or included but carrying only a description and no
    // value, leave the same 750,000/250,000 split as no effects at all.
    for (const auto& effects : {PersonalEffectsValuation{false, money("20000"), std::nullopt},
                                PersonalEffectsValuation{true, std::nullopt, std::string("Furniture")}}) {
        Survivors s = family("1000000");
        s.spouses = {spouse(1)};
        s.issue = {alive(2)};
        s.personalEffects = effects;
        expectEntitlements(BranchEvaluators::spouseBranch(normalized(s), data, at("2024-01-01T00:00:00Z"), sydney()),
                           {{1, "750000", "Surviving spouse", "s 113"}, {2, "250000", "Per stirpes share", "s 127"}});
    }
}

TEST(SpouseBranch, TakesAllWhenEveryChildIsTheSpouses) {
    // No legacy is looked up: a death before any CPI publication still computes.
    Survivors s = family("800000");
    s.deathDate = at("1999-01-01T00:00:00Z");
    s.spouses = {spouse(1)};
    // A predeceased child of the spouse, even one with a living descendant, still counts as shared
    // issue.
    s.issue = {alive(2, ofSpouse(1)), predeceased(3, {alive(4)}, ofSpouse(1))};
    const auto entitlements = BranchEvaluators::spouseBranch(normalized(s), testDataPack(), at("2025-01-01"), sydney());
    expectEntitlements(entitlements, {{1, "800000", "Whole estate", "s 111 / s 112"}});
    // The capacity says "Whole estate" while the entitlement and the person are displayed as the
    // surviving spouse, with no notes.
    EXPECT_EQ(entitlements[0].displayLabel, "Surviving spouse");
    EXPECT_EQ(entitlements[0].person.displayName, "Surviving spouse");
    EXPECT_FALSE(entitlements[0].person.notes.has_value());
}

TEST(SpouseBranch, SeveralSpousesShareThePoolEquallyFirstTakingTheDifference) {
    const IntestacyDataPack data = testDataPack();
    Survivors s = family("1000000.01");
    s.spouses = {spouse(1), spouse(2)};
    s.issue = {alive(3, ofSpouse(1)), alive(4, ofOther())};
    // Remaining 500,000.01: spouse half 250,000.01; pool 750,000.01 → 375,000.00 + 375,000.01.
    expectEntitlements(BranchEvaluators::spouseBranch(normalized(s), data, at("2024-01-01T00:00:00Z"), sydney()),
                       {{1, "375000.00", "Surviving spouse", "s 124 + s 125(1)(c)"},
                        {2, "375000.01", "Surviving spouse", "s 124 + s 125(1)(c)"},
                        {3, "125000.00", "Per stirpes share", "s 127"},
                        {4, "125000.00", "Per stirpes share", "s 127"}});

    // Each child belongs to one of the spouses, so no issue is non-shared and the spouses halve
    // the whole estate under different sections.
    s.issue = {alive(3, ofSpouse(2)), alive(4, ofSpouse(1))};
    expectEntitlements(BranchEvaluators::spouseBranch(normalized(s), data, at("2024-01-01T00:00:00Z"), sydney()),
                       {{1, "500000.00", "Whole estate", "s 123 + s 125(1)(c)"},
                        {2, "500000.01", "Whole estate", "s 123 + s 125(1)(c)"}});
}

TEST(SpouseBranch, AChildOfASpouseWhoDoesNotQualifyIsNotShared) {
    Survivors s = family("1000000");
    // Spouse 2 does not qualify, so the child of spouse 2 counts as non-shared issue.
    s.spouses = {spouse(1), spouse(2, under30Days)};
    s.issue = {alive(3, ofSpouse(2))};
    EXPECT_TRUE(BranchEvaluators::hasNonSharedIssue(normalized(s)));
    // Only top-level lines are looked at.
    s.issue = {predeceased(3, {alive(4, ofOther())}, ofSpouse(1))};
    EXPECT_FALSE(BranchEvaluators::hasNonSharedIssue(normalized(s)));
}

TEST(SpouseBranch, FailsWithoutAStatutoryLegacyOrAnInterestRate) {
    const IntestacyDataPack data = testDataPack();
    Survivors s = family("1000000");
    s.spouses = {spouse(1)};
    s.issue = {alive(2)};

    s.deathDate = at("2005-06-01T00:00:00Z");  // before any publication
    // No published figure exists for a 2005 death, so the legacy cannot be found and the branch
    // throws.
    EXPECT_THROW(BranchEvaluators::spouseBranch(normalized(s), data, at("2005-07-01"), sydney()), StatutoryLegacyError);

    // Death in 2022: interest runs in 2023, which the table lacks, once the anniversary passes.
    s.deathDate = at("2022-05-10T00:00:00Z");
    // At the exact anniversary no interest has run yet, so the missing 2023 rate is not needed.
    EXPECT_NO_THROW(BranchEvaluators::spouseBranch(normalized(s), data, at("2023-05-10T00:00:00Z"), sydney()));
    try {
        BranchEvaluators::spouseBranch(normalized(s), data, at("2023-05-10T00:00:01Z"), sydney());
        FAIL() << "expected InterestRateMissing";
    } catch (const InterestRateMissing& e) {
        // The error carries the year whose rate was wanted.
        EXPECT_EQ(e.interestYear(), 2023);
    }
}

struct InterestCase {
    const char* name;
    const char* principal;
    const char* deathDate;
    const char* asOf;
    const char* interest;
};

// Interest runs on principal × rate × elapsed seconds ÷ 31,557,600, from the first anniversary,
// rounded to cents. One second gives about a tenth of a cent, which rounds to 0. The three-year
// case spans 730 days after its anniversary: 100,000 × 2.1% × 730/365.25 is 4,197.125, matching
// one rate across both years.
TEST(LegacyInterest, RunsFromTheFirstAnniversaryOverYearsOf365AndAQuarterDays) {
    const InterestCase cases[] = {
        {"exactly on the anniversary: none", "500000", "2023-03-15T00:00:00Z", "2024-03-15T00:00:00Z", "0"},
        {"before the anniversary: none", "500000", "2023-03-15T00:00:00Z", "2023-12-31T00:00:00Z", "0"},
        {"one and a half years at 6.35", "500000", "2023-03-15T00:00:00Z", "2025-09-13T21:00:00Z", "47625.00"},
        {"one second at 6.35", "500000", "2023-03-15T00:00:00Z", "2024-03-15T00:00:01Z", "0"},
        // 10 days: 864000 / 31557600 as a double, carried exactly; 31750 x that = 869.2676...
        {"ten days at 6.35", "500000", "2023-03-15T00:00:00Z", "2024-03-25T00:00:00Z", "869.27"},
        {"the first year's rate holds for later years", "100000", "2020-06-01T00:00:00Z", "2023-06-01T00:00:00Z",
         "4197.13"},
        {"a zero principal", "0", "2023-03-15T00:00:00Z", "2025-09-13T21:00:00Z", "0"},
    };
    const IntestacyDataPack data = testDataPack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            BranchEvaluators::accruedLegacyInterest(dec(c.principal), at(c.deathDate), at(c.asOf), data, sydney()),
            dec(c.interest));
    }
}

TEST(LegacyInterest, FormsTheAnniversaryInTheGivenCalendar) {
    // 12:30 UTC on 31 December 2022 is 23:30 that day in Sydney: the anniversary falls in 2023,
    // whose rate the table lacks. 13:30 UTC is 00:30 on 1 January 2023 in Sydney (anniversary in
    // 2024, which has a rate) but still 31 December in UTC.
    const IntestacyDataPack data = testDataPack();
    // The anniversary year comes from the death date in the given time zone, not in UTC.
    EXPECT_THROW(BranchEvaluators::accruedLegacyInterest(dec("1000"), at("2022-12-31T12:30:00Z"),
                                                         at("2025-01-01T00:00:00Z"), data, sydney()),
                 InterestRateMissing);
    EXPECT_NO_THROW(BranchEvaluators::accruedLegacyInterest(dec("1000"), at("2022-12-31T13:30:00Z"),
                                                            at("2025-01-01T00:00:00Z"), data, sydney()));
    // The same instant read in UTC still falls on 31 December 2022, so the anniversary year lacks
    // a rate again.
    EXPECT_THROW(BranchEvaluators::accruedLegacyInterest(dec("1000"), at("2022-12-31T13:30:00Z"),
                                                         at("2025-01-01T00:00:00Z"), data, TimeZone::named("UTC")),
                 InterestRateMissing);
}

TEST(ParentsBranch, SplitsEquallyWithTheMotherFirst) {
    Survivors s = family("100.01");
    s.parents = {parentSurvival(1), parentSurvival(2)};
    // 100.01 / 2 = 50.005, rounded half away from zero to 50.01; the mother takes the -0.01.
    const auto both = BranchEvaluators::parentsBranch(normalized(s));
    expectEntitlements(both, {{1, "50.00", "Parent share", "s 128"}, {2, "50.01", "Parent share", "s 128"}});
    // Parent entitlements carry the test's person record unchanged, unlike the issue and sibling
    // lines, which are renamed.
    EXPECT_EQ(both[0].person, person(1));
    EXPECT_EQ(both[0].displayLabel, "Parent");

    // A missing mother leaves the father the whole estate.
    s.parents = {std::nullopt, parentSurvival(2)};
    expectEntitlements(BranchEvaluators::parentsBranch(normalized(s)), {{2, "100.01", "Parent share", "s 128"}});

    // No parents gives no entitlements rather than an error.
    s.parents = {};
    EXPECT_TRUE(BranchEvaluators::parentsBranch(normalized(s)).empty());
}

TEST(GrandparentsBranch, SplitsAmongThosePresentPaternalFirst) {
    Survivors s = family("100");
    s.grandparents.maternalGrandmother = parentSurvival(4);
    s.grandparents.paternalGrandmother = parentSurvival(2);
    s.grandparents.maternalGrandfather = parentSurvival(3);
    // The three are set out of order, yet the output follows paternal grandmother, maternal
    // grandfather, maternal grandmother. The first takes the difference: 100 less twice 33.33 is
    // 33.34.
    const auto entitlements = BranchEvaluators::grandparentsBranch(normalized(s));
    expectEntitlements(entitlements, {{2, "33.34", "Grandparent share", "s 130"},
                                      {3, "33.33", "Grandparent share", "s 130"},
                                      {4, "33.33", "Grandparent share", "s 130"}});
    EXPECT_EQ(entitlements[0].displayLabel, "Grandparent");
    EXPECT_EQ(entitlements[2].person, person(4));
}

TEST(AuntsUnclesBranch, CousinsTakeTheirPredeceasedParentsShare) {
    Survivors s = family("100");
    s.auntsUncles = {livingAunt(1), predeceasedAunt(2, {cousin(3), cousin(4), cousin(5)})};
    // The two lines take 50 each. The predeceased aunt's 50 goes to her three children: each
    // rounded third is 16.67, and the first cousin takes 50 less the other two, 16.66.
    const auto entitlements = BranchEvaluators::auntsUnclesBranch(normalized(s));
    expectEntitlements(entitlements, {{1, "50", "Aunt/Uncle share", "s 131(2)"},
                                      {3, "16.66", "First cousin share", "s 131(3)"},
                                      {4, "16.67", "First cousin share", "s 131(3)"},
                                      {5, "16.67", "First cousin share", "s 131(3)"}});
    EXPECT_EQ(entitlements[0].displayLabel, "Aunt/Uncle");
    EXPECT_EQ(entitlements[1].displayLabel, "First cousin");
    EXPECT_EQ(entitlements[1].person, person(3));
}

TEST(IssueAndSiblingBranches, AllocatePerStirpesWithTheirCitations) {
    Survivors s = family("90");
    s.issue = {alive(1), predeceased(2, {alive(3), alive(4)})};
    s.siblings = {alive(5), alive(6)};
    const auto issue = BranchEvaluators::issueBranch(normalized(s));
    // The living child takes one of two lines, 45. The predeceased child's 45 splits between the
    // grandchildren, 22.50 each.
    expectEntitlements(issue, {{1, "45", "Per stirpes share", "s 127"},
                               {3, "22.50", "Per stirpes share", "s 127"},
                               {4, "22.50", "Per stirpes share", "s 127"}});
    EXPECT_EQ(issue[0].displayLabel, "Issue");
    // Issue are displayed as "Issue" with no notes, whoever the person is.
    EXPECT_EQ(issue[0].person, (Person{pid(1), "Issue", std::nullopt}));

    const auto siblings = BranchEvaluators::siblingsBranch(normalized(s));
    expectEntitlements(siblings, {{5, "45", "Per stirpes share", "s 129"}, {6, "45", "Per stirpes share", "s 129"}});
    EXPECT_EQ(siblings[0].displayLabel, "Sibling line");
    EXPECT_EQ(siblings[0].person.displayName, "Sibling line");

    // The same person under two issue lines: two entitlements here, merged by the engine.
    s.issue = {alive(1), alive(1)};
    // The evaluator does not merge duplicates: person 1 appears twice.
    EXPECT_EQ(BranchEvaluators::issueBranch(normalized(s)).size(), 2u);
}

TEST(BonaVacantia, GivesTheWholeEstateToTheState) {
    const auto entitlements = BranchEvaluators::bonaVacantia(normalized(family("1234.56")));
    ASSERT_EQ(entitlements.size(), 1u);
    // The state is a fixed person id with the name repeated as its display label, and takes one
    // capacity for the whole estate under s 136.
    const Entitlement expected{Person{PersonID::fromString("00000000-0000-0000-0000-000000000001").value(),
                                      "State of New South Wales", std::nullopt},
                               "State of New South Wales",
                               {{"Bona vacantia", money("1234.56"), "s 136"}},
                               money("1234.56")};
    EXPECT_EQ(entitlements[0], expected);
}

}  // namespace
}  // namespace corvane
