#pragma once

#include <cstddef>
#include <optional>

#include "domain/Calendar.hpp"
#include "domain/Distribution.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "domain/Survivors.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/StatutoryLegacyCalculator.hpp"

namespace corvane {

// How a spouse's share under s 113 (or the spouses' pool under s 124) is made up when the
// intestate left issue who are not the spouse's: the personal effects, the statutory legacy
// indexed by the CPI, less amounts paid under other jurisdictions' laws, its interest, and half
// of what remains. The distribution records only the total; this is its working, computed by
// the same rules the engine applies.
struct SpouseShareBreakdown {
    // Simple interest on the legacy from the first anniversary of the death to the valuation
    // date, at the rate of the anniversary's calendar year.
    struct LegacyInterest {
        int year = 0;     // the calendar year whose rate applies
        Decimal ratePct;  // per cent a year
        Instant from;     // the first anniversary of the death
        Instant to;       // the valuation date
        Money amount;     // rounded to cents

        friend bool operator==(const LegacyInterest&, const LegacyInterest&) = default;
    };

    std::size_t spouseCount = 1;             // the pool is divided equally between them
    Money personalEffects;                   // set aside first; 0 unless they are part of the estate
    Money baseLegacy;                        // the legacy in December 2005 dollars
    CPIScheduleSnapshot cpi;                 // the index figure used
    Money indexedLegacy;                     // the base legacy indexed to that figure
    Money interjurisdictionalOffsets;        // paid under other jurisdictions' laws, deducted (s 106(3))
    Money legacy;                            // the indexed legacy less those offsets
    std::optional<LegacyInterest> interest;  // none until the valuation date passes the anniversary
    // False when the estate (after the effects) does not cover the legacy with its interest:
    // then the spouse or spouses take the whole estate and the residue lines are 0.
    bool estateCoversLegacy = true;
    Money residue;     // what remains after the effects, the legacy and its interest
    Money spouseHalf;  // the spouse's half of it; the issue share the other half
    Money total;       // the spouse's (or the spouses' pool) amount

    friend bool operator==(const SpouseShareBreakdown&, const SpouseShareBreakdown&) = default;
};

// The breakdown of the spouse's share in the distribution the engine computes for these
// survivors (or in its provisional distribution, when one is pending), valued at `asOf`: absent
// when no statutory legacy applies (no spouse takes, all issue are the spouse's, the
// distribution is refused, or there is no legacy data for the death). Never throws.
std::optional<SpouseShareBreakdown> explainSpouseShare(const Survivors& survivors, const IntestacyDataPack& data,
                                                       Instant asOf, const TimeZone& calendar);

// The entitlement the breakdown belongs under, as a position in `distribution.entitlements`: the
// first spouse's (or the spouses' first, for a pool). None when no entitlement is a spouse's.
std::optional<std::size_t> spouseShareHolder(const Distribution& distribution);

}  // namespace corvane
