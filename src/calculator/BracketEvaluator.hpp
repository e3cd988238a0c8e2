#pragma once

#include "domain/Money.hpp"
#include "domain/Schedules.hpp"

namespace corvane {

// Prices a value on one fee schedule. The first bracket that holds the value wins; a value no
// bracket holds is priced with the last bracket. Schedules must have at least one bracket (the
// loader refuses any without).
struct BracketEvaluator {
    // baseFee + marginalRatePerUnit x (excess over the lower bound / unitSize, pro rata),
    // rounded to cents (plain).
    Money evaluate(const Money& value, const ProgressiveSchedule& schedule) const;
    // The bracket's flat fee, as stated.
    Money evaluate(const Money& value, const SteppedSchedule& schedule) const;
};

}  // namespace corvane
