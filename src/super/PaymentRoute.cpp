/*
 * Converts PaymentRoute to and from its stored text and JSON, and gives the two user-facing
 * labels. The routeTexts table is the one mapping used by both directions of the raw-value and
 * JSON conversions, so a new route needs a row here as well as a case in each label switch.
 */
#include "super/PaymentRoute.hpp"

#include <string>

#include "domain/CaseCoding.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

namespace {
constexpr std::array<std::pair<PaymentRoute, std::string_view>, 2> routeTexts{{
    {PaymentRoute::directToBeneficiary, "directToBeneficiary"},
    {PaymentRoute::viaEstate, "viaEstate"},
}};
}  // namespace

std::string_view rawValue(PaymentRoute r) {
    return enumerationText(routeTexts, r);
}

std::optional<PaymentRoute> paymentRouteFromRawValue(std::string_view text) {
    return enumerationFromText(routeTexts, text);
}

// The out-of-scope advice quotes the viaEstate label, so rewording it also changes that message.
std::string_view displayLabel(PaymentRoute r) {
    switch (r) {
        case PaymentRoute::directToBeneficiary: return "Fund pays beneficiary directly";
        case PaymentRoute::viaEstate: return "Fund pays the estate (LPR)";
    }
    return {};
}

std::string_view shortLabel(PaymentRoute r) {
    switch (r) {
        case PaymentRoute::directToBeneficiary: return "Direct payment";
        case PaymentRoute::viaEstate: return "Via estate (s 302-10)";
    }
    return {};
}

PaymentRoute JsonCoding<PaymentRoute>::decode(const json::Node& node) {
    return decodeTextEnumeration(node, routeTexts);
}

void JsonCoding<PaymentRoute>::encode(json::Writer& writer, PaymentRoute value) {
    writer.string(rawValue(value));
}

}  // namespace corvane
