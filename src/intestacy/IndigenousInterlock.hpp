#pragma once

#include "domain/Survivors.hpp"

namespace corvane {

// Whether Chapter 4 may run at all given the state of an indigenous distribution (ss 133–135).
namespace IndigenousInterlock {

enum class Outcome {
    proceed,  // no application, notice or order
    pause,    // an application or notice is pending: do not distribute yet (s 133(4))
    refuse,   // an order is in force and controls the distribution (s 135)
};

constexpr Outcome check(IndigenousDistributionStatus status) {
    switch (status) {
        case IndigenousDistributionStatus::none: return Outcome::proceed;
        case IndigenousDistributionStatus::applicationOrNoticePending: return Outcome::pause;
        case IndigenousDistributionStatus::orderInForce: return Outcome::refuse;
    }
    return Outcome::refuse;
}

}  // namespace IndigenousInterlock

}  // namespace corvane
