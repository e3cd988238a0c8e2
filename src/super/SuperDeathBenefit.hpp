/*
 * Holds the inputs to a death benefit tax estimate: the three component amounts, the recipient's
 * classification and the route by which they are paid. Both structs compare and hash field by
 * field, and they have JSON codings so they can be stored and read back.
 */
#pragma once

#include "domain/Hashing.hpp"
#include "domain/Money.hpp"
#include "domain/json/JsonFwd.hpp"
#include "super/PaymentRoute.hpp"
#include "super/RecipientClassification.hpp"

namespace corvane {

// A lump-sum death benefit split into its tax components.
struct SuperBenefitComponents {
    Money taxFreeComponent;
    Money taxedElement;
    Money untaxedElement;

    // The gross benefit: the calculator subtracts the total tax from this sum.
    Money total() const { return taxFreeComponent + taxedElement + untaxedElement; }

    friend bool operator==(const SuperBenefitComponents&, const SuperBenefitComponents&) = default;
    // Every amount takes part in the hash, matching the defaulted equality.
    friend void hashAppend(Hasher& h, const SuperBenefitComponents& v) {
        hashAll(h, v.taxFreeComponent, v.taxedElement, v.untaxedElement);
    }
};

struct SuperDeathBenefit {
    SuperBenefitComponents components;
    // By default the recipient is a spouse, paid directly.
    RecipientClassification recipient = RecipientClassification::spouse;
    PaymentRoute route = PaymentRoute::directToBeneficiary;

    friend bool operator==(const SuperDeathBenefit&, const SuperDeathBenefit&) = default;
    friend void hashAppend(Hasher& h, const SuperDeathBenefit& v) { hashAll(h, v.components, v.recipient, v.route); }
};

template <>
struct JsonCoding<SuperBenefitComponents> {
    static SuperBenefitComponents decode(const json::Node& node);
    static void encode(json::Writer& writer, const SuperBenefitComponents& value);
};
template <>
struct JsonCoding<SuperDeathBenefit> {
    static SuperDeathBenefit decode(const json::Node& node);
    static void encode(json::Writer& writer, const SuperDeathBenefit& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::SuperBenefitComponents);
CORVANE_STD_HASH(corvane::SuperDeathBenefit);
