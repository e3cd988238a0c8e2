#pragma once

#include "calculator/BracketEvaluator.hpp"
#include "domain/Instant.hpp"
#include "domain/Quote.hpp"
#include "domain/Schedules.hpp"

namespace corvane {

// Prices an estate on a professional and a filing schedule chosen by the caller.
struct QuoteBuilder {
    static inline const Decimal gstRate = Decimal::of(10, -2);  // 0.10

    BracketEvaluator evaluator{};

    // GST (10%, rounded to cents) applies to the professional fee only, never to the filing fee.
    Quote build(const EstateInput& input, const ProgressiveSchedule& professionalSchedule,
                const SteppedSchedule& filingSchedule, Instant now) const;
};

}  // namespace corvane
