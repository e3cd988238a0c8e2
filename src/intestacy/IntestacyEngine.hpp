#pragma once

#include <optional>
#include <vector>

#include "domain/Calendar.hpp"
#include "domain/Distribution.hpp"
#include "domain/Instant.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/NormalizedSurvivors.hpp"
#include "intestacy/StatutoryLegacyCalculator.hpp"

namespace corvane {

// The single entry point of the Chapter 4 calculator: the indigenous interlock, a pass with
// the 30-day rule, a pass with it suspended (s 107(2)), and bona vacantia; the s 132 merge,
// the advisory notes and the data behind a statutory legacy. Stateless.
//
// Expects survivors the validator has passed. Never throws: a failure to obtain the statutory
// legacy or its interest rate is a `refused` result. `asOf` is the valuation date to which
// legacy interest runs; `now` is the clock time recorded as `calculatedAt`; `calendar` is the
// user's current calendar (the overloads without it look up the process's local time zone on
// every call; a caller running many matters passes one calendar and saves that cost).
struct IntestacyEngine {
    DistributionResult distribute(const Survivors& survivors, const IntestacyDataPack& data, Instant asOf, Instant now,
                                  const TimeZone& calendar) const;
    DistributionResult distribute(const Survivors& survivors, const IntestacyDataPack& data, Instant asOf,
                                  Instant now) const;

    // One pass over the survivors as normalised for it (with or without the 30-day rule): the
    // classes in statutory order; a result when some class takes.
    static std::optional<DistributionResult> evaluate(const NormalizedSurvivors& normalized,
                                                      const IntestacyDataPack& data, Instant asOf, Instant now,
                                                      const TimeZone& calendar);

    // The record of a distribution. `legacy` is the statutory legacy the spouse branch used,
    // present exactly when one applied; it fills the schedule references and brings the
    // s 106(3) notes.
    static Distribution makeDistribution(const NormalizedSurvivors& normalized, std::vector<Entitlement> entitlements,
                                         std::vector<DistributionNote> infoNotes,
                                         const std::optional<StatutoryLegacyResult>& legacy,
                                         const IntestacyDataPack& data, Instant now, const TimeZone& calendar);

    static bool hasNonSharedIssue(const NormalizedSurvivors& normalized);

    // One entry per person (s 132), at the place of their first appearance: labels joined by
    // " + ", capacities in order, the amount recomputed as the sum of the capacities.
    static std::vector<Entitlement> collapseS132(std::vector<Entitlement> entitlements);
};

}  // namespace corvane
