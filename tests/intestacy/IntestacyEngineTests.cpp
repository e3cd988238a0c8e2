/*
 * Exercises the intestacy engine end to end. Each test builds a Survivors record with the support
 * builders, runs it through the local distribute helper at fixed valuation and calculation
 * instants in the Sydney calendar, and checks the takers, amounts, notes and schedule references
 * it returns. The checks also cover the Indigenous interlock's pause and refusal outcomes, the
 * fallback that suspends the 30-day rule, refusals when legacy data is missing, the merging of one
 * person's capacities, and behaviour across process time zones and threads.
 */
#include "intestacy/IntestacyEngine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "IntestacyTestSupport.hpp"
#include "intestacy/BranchEvaluators.hpp"
#include "intestacy/IndigenousInterlock.hpp"

namespace corvane {
namespace {

using namespace testing;
using Note = DistributionNote;

// The test deaths fall on 15 March 2023, so the first anniversary is 15 March 2024 and this
// instant precedes it.
const Instant asOf = at("2024-01-01T00:00:00Z");  // before the first anniversary of the test deaths
const Instant now = at("2025-06-30T09:15:00Z");

// Fixes the valuation instant, the calculation instant and the calendar, so that a test only
// varies the survivors and, when it needs to, the data pack.
DistributionResult distribute(const Survivors& s, const IntestacyDataPack& data = testDataPack()) {
    return IntestacyEngine{}.distribute(s, data, asOf, now, sydney());
}

// Unwraps a computed distribution. On a pause or a refusal it throws with the JSON of the result,
// so the failing test shows what came back instead.
Distribution computed(const DistributionResult& r) {
    const Distribution* d = r.computedDistribution();
    if (d == nullptr) throw std::runtime_error("not computed: " + toJSON(r));
    return *d;
}

TEST(IndigenousInterlock, MapsEachStatusToItsOutcome) {
    EXPECT_EQ(IndigenousInterlock::check(IndigenousDistributionStatus::none), IndigenousInterlock::Outcome::proceed);
    EXPECT_EQ(IndigenousInterlock::check(IndigenousDistributionStatus::applicationOrNoticePending),
              IndigenousInterlock::Outcome::pause);
    EXPECT_EQ(IndigenousInterlock::check(IndigenousDistributionStatus::orderInForce),
              IndigenousInterlock::Outcome::refuse);
}

TEST(IntestacyEngine, AnOrderInForceRefusesWithoutComputing) {
    Survivors s = family();
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofSpouse(1))};
    s.indigenousDistribution = IndigenousDistributionStatus::orderInForce;
    EXPECT_EQ(distribute(s), DistributionResult::refused(RefusalReason::s135CourtOrderControls));
}

// The paused result carries the distribution that the same family yields with no interlock status,
// which is the first pass, as its provisional figure.
TEST(IntestacyEngine, APendingApplicationPausesWithTheFirstPassAsProvisional) {
    Survivors s = family();
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofSpouse(1))};
    const DistributionResult proceeding = distribute(s);
    s.indigenousDistribution = IndigenousDistributionStatus::applicationOrNoticePending;
    EXPECT_EQ(distribute(s),
              DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, computed(proceeding)));

    // The provisional pass applies the 30-day rule and does not fall back.
    Survivors onlyShortSurvivor = family();
    // The mother is the only relative and fails the 30-day rule, so the first pass has no taker.
    // Because the provisional pass does not fall back, the pause carries no distribution.
    onlyShortSurvivor.parents.mother = parentSurvival(3, under30Days);
    onlyShortSurvivor.indigenousDistribution = IndigenousDistributionStatus::applicationOrNoticePending;
    EXPECT_EQ(distribute(onlyShortSurvivor),
              DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, std::nullopt));

    // A refusal in the provisional pass leaves no provisional distribution.
    Survivors noLegacy = family();
    // Both CPI entries in the test pack were published in 2006 or later. A child of another
    // relationship makes the legacy necessary, it cannot be computed for this 2005 death, and the
    // provisional pass refuses.
    noLegacy.deathDate = at("2005-01-01T00:00:00Z");
    noLegacy.spouses = {spouse(1)};
    noLegacy.issue = {alive(2, ofOther())};
    noLegacy.indigenousDistribution = IndigenousDistributionStatus::applicationOrNoticePending;
    EXPECT_EQ(distribute(noLegacy),
              DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, std::nullopt));
}

