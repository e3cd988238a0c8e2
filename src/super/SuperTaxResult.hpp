/*
 * Holds the output of SuperBenefitsCalculator: per-component rows and totals, both dependant
 * flags, the explanation and the time of calculation. Equality and hashing cover every field, and
 * JSON codings let a result be stored and read back whole.
 */
#pragma once

#include <string>
#include <vector>

#include "domain/Decimal.hpp"
#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/Money.hpp"
#include "domain/json/JsonFwd.hpp"
#include "super/PaymentRoute.hpp"
#include "super/RecipientClassification.hpp"

namespace corvane {

// One row of the breakdown: a component, the rate applied (per cent) and the tax on it.
struct SuperComponentTax {
    std::string componentLabel;
    Money gross;
    // A percentage: 17 means 17%; the rate is zero on tax-free rows.
    Decimal ratePct;
    Money tax;
    // Gross less tax, where the tax has already been rounded to two places by the calculator.
    Money net;
    std::string sectionCite;

    friend bool operator==(const SuperComponentTax&, const SuperComponentTax&) = default;
    friend void hashAppend(Hasher& h, const SuperComponentTax& v) {
        hashAll(h, v.componentLabel, v.gross, v.ratePct, v.tax, v.net, v.sectionCite);
    }
};

struct SuperTaxResult {
    RecipientClassification recipient = RecipientClassification::spouse;
    PaymentRoute route = PaymentRoute::directToBeneficiary;
    // Whether the fund may pay the recipient directly; it is kept beside the tax flag because the
    // two can differ.
    bool isSISDependant = false;
    bool isTaxDependant = false;
    Money totalBenefit;
    std::vector<SuperComponentTax> componentTaxes;  // tax-free, taxed element, untaxed element
    Money totalTax;
    Money netToBeneficiary;
    std::string explanation;
    // Takes part in equality and hashing, so two otherwise identical results made at different
    // times compare unequal.
    Instant calculatedAt;

    // Reports the tax status only, not the SIS status.
    bool isDependant() const { return isTaxDependant; }

    friend bool operator==(const SuperTaxResult&, const SuperTaxResult&) = default;
    friend void hashAppend(Hasher& h, const SuperTaxResult& v) {
        hashAll(h, v.recipient, v.route, v.isSISDependant, v.isTaxDependant, v.totalBenefit, v.componentTaxes,
                v.totalTax, v.netToBeneficiary, v.explanation, v.calculatedAt);
    }
};

template <>
struct JsonCoding<SuperComponentTax> {
    static SuperComponentTax decode(const json::Node& node);
    static void encode(json::Writer& writer, const SuperComponentTax& value);
};
template <>
struct JsonCoding<SuperTaxResult> {
    static SuperTaxResult decode(const json::Node& node);
    static void encode(json::Writer& writer, const SuperTaxResult& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::SuperComponentTax);
CORVANE_STD_HASH(corvane::SuperTaxResult);
