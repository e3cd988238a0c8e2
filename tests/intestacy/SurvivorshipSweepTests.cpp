/*
 * Checks SurvivorshipSweep::apply, which reduces a Survivors record to those who take. When its
 * second argument is true, the 30-day survival rule and the commorientes uncertainty are set
 * aside, but disclaimers still remove people. Predeceased issue lines and aunt/uncle lines stay
 * only while someone in them takes, and are rebuilt with just those takers. The estate facts and
 * the commorientes warnings pass through unchanged.
 */
#include "intestacy/SurvivorshipSweep.hpp"

#include <gtest/gtest.h>

#include "IntestacyTestSupport.hpp"

namespace corvane {
namespace {

using namespace testing;

TEST(SurvivorshipSweep, ThirtyDayRuleAndUncertaintyGiveWayWhenSuspendedButDisclaimersDoNot) {
    Survivors s = family();
    s.spouses = {spouse(1, under30Days), spouse(2, disclaimed), spouse(3)};
    s.issue = {alive(4), alive(5)};
    // Without suspension, spouse 1 (under 30 days) and child 4 (uncertain) drop out; the
    // disclaiming spouse 2 drops out either way.
    s.commorientes.uncertainSurvivors = {pid(4)};

    const auto applied = SurvivorshipSweep::apply(s, false);
    EXPECT_EQ(applied.qualifiedSpouses, (std::vector<SpouseEntry>{spouse(3)}));
    EXPECT_EQ(applied.qualifiedIssue, (std::vector<IssueLine>{alive(5)}));

    const auto suspended = SurvivorshipSweep::apply(s, true);
    EXPECT_EQ(suspended.qualifiedSpouses, (std::vector<SpouseEntry>{spouse(1, under30Days), spouse(3)}));
    EXPECT_EQ(suspended.qualifiedIssue, (std::vector<IssueLine>{alive(4), alive(5)}));
}

TEST(SurvivorshipSweep, KeepsPredeceasedLinesOnlyForTheirTakingDescendants) {
    Survivors s = family();
    s.issue = {
        predeceased(1, {IssueLine::stillborn()}),                      // only a stillborn child: gone
        predeceased(2, {alive(3, ofOther(), under30Days), alive(4)}),  // keeps the grandchild who took
        predeceased(5, {predeceased(6, {alive(7)})}),                  // three generations
        IssueLine::stillborn(),
        posthumous(8),
        alive(9, ofOther(), disclaimed),  // a disclaiming child: nobody takes through the line
    };
    const auto n = SurvivorshipSweep::apply(s, false);
    EXPECT_EQ(n.qualifiedIssue, (std::vector<IssueLine>{predeceased(2, {alive(4)}),
                                                        predeceased(5, {predeceased(6, {alive(7)})}), posthumous(8)}));
}

TEST(SurvivorshipSweep, FiltersParentsGrandparentsAndAuntsAndUncles) {
    Survivors s = family();
    s.parents = {parentSurvival(1, under30Days), parentSurvival(2)};
    // Filtered parents and grandparents become empty slots rather than being removed, so each one
    // keeps its position.
    s.grandparents = {parentSurvival(3), std::nullopt, parentSurvival(4, disclaimed), parentSurvival(5)};
    s.auntsUncles = {
        AuntUncleLine{person(10), true, under30Days, {cousin(11)}},  // an aunt who did not survive: whole line goes
        predeceasedAunt(12, {cousin(13, disclaimed), cousin(14, disclaimed)}),  // no cousin left: gone
        predeceasedAunt(15, {cousin(16, disclaimed), cousin(17)}),
        livingAunt(18),
    };
    const auto n = SurvivorshipSweep::apply(s, false);
    EXPECT_EQ(n.qualifiedParents, (ParentSet{std::nullopt, parentSurvival(2)}));
    EXPECT_EQ(n.qualifiedGrandparents,
              (GrandparentSet{parentSurvival(3), std::nullopt, std::nullopt, parentSurvival(5)}));
    // Aunt 15 keeps only cousin 17; living aunt 18 stays with no cousins.
    EXPECT_EQ(n.qualifiedAuntsUncles, (std::vector<AuntUncleLine>{predeceasedAunt(15, {cousin(17)}), livingAunt(18)}));

    // Suspended: the aunt who did not survive 30 days comes back with her (wrongly listed) cousin.
    const auto suspended = SurvivorshipSweep::apply(s, true);
    // Three lines, because the disclaimers still remove aunt 12's line when the rule is suspended.
    ASSERT_EQ(suspended.qualifiedAuntsUncles.size(), 3u);
    EXPECT_EQ(suspended.qualifiedAuntsUncles[0], (AuntUncleLine{person(10), true, under30Days, {cousin(11)}}));
    EXPECT_TRUE(suspended.qualifiedParents.mother.has_value());
}

TEST(SurvivorshipSweep, CarriesTheFactsAndWarningsOverUnchanged) {
    Survivors s = family("1234.56");
    s.personalEffects = {true, money("100"), std::string("Car")};
    s.interjurisdictionalOffsets = {{"Victoria", money("5"), true}};
    // The repeated 40 is kept; the warnings equal the input list as given.
    s.commorientes.uncertainSurvivors = {pid(40), pid(41), pid(40)};
    s.commorientes.uncertainOrderPairs = {{pid(40), pid(41), std::string("Car accident")}};
    // Siblings go through the same 30-day filter.
    s.siblings = {alive(50, ofOther(), under30Days), alive(51)};
    const auto n = SurvivorshipSweep::apply(s, false);
    EXPECT_EQ(n.originalDeathDate, s.deathDate);
    EXPECT_EQ(n.netIntestateEstate, s.netIntestateEstate);
    EXPECT_EQ(n.personalEffects, s.personalEffects);
    EXPECT_EQ(n.interjurisdictionalOffsets, s.interjurisdictionalOffsets);
    EXPECT_EQ(n.uncertainWarnings, s.commorientes.uncertainSurvivors);
    EXPECT_EQ(n.titlePairWarnings, s.commorientes.uncertainOrderPairs);
    EXPECT_EQ(n.qualifiedSiblings, (std::vector<IssueLine>{alive(51)}));
}

TEST(SurvivorshipSweep, ManyUncertainSurvivorsAreStillFound) {
    Survivors s = family();
    // Sixty uncertain ids; the children 120 and 159 are among them, so only child 7 is left.
    for (int i = 100; i < 160; ++i) s.commorientes.uncertainSurvivors.push_back(pid(i));
    s.issue = {alive(120), alive(7), alive(159)};
    EXPECT_EQ(SurvivorshipSweep::apply(s, false).qualifiedIssue, (std::vector<IssueLine>{alive(7)}));
}

}  // namespace
}  // namespace corvane