TEST(IntestacyEngine, NoRelativesSendsTheEstateToTheState) {
    const Survivors s = family("250000");
    const Distribution d = computed(distribute(s));
    ASSERT_EQ(d.entitlements.size(), 1u);
    // The whole estate goes to one fixed person id, with the state waiver note and no citations.
    EXPECT_EQ(d.entitlements[0].person.id.raw.toString(), "00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(d.entitlements[0].amount, money("250000"));
    EXPECT_EQ(d.infoNotes, std::vector<Note>{Note::s137StateWaiverAvailable()});
    EXPECT_EQ(d.scheduleRefs, ScheduleRefs::placeholder(s.deathDate));
    EXPECT_TRUE(d.citations.empty());
    EXPECT_EQ(d.calculatedAt, now);
    EXPECT_EQ(d.deathDate, s.deathDate);
    EXPECT_EQ(d.netIntestateEstate, money("250000"));

    // Relatives who all disclaimed take nothing even with the 30-day rule suspended.
    Survivors allDisclaimed = family("250000");
    // The father's only survival status is disclaimed, so no relative takes and the result is the
    // same state-waiver outcome.
    allDisclaimed.parents.father = parentSurvival(1, disclaimed);
    EXPECT_EQ(computed(distribute(allDisclaimed)).infoNotes, std::vector<Note>{Note::s137StateWaiverAvailable()});
}

TEST(IntestacyEngine, SuspendsTheThirtyDayRuleRatherThanLetTheStateTake) {
    Survivors s = family("1000");
    // In the first pass the father fails the 30-day rule and the uncertain sibling is excluded, so
    // nobody takes. In the second pass parents precede siblings, so the father takes all 1,000 and
    // the s 107(2) note records the fallback.
    s.parents.father = parentSurvival(1, under30Days);
    s.commorientes.uncertainSurvivors = {pid(2)};
    s.siblings = {alive(2)};  // uncertain survival: out of the first pass, in the second
    const Distribution d = computed(distribute(s));
    ASSERT_EQ(d.entitlements.size(), 1u);
    EXPECT_EQ(d.entitlements[0].person, person(1));
    EXPECT_EQ(d.entitlements[0].amount, money("1000"));
    EXPECT_EQ(d.infoNotes, (std::vector<Note>{Note::s140NoHotchpot(), Note::s107_2EstateWouldHavePassedToState()}));
}

TEST(IntestacyEngine, ASpouseWithOnlyTheirOwnChildrenTakesAllWithPlaceholderReferences) {
    Survivors s = family("600000");
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofSpouse(1))};
    // An offset is present, yet the legacy is not needed for shared issue, so no offset note
    // appears and the references stay at placeholders.
    s.interjurisdictionalOffsets = {{"Victoria", money("1000"), false}};
    const Distribution d = computed(distribute(s));
    EXPECT_EQ(d.infoNotes, (std::vector<Note>{Note::s115to121SpousePreferentialAcquisition(),
                                              Note::s138MinorsVestImmediately(), Note::s140NoHotchpot()}));
    EXPECT_EQ(d.scheduleRefs, ScheduleRefs::placeholder(s.deathDate));
    ASSERT_EQ(d.entitlements.size(), 1u);
    EXPECT_EQ(d.entitlements[0].capacities[0].label, "Whole estate");
}

