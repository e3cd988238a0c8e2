/*
 * Indexes the base legacy by the ratio of the CPI figure for the death date to the 2005-Q4 figure,
 * rounds once to cents, and records the figures used as a snapshot for the working.
 */
#include "intestacy/StatutoryLegacyCalculator.hpp"

namespace corvane {

StatutoryLegacyError::StatutoryLegacyError(Case c)
    : std::runtime_error("The CPI figures for the statutory legacy are unavailable"), case_(c) {}

StatutoryLegacyError StatutoryLegacyError::cpiUnavailable() {
    return StatutoryLegacyError(Case::cpiUnavailable);
}

StatutoryLegacyResult StatutoryLegacyCalculator::legacy(Instant forDeathDate) const {
    const CPIIndexEntry* current = nullptr;
    try {
        // Lookup failures are recast so that callers see one error type for every missing-figure
        // case.
        current = &cpiStore.entry(forDeathDate);
    } catch (const CPILookupError&) {
        throw StatutoryLegacyError::cpiUnavailable();
    }

    // s 106(2): the December 2005 quarter is the base of the index.
    const CPIIndexEntry* base = nullptr;
    // Takes the first entry labelled exactly "2005-Q4"; any later duplicate is ignored.
    for (const auto& candidate : cpiStore.entries) {
        if (candidate.quarter == "2005-Q4") {
            base = &candidate;
            break;
        }
    }
    // Guards the division below against a zero or negative base.
    if (base == nullptr || base->value.signum() <= 0) throw StatutoryLegacyError::cpiUnavailable();

    // E.g. a current figure of 125.0 over a base of 100.0 gives 1.25, and a base amount of 1000.00
    // then gives 1250.00. Rounding happens only on the product, so the ratio keeps its full
    // precision.
    const Decimal ratio = current->value / base->value;  // 38 significant digits, not rounded to cents
    const Money product = baseLegacyAmount * ratio;
    const Money amount{product.amount.rounded(2, RoundingMode::plain)};

    // The ministerial substitution field is left empty here.
    CPIScheduleSnapshot snapshot{
        current->quarter,
        current->value,
        "Dec 2005 (=" + base->value.toString() + ", ABS series rebased to " + cpiStore.referenceBase.quarter + "=" +
            cpiStore.referenceBase.value.toString() + ")",
        current->publishedOn,
        current->convertedFromBase,
        std::nullopt,
    };
    return {amount, std::move(snapshot)};
}

}  // namespace corvane
