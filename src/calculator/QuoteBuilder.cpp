/*
 * Builds a quote from two schedule evaluations, adds GST on the professional fee, and cites both
 * schedules with the time of calculation.
 */
#include "calculator/QuoteBuilder.hpp"

namespace corvane {

Quote QuoteBuilder::build(const EstateInput& input, const ProgressiveSchedule& professionalSchedule,
                          const SteppedSchedule& filingSchedule, Instant now) const {
    const Money professionalFee = evaluator.evaluate(input.grossValue, professionalSchedule);
    const Money filingFee = evaluator.evaluate(input.grossValue, filingSchedule);
    // GST is rounded to cents on its own before summing, so the total is the sum of the lines
    // shown.
    const Money gst =
        input.includeGST ? Money{(professionalFee.amount * gstRate).rounded(2, RoundingMode::plain)} : Money::zero;
    const Money total = (professionalFee + gst) + filingFee;
    return Quote{input, professionalFee,
                 gst,   filingFee,
                 total, Citations{ScheduleRef::of(professionalSchedule), ScheduleRef::of(filingSchedule)},
                 now};
}

}  // namespace corvane
