#pragma once

#include <optional>
#include <string>

#include "super/PaymentRoute.hpp"
#include "super/RecipientClassification.hpp"

namespace corvane {

// A fund may pay a death benefit directly only to a SIS dependant. For a route and recipient
// that break this rule, the message shown instead of a result; none otherwise.
std::optional<std::string> outOfScopeMessage(RecipientClassification recipient, PaymentRoute route);

}  // namespace corvane
