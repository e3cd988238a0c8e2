/*
 * Runs the Chapter 4 distribution for one set of survivors. distribute first consults the
 * indigenous interlock, then normalises the survivors with the 30-day rule and calls evaluate,
 * which tries spouse, issue, parents, siblings, grandparents, then aunts and uncles, and stops at
 * the first class that takes. If no class takes, a second pass with the rule suspended is tried
 * and tagged with the s 107(2) note; failing that, the estate goes to the State as bona vacantia.
 * Every computed result passes through collapseS132 and then makeDistribution, which fills the
 * schedule references only when a statutory legacy applied.
 */
#include "intestacy/IntestacyEngine.hpp"

#include <unordered_map>

#include "intestacy/BranchEvaluators.hpp"
#include "intestacy/IndigenousInterlock.hpp"
#include "intestacy/SurvivorshipSweep.hpp"

namespace corvane {

namespace {

// Below this many entries a scan is cheaper than a hash table.
constexpr std::size_t collapseScanLimit = 24;

// Appends the later entry's label and capacities to the standing entry. It then recomputes the
// amount from all capacities instead of adding the two totals, so the amount always equals the
// capacities' sum. For example, labels "A" and "B" with capacities of $450,000.00 each give "A +
// B" and $900,000.00.
void mergeInto(Entitlement& standing, Entitlement&& later) {
    standing.displayLabel += " + ";
    standing.displayLabel += later.displayLabel;
    for (auto& capacity : later.capacities) standing.capacities.push_back(std::move(capacity));
    Decimal sum;
    for (const auto& capacity : standing.capacities) sum += capacity.amount.amount;
    standing.amount = Money{sum};
}

// Lets the branch calls below pass their fixed notes inline as a braced list.
std::vector<DistributionNote> notesOf(std::initializer_list<DistributionNote> notes) {
    return notes;
}

}  // namespace

bool IntestacyEngine::hasNonSharedIssue(const NormalizedSurvivors& normalized) {
    return BranchEvaluators::hasNonSharedIssue(normalized);
}

// Each person keeps the position of their first entry, and every later entry with the same id is
// folded into it. Both paths below give the same order and the same merges.
std::vector<Entitlement> IntestacyEngine::collapseS132(std::vector<Entitlement> entitlements) {
    std::vector<Entitlement> out;
    out.reserve(entitlements.size());
    // Small inputs search the output linearly: at 24 entries the worst case is 24×23/2 = 276 id
    // comparisons.
    if (entitlements.size() <= collapseScanLimit) {
        for (auto& e : entitlements) {
            Entitlement* standing = nullptr;
            for (auto& candidate : out) {
                if (candidate.person.id == e.person.id) {
                    standing = &candidate;
                    break;
                }
            }
            if (standing) {
                mergeInto(*standing, std::move(e));
            } else {
                out.push_back(std::move(e));
            }
        }
        return out;
    }
    std::unordered_map<PersonID, std::size_t> position;
    position.reserve(entitlements.size());
    for (auto& e : entitlements) {
        // try_emplace stores out.size() only on a person's first appearance, and that is exactly
        // the index the push_back below fills.
        const auto [it, inserted] = position.try_emplace(e.person.id, out.size());
        if (inserted) {
            out.push_back(std::move(e));
        } else {
            mergeInto(out[it->second], std::move(e));
        }
    }
    return out;
}

// Starts from placeholder references for the death date and overwrites them only when a legacy
// applied. The CPI fields come from the legacy's snapshot, then the interest year and rates are
// filled in.
Distribution IntestacyEngine::makeDistribution(const NormalizedSurvivors& normalized,
                                               std::vector<Entitlement> entitlements,
                                               std::vector<DistributionNote> infoNotes,
                                               const std::optional<StatutoryLegacyResult>& legacy,
                                               const IntestacyDataPack& data, Instant now, const TimeZone& calendar) {
    const Instant deathDate = normalized.originalDeathDate;
    ScheduleRefs refs = ScheduleRefs::placeholder(deathDate);
    if (legacy) {
        const CPIScheduleSnapshot& snapshot = legacy->scheduleSnapshot;
        refs.cpiQuarter = snapshot.cpiQuarter;
        refs.cpiIndexValue = snapshot.cpiIndexValue;
        refs.cpiBaseQuarter = snapshot.cpiBaseQuarter;
        refs.cpiPublicationDate = snapshot.cpiPublicationDate;
        refs.cpiBaseConversionApplied = snapshot.cpiBaseConversionApplied;
        refs.ministerSubstitution = snapshot.ministerSubstitution;

        // Interest begins in the calendar year after the year of death; a year missing from the
        // table leaves the interest fields at 0 and the death date.
        refs.interestBeginYear = calendar.civilDate(deathDate).year + 1;
        // Only InterestRateLookupError is swallowed; any other exception from the lookup
        // propagates.
        try {
            const RBACashRateEntry& entry = data.interestProvider.entryForInterestYear(refs.interestBeginYear);
            refs.rbaCashRatePct = entry.cashRatePctBeforeJan1;
            refs.interestRatePct = entry.interestRatePct;
            refs.rbaPublicationDate = entry.rbaPublicationDate;
        } catch (const InterestRateLookupError&) {
        }

        // These notes are produced only inside the legacy branch, one per offset that was not
        // renounced.
        for (const auto& offset : normalized.interjurisdictionalOffsets) {
            if (!offset.renounced) {
                infoNotes.push_back(
                    DistributionNote::s106_3InterjurisdictionalOffsetApplied(offset.jurisdiction, offset.amountPaid));
            }
        }
    }
    // Positional construction: net estate, death date, entitlements, an empty fourth member, the
    // notes, the calculation time, and the references.
    return Distribution{normalized.netIntestateEstate, deathDate, std::move(entitlements), {},
                        std::move(infoNotes),          now,       std::move(refs)};
}

// Returns at the first class whose entitlements are non-empty. nullopt means no class takes, and
// distribute treats that as the trigger for the suspended pass and then bona vacantia.
std::optional<DistributionResult> IntestacyEngine::evaluate(const NormalizedSurvivors& normalized,
                                                            const IntestacyDataPack& data, Instant asOf, Instant now,
                                                            const TimeZone& calendar) {
    // Set when there are qualified issue or siblings. The spouse and siblings branches add the s
    // 138 note only when it is set; the issue branch adds it unconditionally because it runs only
    // with issue present.
    const bool minorsNote = !normalized.qualifiedIssue.empty() || !normalized.qualifiedSiblings.empty();
    // Every result is collapsed under s 132 before the record is made, so each person appears in
    // it once.
    const auto computed = [&](std::vector<Entitlement> entitlements, std::vector<DistributionNote> notes,
                              const std::optional<StatutoryLegacyResult>& legacy = std::nullopt) {
        return DistributionResult::computed(makeDistribution(normalized, collapseS132(std::move(entitlements)),
                                                             std::move(notes), legacy, data, now, calendar));
    };

    // A qualified spouse excludes all later classes: this branch always returns, either computed
    // or refused.
    if (!normalized.qualifiedSpouses.empty()) {
        BranchEvaluators::SpouseBranchOutcome outcome;
        // Any exception from the legacy computation, not only lookup errors, becomes the refusal
        // below.
        try {
            outcome = BranchEvaluators::spouseBranchWithLegacy(normalized, data, asOf, calendar);
        } catch (...) {
            // No statutory legacy or interest rate for this death: refuse rather than guess.
            return DistributionResult::refused(RefusalReason::statutoryLegacyDataUnavailable);
        }
        std::vector<DistributionNote> notes;
        // The preferential acquisition note is added only when there is exactly one spouse.
        if (normalized.qualifiedSpouses.size() == 1) {
            notes.push_back(DistributionNote::s115to121SpousePreferentialAcquisition());
        }
        if (minorsNote) notes.push_back(DistributionNote::s138MinorsVestImmediately());
        notes.push_back(DistributionNote::s140NoHotchpot());
        return computed(std::move(outcome.entitlements), std::move(notes), outcome.legacy);
    }

    if (!normalized.qualifiedIssue.empty()) {
        return computed(BranchEvaluators::issueBranch(normalized),
                        notesOf({DistributionNote::s138MinorsVestImmediately(), DistributionNote::s140NoHotchpot()}));
    }
    // Each later class is computed only after every earlier one came back empty.
    if (auto parents = BranchEvaluators::parentsBranch(normalized); !parents.empty()) {
        return computed(std::move(parents), notesOf({DistributionNote::s140NoHotchpot()}));
    }
    if (auto siblings = BranchEvaluators::siblingsBranch(normalized); !siblings.empty()) {
        std::vector<DistributionNote> notes;
        if (minorsNote) notes.push_back(DistributionNote::s138MinorsVestImmediately());
        notes.push_back(DistributionNote::s140NoHotchpot());
        return computed(std::move(siblings), std::move(notes));
    }
    if (auto grandparents = BranchEvaluators::grandparentsBranch(normalized); !grandparents.empty()) {
        return computed(std::move(grandparents), notesOf({DistributionNote::s140NoHotchpot()}));
    }
    if (auto auntsUncles = BranchEvaluators::auntsUnclesBranch(normalized); !auntsUncles.empty()) {
        return computed(std::move(auntsUncles), notesOf({DistributionNote::s140NoHotchpot()}));
    }
    return std::nullopt;
}

// An order in force refuses outright; a pending matter pauses, and the full fallback chain runs
// only on proceed.
DistributionResult IntestacyEngine::distribute(const Survivors& survivors, const IntestacyDataPack& data, Instant asOf,
                                               Instant now, const TimeZone& calendar) const {
    switch (IndigenousInterlock::check(survivors.indigenousDistribution)) {
        case IndigenousInterlock::Outcome::refuse:
            return DistributionResult::refused(RefusalReason::s135CourtOrderControls);
        case IndigenousInterlock::Outcome::pause: {
            // The provisional distribution: one pass as if nothing were pending (the status is
            // not read by a pass), with the 30-day rule applied and no fallback.
            const NormalizedSurvivors normalized = SurvivorshipSweep::apply(survivors, false);
            std::optional<Distribution> provisional;
            // Only a computed outcome becomes the provisional distribution. A refusal, or no class
            // taking, leaves it empty, and the pause is returned either way.
            if (auto result = evaluate(normalized, data, asOf, now, calendar)) {
                if (auto* computed = std::get_if<DistributionResult::Computed>(&result->value)) {
                    provisional = std::move(computed->distribution);
                }
            }
            return DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, std::move(provisional));
        }
        case IndigenousInterlock::Outcome::proceed: break;
    }

