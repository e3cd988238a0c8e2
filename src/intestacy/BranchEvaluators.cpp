/*
 * Works out who takes a net intestate estate under each class of Chapter 4 and returns it as
 * one-capacity entitlements. Every evaluator reads only the normalised survivors and splits money
 * through EqualSplit or StirpesAllocator. The spouse path is the only one with several steps:
 * spouseShare builds the figures, and spouseBranchWithLegacy divides them. spouseShare starts from
 * the personal effects, then takes the indexed legacy less offsets, plus interest from
 * legacyInterest, then half of what remains. Whatever is left after the spouse half goes to the
 * issue per stirpes.
 */
#include "intestacy/BranchEvaluators.hpp"

#include <string>
#include <string_view>

#include "intestacy/EqualSplit.hpp"
#include "intestacy/StirpesAllocator.hpp"

namespace corvane {

// The message carries the year, which is also kept so callers can report it without parsing text.
InterestRateMissing::InterestRateMissing(int interestYear)
    : std::runtime_error("No legacy interest rate for " + std::to_string(interestYear)), interestYear_(interestYear) {}

namespace {

using BranchEvaluators::spouseLabel;
// Labels shared by the entitlements built below; the spouse label comes from the header so callers
// can match spouse entries by it.
constexpr std::string_view issueLabel = "Issue";
constexpr std::string_view siblingLabel = "Sibling line";
constexpr std::string_view stateLabel = "State of New South Wales";
constexpr std::string_view perStirpesShare = "Per stirpes share";

// A year of 365.25 days, in seconds.
constexpr double secondsPerLegacyYear = 31'557'600.0;

// Builds an entitlement holding exactly one capacity, whose amount equals the entitlement's own
// amount, so a taker's total and its single capacity always agree.
Entitlement entitlement(Person person, std::string_view displayLabel, std::string_view capacityLabel,
                        const Money& amount, std::string_view sectionCite) {
    Entitlement out{std::move(person), std::string(displayLabel), {}, amount};
    out.capacities.push_back({std::string(capacityLabel), amount, std::string(sectionCite)});
    return out;
}

// A taker known only by id gets a person with a generic name and no notes.
Person genericPerson(const PersonID& id, std::string_view displayName) {
    return Person{id, std::string(displayName), std::nullopt};
}

// Appends to `out` without clearing it, so the spouse branch can put the issue's per-stirpes
// takers after the spouses in one vector. Each taker is known only by id, so it gets the generic
// `label` as both name and display label.
void appendPerStirpes(const Money& amount, const std::vector<IssueLine>& lines, std::string_view sectionCite,
                      std::string_view label, std::vector<Entitlement>& out) {
    const auto allocations = StirpesAllocator::allocate(amount, lines, sectionCite);
    out.reserve(out.size() + allocations.size());
    for (const auto& a : allocations) {
        out.push_back(entitlement(genericPerson(a.personID, label), label, perStirpesShare, a.amount, a.sectionCite));
    }
}

// A line counts as non-shared when its other parent is recorded but is not a qualified spouse.
// That covers an other parent with no surviving-spouse id, and one whose id matches none of
// `spouses`.
bool isNonShared(const IssueLine& line, const std::vector<SpouseEntry>& spouses) {
    const OtherParentRef* other = line.otherParent();
    if (other == nullptr) return false;  // stillborn: the sweep leaves none
    const PersonID* spouseID = other->survivingSpouseID();
    if (spouseID == nullptr) return true;
    for (const auto& spouse : spouses) {
        if (spouse.id == *spouseID) return false;
    }
    return true;
}

}  // namespace

// Built once on first call; the dereference assumes the fixed text always parses as a PersonID.
const PersonID& BranchEvaluators::stateOfNSWPersonID() {
    static const PersonID id = *PersonID::fromString("00000000-0000-0000-0000-000000000001");
    return id;
}

// Only top-level issue lines are checked. One non-shared line is enough to bring in the statutory
// legacy.
bool BranchEvaluators::hasNonSharedIssue(const NormalizedSurvivors& normalized) {
    for (const auto& line : normalized.qualifiedIssue) {
        if (isNonShared(line, normalized.qualifiedSpouses)) return true;
    }
    return false;
}

// Returns nothing for an empty spouse list. The cite depends only on how many spouses share the
// estate.
std::vector<Entitlement> BranchEvaluators::spousesTakeAll(const NormalizedSurvivors& normalized,
                                                          const std::vector<SpouseEntry>& spouses) {
    std::vector<Entitlement> out;
    if (spouses.empty()) return out;
    const std::string_view cite = spouses.size() == 1 ? "s 111 / s 112" : "s 123 + s 125(1)(c)";
    const EqualSplit split = EqualSplit::of(normalized.netIntestateEstate, spouses.size());
    out.reserve(spouses.size());
    for (std::size_t i = 0; i < spouses.size(); ++i) {
        out.push_back(
            entitlement(genericPerson(spouses[i].id, spouseLabel), spouseLabel, "Whole estate", split.share(i), cite));
    }
    return out;
}

// The anniversary is formed in `calendar`, so the same death instant can give a different start,
// and so a different rate year, in another time zone.
std::optional<SpouseShareBreakdown::LegacyInterest> BranchEvaluators::legacyInterest(const Decimal& principal,
                                                                                     Instant deathDate, Instant asOf,
                                                                                     const IntestacyDataPack& data,
                                                                                     const TimeZone& calendar) {
    // If the anniversary cannot be formed, there is no interest rather than an error.
    const std::optional<Instant> start = calendar.addingYears(deathDate, 1);
    if (!start) return std::nullopt;
    // An `asOf` equal to the anniversary accrues nothing and gives no working.
    if (asOf <= *start) return std::nullopt;
    const int year = calendar.civilDate(*start).year;
    Decimal rate;
    try {
        // A failed rate lookup is rethrown as InterestRateMissing carrying the year, so callers
        // see one error type for a missing rate.
        rate = data.interestProvider.entryForInterestYear(year).interestRatePct;
    } catch (const InterestRateLookupError&) {
        throw InterestRateMissing(year);
    }
    // The year count is taken in binary floating point, as a 365.25-day year, and its exact
    // value then carried on in decimal.
    const double seconds = static_cast<double>((asOf - *start).count()) / 1000.0;
    // If the double cannot be turned into a Decimal, the year count falls back to zero and the
    // interest becomes 0.00.
    const Decimal years = Decimal::fromDouble(seconds / secondsPerLegacyYear).value_or(Decimal{});
    const Decimal hundred = Decimal::fromInteger(100);
    // Simple interest: principal × rate% × years, rounded once to cents. Example: 400,000 at 5
    // over 0.5 years gives 400000 × 5 / 100 × 0.5 = 10,000.00.
    return SpouseShareBreakdown::LegacyInterest{
        year, rate, *start, asOf, Money{(principal * rate / hundred * years).rounded(2, RoundingMode::plain)}};
}

// Same as legacyInterest but only the amount; zero whenever the working is absent.
Decimal BranchEvaluators::accruedLegacyInterest(const Decimal& principal, Instant deathDate, Instant asOf,
                                                const IntestacyDataPack& data, const TimeZone& calendar) {
    const auto interest = legacyInterest(principal, deathDate, asOf, data, calendar);
    return interest ? interest->amount.amount : Decimal{};
}

// Example: net 500,000, included effects 20,000, legacy 400,000 with no offsets or interest. The
// residue is 480,000 and the remainder 80,000, so the spouse half is 40,000. The total is 20,000 +
// 400,000 + 40,000 = 460,000, leaving 40,000 for the issue.
std::optional<SpouseShareBreakdown> BranchEvaluators::spouseShare(const NormalizedSurvivors& normalized,
                                                                  const IntestacyDataPack& data, Instant asOf,
                                                                  const TimeZone& calendar) {
    // When every issue line is shared with a qualified spouse there is no legacy, and the caller
    // gives the spouses everything.
    if (!hasNonSharedIssue(normalized)) return std::nullopt;
    const Decimal zero;
    const Decimal& net = normalized.netIntestateEstate.amount;
    SpouseShareBreakdown out;
    out.spouseCount = normalized.qualifiedSpouses.size();

    // The personal effects go to the spouse first when they are part of the property
    // distributed. What is set aside is kept between 0 and the net estate: effects valued above
    // the estate cannot take more than there is.
    Decimal chattels;
    const PersonalEffectsValuation& effects = normalized.personalEffects;
    if (effects.includedInDistribution && effects.estimatedValue) {
        // Both the effects value and the net estate are floored at zero first. A negative estimate
        // or a negative estate therefore sets aside nothing, and a large estimate is capped at the
        // estate.
        chattels = std::min(std::max(effects.estimatedValue->amount, zero), std::max(net, zero));
    }
    out.personalEffects = Money{chattels};
    // The residue cannot go below zero even if the net estate is negative.
    const Decimal residue = std::max(net - chattels, zero);

    // The legacy is indexed to the date of death and may throw StatutoryLegacyError. The base, the
    // CPI snapshot and the indexed amount are kept so the breakdown shows the working.
    const StatutoryLegacyResult legacyResult = data.legacyCalculator.legacy(normalized.originalDeathDate);
    out.baseLegacy = data.legacyCalculator.baseLegacyAmount;
    out.cpi = legacyResult.scheduleSnapshot;
    out.indexedLegacy = legacyResult.amount;

    // s 106(3): amounts received under other jurisdictions' laws, unless renounced.
    Decimal offsets;
    for (const auto& offset : normalized.interjurisdictionalOffsets) {
        if (!offset.renounced) offsets += offset.amountPaid.amount;
    }
    out.interjurisdictionalOffsets = Money{offsets};
    // Offsets can cancel the legacy but never make it negative. Interest is then charged on this
    // reduced amount, not on the indexed figure.
    const Decimal legacy = std::max(legacyResult.amount.amount - offsets, zero);
    out.legacy = Money{legacy};
    out.interest = legacyInterest(legacy, normalized.originalDeathDate, asOf, data, calendar);
    const Decimal legacyWithInterest = legacy + (out.interest ? out.interest->amount.amount : zero);

    // An estate that does not cover the legacy goes wholly to the spouse or spouses.
    if (residue < legacyWithInterest) {
        out.estateCoversLegacy = false;
        out.total = normalized.netIntestateEstate;
        return out;
    }
    // Only the spouse half is rounded. The issue's half is later taken as remaining minus
    // spouseHalf, so the two halves add back to the remainder exactly.
    const Decimal remaining = residue - legacyWithInterest;
    const Decimal spouseHalf = (remaining / Decimal::fromInteger(2)).rounded(2, RoundingMode::plain);
    out.residue = Money{remaining};
    out.spouseHalf = Money{spouseHalf};
    out.total = Money{chattels + legacyWithInterest + spouseHalf};
    return out;
}

// The legacy result is returned whether or not the estate covers it, so a caller records the same
// figures spouseShare used.
BranchEvaluators::SpouseBranchOutcome BranchEvaluators::spouseBranchWithLegacy(const NormalizedSurvivors& normalized,
                                                                               const IntestacyDataPack& data,
                                                                               Instant asOf, const TimeZone& calendar) {
    const std::vector<SpouseEntry>& spouses = normalized.qualifiedSpouses;
    const std::optional<SpouseShareBreakdown> share = spouseShare(normalized, data, asOf, calendar);
    // No legacy applies: the spouses take the whole estate and no legacy result is reported.
    if (!share) return {spousesTakeAll(normalized, spouses), std::nullopt};
    StatutoryLegacyResult legacyResult{share->indexedLegacy, share->cpi};
    // A shortfall still reports the legacy figures, but the spouses take the whole net estate.
    if (!share->estateCoversLegacy) return {spousesTakeAll(normalized, spouses), std::move(legacyResult)};

    // The issue take the rest: the other half of the residue, absorbing the rounding of the halving.
    const Money issueHalf{share->residue.amount - share->spouseHalf.amount};
    // Each spouse gets an equal part of the spouse total from spouseShare, including effects,
    // legacy, interest and half the remainder. The issue are then appended after them.
    std::vector<Entitlement> out;
    out.reserve(spouses.size() + normalized.qualifiedIssue.size());
    const std::string_view cite = spouses.size() == 1 ? "s 113" : "s 124 + s 125(1)(c)";
    const EqualSplit split = EqualSplit::of(share->total, spouses.size());
    for (std::size_t i = 0; i < spouses.size(); ++i) {
        out.push_back(
            entitlement(genericPerson(spouses[i].id, spouseLabel), spouseLabel, spouseLabel, split.share(i), cite));
    }
    appendPerStirpes(issueHalf, normalized.qualifiedIssue, "s 127", issueLabel, out);
    return {std::move(out), std::move(legacyResult)};
}

std::vector<Entitlement> BranchEvaluators::spouseBranch(const NormalizedSurvivors& normalized,
                                                        const IntestacyDataPack& data, Instant asOf,
                                                        const TimeZone& calendar) {
    // Keeps only the entitlements and drops the legacy figures.
    return spouseBranchWithLegacy(normalized, data, asOf, calendar).entitlements;
}

std::vector<Entitlement> BranchEvaluators::spouseBranch(const NormalizedSurvivors& normalized,
                                                        const IntestacyDataPack& data, Instant asOf) {
    return spouseBranch(normalized, data, asOf, TimeZone::local());
}

// The whole net estate goes per stirpes through the issue lines; there is no spouse share here.
std::vector<Entitlement> BranchEvaluators::issueBranch(const NormalizedSurvivors& normalized) {
    std::vector<Entitlement> out;
    appendPerStirpes(normalized.netIntestateEstate, normalized.qualifiedIssue, "s 127", issueLabel, out);
    return out;
}

// Siblings use the same per-stirpes allocator as the issue, with their own lines and cite.
std::vector<Entitlement> BranchEvaluators::siblingsBranch(const NormalizedSurvivors& normalized) {
    std::vector<Entitlement> out;
    appendPerStirpes(normalized.netIntestateEstate, normalized.qualifiedSiblings, "s 129", siblingLabel, out);
    return out;
}

std::vector<Entitlement> BranchEvaluators::parentsBranch(const NormalizedSurvivors& normalized) {
    std::vector<Entitlement> out;
    const ParentSet& parents = normalized.qualifiedParents;
    // Present parents are counted first, so the split is by one or two and an absent parent takes
    // nothing.
    const std::size_t count = (parents.mother ? 1 : 0) + (parents.father ? 1 : 0);
    if (count == 0) return out;
    const EqualSplit split = EqualSplit::of(normalized.netIntestateEstate, count);
    // Mother before father. The share index is the count already pushed, so present parents take
    // shares 0, 1 in that order.
    for (const auto* parent : {&parents.mother, &parents.father}) {
        if (*parent)
            out.push_back(entitlement((*parent)->person, "Parent", "Parent share", split.share(out.size()), "s 128"));
    }
    return out;
}

std::vector<Entitlement> BranchEvaluators::grandparentsBranch(const NormalizedSurvivors& normalized) {
    std::vector<Entitlement> out;
    // The grandparents are counted first, then walked in the slots' fixed order, with each present
    // one taking the next share index.
    const auto slots = normalized.qualifiedGrandparents.orderedSlots();
    std::size_t count = 0;
    for (const auto* slot : slots) count += *slot ? 1 : 0;
    if (count == 0) return out;
    const EqualSplit split = EqualSplit::of(normalized.netIntestateEstate, count);
    out.reserve(count);
    for (const auto* slot : slots) {
        if (*slot) {
            out.push_back(
                entitlement((*slot)->person, "Grandparent", "Grandparent share", split.share(out.size()), "s 130"));
        }
    }
    return out;
}

std::vector<Entitlement> BranchEvaluators::auntsUnclesBranch(const NormalizedSurvivors& normalized) {
    std::vector<Entitlement> out;
    const auto& lines = normalized.qualifiedAuntsUncles;
    if (lines.empty()) return out;
    // The estate is split first by line, living or not. A dead line's share is then split again
    // among its cousins.
    const EqualSplit lineSplit = EqualSplit::of(normalized.netIntestateEstate, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const AuntUncleLine& line = lines[i];
        const Money& lineShare = lineSplit.share(i);
        if (line.alive) {
            out.push_back(entitlement(line.person, "Aunt/Uncle", "Aunt/Uncle share", lineShare, "s 131(2)"));
            continue;
        }
        // Cousins stand in for a predeceased aunt or uncle (s 131(3)); a line without cousins
        // yields nothing (the sweep removes such lines).
        if (line.firstCousins.empty()) continue;
        // Each cousin takes an equal part of their line's share, not of the whole estate.
        const EqualSplit cousinSplit = EqualSplit::of(lineShare, line.firstCousins.size());
        for (std::size_t j = 0; j < line.firstCousins.size(); ++j) {
            out.push_back(entitlement(line.firstCousins[j].person, "First cousin", "First cousin share",
                                      cousinSplit.share(j), "s 131(3)"));
        }
    }
    return out;
}

std::vector<Entitlement> BranchEvaluators::bonaVacantia(const NormalizedSurvivors& normalized) {
    std::vector<Entitlement> out;
    // The State takes the whole net estate under a generic person with the fixed State id.
    out.push_back(entitlement(genericPerson(stateOfNSWPersonID(), stateLabel), stateLabel, "Bona vacantia",
                              normalized.netIntestateEstate, "s 136"));
    return out;
}

}  // namespace corvane