TEST(IntestacyEngine, ASpouseWithAChildOfAnotherRelationshipRecordsTheLegacyAndOffsets) {
    Survivors s = family("1000000");
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofOther())};
    // Only the Victoria entry, whose third field is false, produces a note and a deduction:
    // 500,000 − 1,000 = 499,000. The Tasmania entry has no effect on the figures.
    s.interjurisdictionalOffsets = {{"Victoria", money("1000"), false}, {"Tasmania", money("2000"), true}};
    const Distribution d = computed(distribute(s));
    EXPECT_EQ(d.infoNotes,
              (std::vector<Note>{Note::s115to121SpousePreferentialAcquisition(), Note::s138MinorsVestImmediately(),
                                 Note::s140NoHotchpot(),
                                 Note::s106_3InterjurisdictionalOffsetApplied("Victoria", money("1000"))}));
    // Interest begins in 2024 although the valuation date is before the first anniversary.
    const ScheduleRefs expected{
        "2020-Q1",   dec("100"),       "",   at("2020-04-29"), std::string("Rebased for the test"), std::nullopt,
        dec("4.35"), at("2023-11-07"), 2024, dec("6.35")};
    // The base-quarter text is checked on its own and then blanked, so that the remaining fields
    // can be compared as a whole.
    ScheduleRefs actual = d.scheduleRefs;
    EXPECT_EQ(actual.cpiBaseQuarter, "Dec 2005 (=70, ABS series rebased to 2011-12=100)");
    actual.cpiBaseQuarter = "";
    EXPECT_EQ(actual, expected) << toJSON(d.scheduleRefs);
    // 1,000,000 − 499,000 legacy = 501,000 halved.
    EXPECT_EQ(d.entitlements[0].amount, money("749500"));
    EXPECT_EQ(d.entitlements[1].amount, money("250500"));
}

TEST(IntestacyEngine, AMissingInterestYearLeavesOnlyTheInterestReferencesAtPlaceholders) {
    // Death in 2022: the table has no 2023 rate. Before the first anniversary no interest is
    // needed, so the distribution computes with the CPI figures and zeroed interest fields.
    Survivors s = family("1000000");
    // Valuation on 1 December 2022 precedes the 10 May 2023 anniversary. The interest year would
    // be 2023, which the test pack lacks, and the publication date falls back to the death date.
    s.deathDate = at("2022-05-10T00:00:00Z");
    s.spouses = {spouse(1)};
    s.issue = {alive(2)};
    const Distribution d = computed(IntestacyEngine{}.distribute(s, testDataPack(), at("2022-12-01"), now, sydney()));
    EXPECT_EQ(d.scheduleRefs.cpiQuarter, "2020-Q1");
    EXPECT_EQ(d.scheduleRefs.interestBeginYear, 2023);
    EXPECT_EQ(d.scheduleRefs.rbaCashRatePct, Decimal{});
    EXPECT_EQ(d.scheduleRefs.interestRatePct, Decimal{});
    EXPECT_EQ(d.scheduleRefs.rbaPublicationDate, s.deathDate);

    // After the anniversary the interest cannot be computed: refused.
    EXPECT_EQ(IntestacyEngine{}.distribute(s, testDataPack(), at("2023-06-01"), now, sydney()),
              DistributionResult::refused(RefusalReason::statutoryLegacyDataUnavailable));
}

TEST(IntestacyEngine, RefusesWhenTheLegacyIsNeededButUnavailable) {
    Survivors s = family("1000000");
    // Neither CPI entry in the pack was published by June 2005.
    s.deathDate = at("2005-06-01T00:00:00Z");
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofOther())};
    EXPECT_EQ(distribute(s), DistributionResult::refused(RefusalReason::statutoryLegacyDataUnavailable));

    // Shared issue do not need the legacy.
    s.issue = {alive(2, ofSpouse(1))};
    EXPECT_NE(distribute(s).computedDistribution(), nullptr);

    // A failure only in the suspended pass is the same refusal, without the s 107(2) note.
    s.spouses = {spouse(1, under30Days)};
    s.issue = {alive(2, ofOther(), under30Days)};
    EXPECT_EQ(distribute(s), DistributionResult::refused(RefusalReason::statutoryLegacyDataUnavailable));
}

