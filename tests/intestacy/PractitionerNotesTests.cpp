/*
 * Checks two explanations that sit alongside the intestacy engine: the spouse-share breakdown from
 * explainSpouseShare and the warning sentences from distributionWarnings. The breakdown tests run
 * IntestacyEngine::distribute on the same survivors, data pack, valuation instant and Sydney zone,
 * so the breakdown and the distribution must agree to the cent. The warning tests compare whole
 * English sentences, so any change to a warning's wording must be made here too. Every case uses
 * the shared test data pack and the fixed 'now' instant.
 */
#include <gtest/gtest.h>

#include "IntestacyTestSupport.hpp"
#include "intestacy/DistributionWarnings.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"

namespace corvane {
namespace {

using namespace testing;

// A fixed clock for the engine's 'now' argument, kept apart from the valuation date each case
// passes as asOf, so that no result depends on the real time.
const Instant now = at("2025-06-30T09:15:00Z");

// The breakdown explains exactly the amount the engine gives the spouse (or the spouses' pool),
// and its lines add up to it, whatever mix of effects, offsets and interest there is.
TEST(SpouseShareBreakdown, AddsUpToTheSpousesAmountInTheDistribution) {
    // Each case says whether the breakdown must carry legacy interest at its valuation date and
    // whether the estate covers the legacy; 'covers' picks which of the two sum checks below
    // applies.
    struct Case {
        const char* name;
        Survivors survivors;
        Instant asOf;
        bool interest;
        bool covers;
    };
    Survivors plain = family("1000000");
    plain.spouses = {spouse(1)};
    // A child of another parent sits beside a child of the spouse; with only a shared child no
    // breakdown is produced, as the absence test shows.
    plain.issue = {alive(2, ofOther()), alive(3, ofSpouse(1))};
    Survivors effectsAndOffsets = plain;
    effectsAndOffsets.personalEffects = {true, money("12345.67"), std::nullopt};
    // Two offsets, one flagged true; the breakdown's legacy must come out as the indexed legacy
    // less whatever offsets total it reports.
    effectsAndOffsets.interjurisdictionalOffsets = {{"Victoria", money("1000"), false},
                                                    {"Tasmania", money("2000"), true}};
    Survivors small = plain;
    // 400,000 is below the 500,000 indexed legacy, so the spouse takes the whole estate and
    // nothing is left as residue.
    small.netIntestateEstate = money("400000");
    Survivors twoSpouses = family("2000000.01");
    twoSpouses.spouses = {spouse(1), spouse(4, ok, SpouseKind::deFacto)};
    // Two spouses with the s 125(2) confirmation set; the breakdown's total is compared with their
    // entitlements added together, so a pool split into unequal cents still matches.
    twoSpouses.multipleSpousePreconditionsMet = true;
    twoSpouses.issue = {alive(2, ofOther())};
    // Only the first case values before the first anniversary, so it alone expects no interest;
    // every other case values at 2025-06-30.
    const Case cases[] = {
        {"before the first anniversary", plain, at("2024-01-01"), false, true},
        {"with interest from the anniversary", plain, at("2025-06-30"), true, true},
        {"effects set aside and an offset deducted", effectsAndOffsets, at("2025-06-30"), true, true},
        {"an estate below the legacy", small, at("2025-06-30"), true, false},
        {"two spouses sharing the pool", twoSpouses, at("2025-06-30"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = explainSpouseShare(c.survivors, testDataPack(), c.asOf, sydney());
        ASSERT_TRUE(b.has_value());
        const auto result = IntestacyEngine{}.distribute(c.survivors, testDataPack(), c.asOf, now, sydney());
        const Distribution* d = result.computedDistribution();
        ASSERT_NE(d, nullptr);
        Decimal spouses;
        // Entitlements are read by index, so this relies on the spouses' entitlements coming first
        // in the distribution and in the same order as survivors.spouses.
        for (std::size_t i = 0; i < c.survivors.spouses.size(); ++i) spouses += d->entitlements[i].amount.amount;
        EXPECT_EQ(b->total.amount, spouses);
        EXPECT_EQ(b->spouseCount, c.survivors.spouses.size());
        EXPECT_EQ(b->baseLegacy, money("350000"));
        EXPECT_EQ(b->indexedLegacy, money("500000"));  // 350,000 x 100 / 70
        // The CPI snapshot must be the one the legacy calculator picks for the death date, not for
        // the valuation date.
        EXPECT_EQ(b->cpi, testDataPack().legacyCalculator.legacy(c.survivors.deathDate).scheduleSnapshot);
        // With a single 1,000 offset: 500,000 - 1,000 = 499,000, the principal the interest test
        // below uses.
        EXPECT_EQ(b->legacy.amount, b->indexedLegacy.amount - b->interjurisdictionalOffsets.amount);
        EXPECT_EQ(b->interest.has_value(), c.interest);
        EXPECT_EQ(b->estateCoversLegacy, c.covers);
        const Decimal interest = b->interest ? b->interest->amount.amount : Decimal{};
        // When the estate covers the legacy, effects + legacy + interest + spouse half make up the
        // spouse's total, and the same three with the residue make up the whole net estate.
        if (c.covers) {
            EXPECT_EQ(b->personalEffects.amount + b->legacy.amount + interest + b->spouseHalf.amount, b->total.amount);
            EXPECT_EQ(b->personalEffects.amount + b->legacy.amount + interest + b->residue.amount,
                      c.survivors.netIntestateEstate.amount);
        } else {
            // Otherwise the spouse takes the estate as it stands, for example 400,000 under a
            // 500,000 legacy, and the residue is zero.
            EXPECT_EQ(b->total, c.survivors.netIntestateEstate);
            EXPECT_EQ(b->residue, Money{});
        }
    }
}

TEST(SpouseShareBreakdown, NamesTheInterestRatePeriodAndAmount) {
    Survivors s = family("1000000");
    s.spouses = {spouse(1)};
    s.issue = {alive(2, ofOther())};
    s.interjurisdictionalOffsets = {{"Victoria", money("1000"), false}};
    // The valuation is exactly one year after the interest start, so 'from' and 'to' span a whole
    // year.
    const auto b = explainSpouseShare(s, testDataPack(), at("2025-03-15T00:00:00Z"), sydney());
    ASSERT_TRUE(b && b->interest);
    // Year 2024 is the year the interest period begins, not the year of the valuation; a full year
    // is 499,000 x 6.35% = 31,686.50, and x 365/365.25 that gives 31,664.81.
    EXPECT_EQ(b->interest->year, 2024);
    EXPECT_EQ(b->interest->ratePct, dec("6.35"));
    EXPECT_EQ(b->interest->from, at("2024-03-15T00:00:00Z"));
    EXPECT_EQ(b->interest->to, at("2025-03-15T00:00:00Z"));
    // 499,000 at 6.35% for 365 of 365.25 days.
    EXPECT_EQ(b->interest->amount, money("31664.81"));
}

// Each of the four families below must give no breakdown: only a shared child, no spouse, an
// indigenous distribution order in force, and a 2005 death.
TEST(SpouseShareBreakdown, IsAbsentWhenNoStatutoryLegacyApplies) {
    Survivors shared = family("1000000");
    shared.spouses = {spouse(1)};
    shared.issue = {alive(2, ofSpouse(1))};
    Survivors noSpouse = family("1000000");
    noSpouse.issue = {alive(2, ofOther())};
    Survivors order = family("1000000");
    order.spouses = {spouse(1)};
    order.issue = {alive(2, ofOther())};
    order.indigenousDistribution = IndigenousDistributionStatus::orderInForce;
    Survivors noData = order;
    noData.indigenousDistribution = IndigenousDistributionStatus::none;
    // Removing the order leaves the 2005 death date as the only thing that differs from a family
    // that gets a breakdown.
    noData.deathDate = at("2005-06-01T00:00:00Z");
    for (const Survivors& s : {shared, noSpouse, order, noData}) {
        EXPECT_FALSE(explainSpouseShare(s, testDataPack(), now, sydney()).has_value()) << toJSON(s);
    }
    // The provisional distribution of a pending application is explained like a computed one.
    Survivors pending = order;
    pending.indigenousDistribution = IndigenousDistributionStatus::applicationOrNoticePending;
    // A pending application, unlike an order in force, still yields a breakdown.
    EXPECT_TRUE(explainSpouseShare(pending, testDataPack(), now, sydney()).has_value());
}

TEST(DistributionWarnings, SayWhatTheFiguresDoNotShow) {
    Survivors withLegacy = family("1000000");
    withLegacy.spouses = {spouse(1)};
    withLegacy.issue = {alive(2, ofOther())};
    // Sets the death date, runs the engine at the given valuation date and returns the warnings
    // built from that result and the data pack's CPI store.
    const auto warnings = [](Survivors s, std::string_view death, std::string_view asOf) {
        s.deathDate = at(death);
        const auto result = IntestacyEngine{}.distribute(s, testDataPack(), at(asOf), now, sydney());
        return distributionWarnings(s, result, testDataPack().cpiStore, at(asOf));
    };
    // The test series ends with a figure published on 29 April 2020.
    EXPECT_EQ(warnings(withLegacy, "2020-07-28T00:00:00Z", "2025-06-30"), std::vector<std::string>{});
    // Three months after the 29 April 2020 publication is 29 July, so a death on the 28th gets no
    // warning and one on the 30th gets exactly one.
    const auto late = warnings(withLegacy, "2020-07-30T00:00:00Z", "2025-06-30");
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0],
              "The statutory legacy is indexed by the CPI for 2020-Q1, published 29 April 2020, the latest quarter in "
              "the reference data. The death came more than three months after that publication, so a newer quarter "
              "may have been published before the death and may apply: refresh the reference data or check the ABS "
              "release.");
    // A quarter imported without its ABS release day: the warnings say that the day is unconfirmed.
    CPIIndexStore imported = testDataPack().cpiStore;
    // Only the last entry, the 2020-Q1 quarter the legacy uses, is marked as imported.
    imported.entries.back().publishedOnUnconfirmed = true;
    const auto withImported = [&](std::string_view death) {
        Survivors s = withLegacy;
        s.deathDate = at(death);
        // The engine still runs on the unchanged data pack; only the warnings see the altered
        // store.
        const auto result = IntestacyEngine{}.distribute(s, testDataPack(), at("2025-06-30"), now, sydney());
        return distributionWarnings(s, result, imported, at("2025-06-30"));
    };
    // With the release day unconfirmed, even a death within three months of publication gets a
    // warning.
    EXPECT_EQ(withImported("2020-07-28T00:00:00Z"),
              std::vector<std::string>{
                  "The statutory legacy is indexed by the CPI for 2020-Q1, taken as published 29 April 2020: that is "
                  "the date of the table it was imported from, and the ABS release day is unconfirmed. Check the "
                  "release day: a death before it is indexed by the quarter before."});
    const auto lateImported = withImported("2020-07-30T00:00:00Z");
    ASSERT_EQ(lateImported.size(), 1u);
    // Past three months, only one warning comes back, and its sentence notes that the release day
    // is unconfirmed.
    EXPECT_NE(lateImported[0].find("published 29 April 2020 (release day unconfirmed), the latest quarter"),
              std::string::npos)
        << lateImported[0];

    // No legacy, no CPI warning.
    Survivors children = family("1000000");
    children.issue = {alive(2)};
    EXPECT_EQ(warnings(children, "2024-07-30T00:00:00Z", "2025-06-30"), std::vector<std::string>{});

    // A valuation date a year before the death gives only the mistyped-date warning.
    const auto mistyped = warnings(children, "2024-07-30T00:00:00Z", "2023-07-30");
    EXPECT_EQ(mistyped, std::vector<std::string>{
                            "The valuation date (30 July 2023) is before the date of death (30 July 2024): no legacy "
                            "interest can run, and the valuation date is probably mistyped."});

    // Chapter 4 began on 1 March 2010 in Sydney: a death at 11 pm on 28 February UTC is 1 March there.
    EXPECT_EQ(warnings(children, "2010-02-28T13:00:00Z", "2025-06-30"), std::vector<std::string>{});
    // 12:59 UTC is 23:59 on 28 February in Sydney at UTC+11, one minute before Chapter 4 began, so
    // exactly one warning comes back.
    const auto early = warnings(children, "2010-02-28T12:59:00Z", "2025-06-30");
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0],
              "The death (28 February 2010) was before 1 March 2010, when Chapter 4 of the Succession Act 2006 (NSW) "
              "commenced. The distribution rules in force at that death differ from the Chapter 4 rules applied here.");
}

}  // namespace
}  // namespace corvane
