/*
 * Rebuilds the working of the spouse's share for the distribution the engine would give. It picks
 * the same survivorship pass the engine's result comes from, then asks BranchEvaluators for the
 * spouse share; a separate helper locates the spouse entitlement by its label.
 */
#include "intestacy/SpouseShareBreakdown.hpp"

#include "intestacy/BranchEvaluators.hpp"
#include "intestacy/IndigenousInterlock.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorshipSweep.hpp"

namespace corvane {

namespace {

std::optional<SpouseShareBreakdown> shareIn(const NormalizedSurvivors& normalized, const IntestacyDataPack& data,
                                            Instant asOf, const TimeZone& calendar) {
    // With no qualified spouse there is nothing to explain, and the evaluator is not called.
    if (normalized.qualifiedSpouses.empty()) return std::nullopt;
    try {
        return BranchEvaluators::spouseShare(normalized, data, asOf, calendar);
    } catch (...) {
        return std::nullopt;  // the engine refuses this case
    }
}

}  // namespace

std::optional<SpouseShareBreakdown> explainSpouseShare(const Survivors& survivors, const IntestacyDataPack& data,
                                                       Instant asOf, const TimeZone& calendar) {
    // The pass whose result the engine gives: the 30-day rule applied, else suspended (s 107(2)).
    // A pending application leaves the provisional distribution, which is the first pass alone.
    const auto interlock = IndigenousInterlock::check(survivors.indigenousDistribution);
    // A refused distribution has no share to explain.
    if (interlock == IndigenousInterlock::Outcome::refuse) return std::nullopt;
    const NormalizedSurvivors first = SurvivorshipSweep::apply(survivors, false);
    // The first pass stands when it is paused or when the engine gives a result for it; otherwise
    // the 30-day rule is suspended and the second pass is explained.
    if (interlock == IndigenousInterlock::Outcome::pause ||
        IntestacyEngine::evaluate(first, data, asOf, asOf, calendar)) {
        return shareIn(first, data, asOf, calendar);
    }
    const NormalizedSurvivors suspended = SurvivorshipSweep::apply(survivors, true);
    return shareIn(suspended, data, asOf, calendar);
}

std::optional<std::size_t> spouseShareHolder(const Distribution& distribution) {
    for (std::size_t i = 0; i < distribution.entitlements.size(); ++i) {
        // The match is by label prefix, so the first entitlement whose label starts with the
        // spouse label wins, even for a pool.
        if (distribution.entitlements[i].displayLabel.starts_with(BranchEvaluators::spouseLabel)) return i;
    }
    return std::nullopt;
}

}  // namespace corvane
