#include "super/PaymentScope.hpp"

namespace corvane {

std::optional<std::string> outOfScopeMessage(RecipientClassification recipient, PaymentRoute route) {
    if (route != PaymentRoute::directToBeneficiary || isSISDependant(recipient)) return std::nullopt;
    return std::string(displayLabel(recipient)) +
           " is not a SIS dependant under SIS Act 1993 s 10. The fund cannot pay this person directly \u2014 switch "
           "the route to \"Via estate (s 302-10)\" above and pick this person as the ultimate beneficiary instead.";
}

}  // namespace corvane
