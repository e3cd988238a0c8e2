#include "super/PaymentRoute.hpp"

#include <string>

#include "domain/json/Json.hpp"

namespace corvane {

std::string_view rawValue(PaymentRoute r) {
    switch (r) {
        case PaymentRoute::directToBeneficiary: return "directToBeneficiary";
        case PaymentRoute::viaEstate: return "viaEstate";
    }
    return {};
}

std::optional<PaymentRoute> paymentRouteFromRawValue(std::string_view text) {
    for (PaymentRoute r : allPaymentRoutes) {
        if (rawValue(r) == text) return r;
    }
    return std::nullopt;
}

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
    const std::string_view text = node.string();
    auto r = paymentRouteFromRawValue(text);
    if (!r) node.fail("Cannot initialize PaymentRoute from invalid String value " + std::string(text));
    return *r;
}

void JsonCoding<PaymentRoute>::encode(json::Writer& writer, PaymentRoute value) {
    writer.string(rawValue(value));
}

}  // namespace corvane
