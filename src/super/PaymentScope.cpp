#include "super/PaymentScope.hpp"

namespace corvane {

std::optional<std::string> outOfScopeMessage(RecipientClassification recipient, PaymentRoute route) {
    if (route != PaymentRoute::directToBeneficiary || isSISDependant(recipient)) return std::nullopt;
    // The advice names the estate route as the route picker shows it.
    return std::string(displayLabel(recipient)) +
           " is not a SIS dependant under SIS Act 1993 s 10. The fund cannot pay this person directly \u2014 switch "
           "the route to \"" +
           std::string(displayLabel(PaymentRoute::viaEstate)) +
           "\" above and pick this person as the ultimate beneficiary instead.";
}

}  // namespace corvane
