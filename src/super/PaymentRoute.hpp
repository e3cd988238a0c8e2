/*
 * Declares the payment-route enumeration with its conversions and JSON coding; allPaymentRoutes
 * lists both cases in declaration order for callers that iterate over them.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// How the fund pays the benefit. The raw value is the case name.
enum class PaymentRoute { directToBeneficiary, viaEstate };

inline constexpr std::array<PaymentRoute, 2> allPaymentRoutes{PaymentRoute::directToBeneficiary,
                                                              PaymentRoute::viaEstate};

std::string_view rawValue(PaymentRoute r);
std::optional<PaymentRoute> paymentRouteFromRawValue(std::string_view text);
std::string_view displayLabel(PaymentRoute r);
std::string_view shortLabel(PaymentRoute r);

// Hashes the enumerator's underlying value, which is its declaration position, so reordering the
// cases changes every hash that includes a route.
inline void hashAppend(Hasher& h, PaymentRoute r) {
    h.mix(static_cast<std::uint64_t>(r));
}

template <>
struct JsonCoding<PaymentRoute> {
    static PaymentRoute decode(const json::Node& node);
    static void encode(json::Writer& writer, PaymentRoute value);
};

}  // namespace corvane