TEST(IntestacyEngine, NotesFollowTheClassThatTakes) {
    struct NotesCase {
        const char* name;
        std::function<void(Survivors&)> change;
        std::vector<Note> expected;
    };
    // Each case starts from an empty family and applies its change, so it isolates the notes of
    // the single class that takes.
    const NotesCase cases[] = {
        {"two spouses: no preferential acquisition note",
         [](Survivors& s) {
             s.spouses = {spouse(1), spouse(2)};
             // Two spouses are only distributed to when this flag is set.
             s.multipleSpousePreconditionsMet = true;
         },
         {Note::s140NoHotchpot()}},
        {"a spouse with qualifying siblings still gets the minors note",
         [](Survivors& s) {
             s.spouses = {spouse(1)};
             s.siblings = {alive(2)};
         },
         {Note::s115to121SpousePreferentialAcquisition(), Note::s138MinorsVestImmediately(), Note::s140NoHotchpot()}},
        {"issue",
         [](Survivors& s) { s.issue = {alive(2)}; },
         {Note::s138MinorsVestImmediately(), Note::s140NoHotchpot()}},
        {"parents", [](Survivors& s) { s.parents.mother = parentSurvival(3); }, {Note::s140NoHotchpot()}},
        {"siblings",
         [](Survivors& s) { s.siblings = {alive(4)}; },
         {Note::s138MinorsVestImmediately(), Note::s140NoHotchpot()}},
        {"grandparents",
         [](Survivors& s) { s.grandparents.maternalGrandmother = parentSurvival(5); },
         {Note::s140NoHotchpot()}},
        {"aunts and uncles",
         [](Survivors& s) { s.auntsUncles = {predeceasedAunt(6, {cousin(7)})}; },
         {Note::s140NoHotchpot()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Survivors s = family();
        c.change(s);
        EXPECT_EQ(computed(distribute(s)).infoNotes, c.expected);
    }
}

TEST(IntestacyEngine, TakesTheFirstClassInStatutoryOrder) {
    // Every class from parents to aunts and uncles is populated. Clearing each one in turn shows
    // that the next class takes. Adding issue at the end shows that issue outranks the aunt still
    // present.
    Survivors s = family("900");
    s.parents.mother = parentSurvival(3);
    s.siblings = {alive(4)};
    s.grandparents.paternalGrandfather = parentSurvival(5);
    s.auntsUncles = {livingAunt(6)};
    EXPECT_EQ(computed(distribute(s)).entitlements[0].displayLabel, "Parent");
    s.parents = {};
    EXPECT_EQ(computed(distribute(s)).entitlements[0].displayLabel, "Sibling line");
    s.siblings = {};
    EXPECT_EQ(computed(distribute(s)).entitlements[0].displayLabel, "Grandparent");
    s.grandparents = {};
    EXPECT_EQ(computed(distribute(s)).entitlements[0].displayLabel, "Aunt/Uncle");
    s.issue = {alive(7)};
    EXPECT_EQ(computed(distribute(s)).entitlements[0].displayLabel, "Issue");
}

TEST(IntestacyEngine, MergesOnePersonsCapacitiesAtTheirFirstPlace) {
    Survivors s = family("100");
    // Person 1 appears twice among three issue lines. The 100 splits as 33.34, 33.33 and 33.33,
    // with the extra cent going to the first line. Person 1 keeps the first place, holds both
    // capacities and totals 66.67.
    s.issue = {alive(1), alive(2), alive(1)};
    const Distribution d = computed(distribute(s));
    ASSERT_EQ(d.entitlements.size(), 2u);
    const Entitlement& merged = d.entitlements[0];
    EXPECT_EQ(merged.person.id, pid(1));
    EXPECT_EQ(merged.displayLabel, "Issue + Issue");
    ASSERT_EQ(merged.capacities.size(), 2u);
    EXPECT_EQ(merged.capacities[0].label, "Per stirpes share");
    EXPECT_EQ(merged.capacities[0].amount, money("33.34"));
    EXPECT_EQ(merged.capacities[1].amount, money("33.33"));
    EXPECT_EQ(merged.amount, money("66.67"));
    EXPECT_EQ(d.entitlements[1].person.id, pid(2));
}

TEST(IntestacyEngine, CollapseKeepsTheFirstPersonAndSumsEveryCapacity) {
    // Builds an entitlement with one capacity whose amount equals the total and whose label is the
    // display label followed by " share".
    auto e = [](int n, std::string name, std::string label, const char* amount) {
        return Entitlement{
            person(n, std::move(name)), label, {{label + " share", money(amount), "s 1"}}, money(amount)};
    };
    // Enough entries to take the hashed path as well as the scan.
    for (int filler : {0, 40}) {
        SCOPED_TRACE(filler);
        // Person 1 appears three times under different names: 10 + 2.5 + 0.25 = 12.75. The output
        // keeps the first name, "Ann", and joins the labels A, C and D. Bob is passed through
        // unchanged in second place.
        std::vector<Entitlement> input{e(1, "Ann", "A", "10"), e(2, "Bob", "B", "5"), e(1, "Ann Smith", "C", "2.5")};
        for (int i = 0; i < filler; ++i) input.push_back(e(100 + i, "Filler", "F", "1"));
        input.push_back(e(1, "A. Smith", "D", "0.25"));
        const auto out = IntestacyEngine::collapseS132(input);
        ASSERT_EQ(out.size(), 2u + static_cast<std::size_t>(filler));
        EXPECT_EQ(out[0].person, person(1, "Ann"));
        EXPECT_EQ(out[0].displayLabel, "A + C + D");
        EXPECT_EQ(out[0].capacities.size(), 3u);
        EXPECT_EQ(out[0].amount, money("12.75"));
        EXPECT_EQ(out[1], input[1]);
    }
}

TEST(IntestacyEngine, ANieceReachedThroughTwoSiblingLinesTakesBoth) {
    // Two sibling lines reaching the same niece (s 132): one entry holding both shares.
    Survivors s = family("90");
    // The 90 splits into 45 per sibling line. Niece 10 takes 45 from the first line and 22.50 from
    // the second, 67.50 in total, while niece 11 takes 22.50.
    s.siblings = {predeceased(1, {alive(10)}), predeceased(2, {alive(10), alive(11)})};
    const Distribution d = computed(distribute(s));
    ASSERT_EQ(d.entitlements.size(), 2u);
    EXPECT_EQ(d.entitlements[0].amount, money("67.50"));
    EXPECT_EQ(d.entitlements[0].displayLabel, "Sibling line + Sibling line");
    EXPECT_EQ(d.entitlements[1].amount, money("22.50"));
}

TEST(IntestacyEngine, UsesTheProcessCalendarWhenNoneIsGiven) {
    // Death late on 31 December 2022 UTC, already 1 January 2023 in Sydney: the year after the
    // death, from which legacy interest runs, is 2023 in one calendar and 2024 in the other.
    Survivors s = family("1000000");
    s.deathDate = at("2022-12-31T14:00:00Z");
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofOther())};
    const IntestacyDataPack data = testDataPack();
    const Instant early = at("2023-06-01T00:00:00Z");
    // Sets TZ for a single call that omits the calendar argument, then restores the previous
    // value, or unsets it if none was set, so later tests see the original environment.
    const auto inZone = [&](const char* zone) {
        const char* previous = std::getenv("TZ");
        const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("TZ", zone, 1);
        const DistributionResult r = IntestacyEngine{}.distribute(s, data, early, now);
        if (saved) {
            ::setenv("TZ", saved->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        return r;
    };
    // Results from the process calendar must equal those from the matching explicit calendar, and
    // must differ in the interest year because the death falls in different calendar years.
    const DistributionResult inSydney = inZone("Australia/Sydney");
    const DistributionResult inUTC = inZone("UTC");
    EXPECT_EQ(inSydney, IntestacyEngine{}.distribute(s, data, early, now, sydney()));
    EXPECT_EQ(inUTC, IntestacyEngine{}.distribute(s, data, early, now, TimeZone::named("UTC")));
    EXPECT_EQ(computed(inSydney).scheduleRefs.interestBeginYear, 2024);
    EXPECT_EQ(computed(inUTC).scheduleRefs.interestBeginYear, 2023);
}

TEST(IntestacyEngine, GivesTheSameAnswerFromManyThreadsSharingOneCalendar) {
    Survivors s = family("1450000");
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofOther()), predeceased(3, {alive(4), alive(5)}, ofSpouse(1))};
    const IntestacyDataPack data = testDataPack();
    const Instant later = at("2025-06-30T00:00:00Z");
    const DistributionResult expected = IntestacyEngine{}.distribute(s, data, later, now, sydney());
    // A fresh TimeZone object, separate from the one sydney() returns, is shared across all four
    // threads.
    const TimeZone shared = TimeZone::named("Australia/Sydney");  // its calendar is first built under contention
    // Each thread counts into its own slot, so the threads never write to the same counter.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Each of the 4 threads runs 200 distributions and compares each one with the
                // single-threaded result computed beforehand.
                if (IntestacyEngine{}.distribute(s, data, later, now, shared) != expected) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace corvane