    // This normalisation is also reused for bona vacantia below, so the State's share is built on
    // the survivors with the 30-day rule applied.
    const NormalizedSurvivors first = SurvivorshipSweep::apply(survivors, false);
    if (auto result = evaluate(first, data, asOf, now, calendar)) return std::move(*result);

    // s 107(2): the 30-day rule gives way where the estate would otherwise pass to the State.
    {
        // Reached only when no class takes under the 30-day rule.
        const NormalizedSurvivors suspended = SurvivorshipSweep::apply(survivors, true);
        if (auto result = evaluate(suspended, data, asOf, now, calendar)) {
            return std::move(*result).withNote(DistributionNote::s107_2EstateWouldHavePassedToState());
        }
    }

    // Bona vacantia, on the survivors as normalised with the 30-day rule applied.
    return DistributionResult::computed(makeDistribution(first, BranchEvaluators::bonaVacantia(first),
                                                         notesOf({DistributionNote::s137StateWaiverAvailable()}),
                                                         std::nullopt, data, now, calendar));
}

DistributionResult IntestacyEngine::distribute(const Survivors& survivors, const IntestacyDataPack& data, Instant asOf,
                                               Instant now) const {
    // Looks up the local time zone on every call.
    return distribute(survivors, data, asOf, now, TimeZone::local());
}

}  // namespace corvane
