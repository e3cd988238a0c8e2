// JSON forms of the super records.

#include "domain/json/Json.hpp"
#include "super/SuperDeathBenefit.hpp"
#include "super/SuperTaxResult.hpp"

namespace corvane {

// The braces fill SuperBenefitComponents by member order, so reordering its members would silently
// swap the decoded amounts.
SuperBenefitComponents JsonCoding<SuperBenefitComponents>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<Money>("taxFreeComponent"), o.field<Money>("taxedElement"), o.field<Money>("untaxedElement")};
}

// Uses the same three keys that decode reads.
void JsonCoding<SuperBenefitComponents>::encode(json::Writer& w, const SuperBenefitComponents& v) {
    w.beginObject();
    w.field("taxFreeComponent", v.taxFreeComponent);
    w.field("taxedElement", v.taxedElement);
    w.field("untaxedElement", v.untaxedElement);
    w.endObject();
}

// The nested components object is read by the SuperBenefitComponents coding above; recipient and
// route use their own codings.
SuperDeathBenefit JsonCoding<SuperDeathBenefit>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<SuperBenefitComponents>("components"), o.field<RecipientClassification>("recipient"),
            o.field<PaymentRoute>("route")};
}

void JsonCoding<SuperDeathBenefit>::encode(json::Writer& w, const SuperDeathBenefit& v) {
    w.beginObject();
    w.field("components", v.components);
    w.field("recipient", v.recipient);
    w.field("route", v.route);
    w.endObject();
}

// Reads every field of a row, the stored label and cite included, so a decoded row keeps them as
// they were computed rather than rebuilding them.
SuperComponentTax JsonCoding<SuperComponentTax>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("componentLabel"),
            o.field<Money>("gross"),
            o.field<Decimal>("ratePct"),
            o.field<Money>("tax"),
            o.field<Money>("net"),
            o.field<std::string>("sectionCite")};
}

// Writes the rate as a Decimal percentage, 17 for 17%, not as a fraction.
void JsonCoding<SuperComponentTax>::encode(json::Writer& w, const SuperComponentTax& v) {
    w.beginObject();
    w.field("componentLabel", v.componentLabel);
    w.field("gross", v.gross);
    w.field("ratePct", v.ratePct);
    w.field("tax", v.tax);
    w.field("net", v.net);
    w.field("sectionCite", v.sectionCite);
    w.endObject();
}

// Restores a whole stored result without recomputing it. The brace list follows SuperTaxResult's
// member order, so any new member needs a matching entry here and in encode.
SuperTaxResult JsonCoding<SuperTaxResult>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<RecipientClassification>("recipient"),
            o.field<PaymentRoute>("route"),
            o.field<bool>("isSISDependant"),
            o.field<bool>("isTaxDependant"),
            o.field<Money>("totalBenefit"),
            o.field<std::vector<SuperComponentTax>>("componentTaxes"),
            o.field<Money>("totalTax"),
            o.field<Money>("netToBeneficiary"),
            o.field<std::string>("explanation"),
            o.field<Instant>("calculatedAt")};
}

// componentTaxes is written as an array through the SuperComponentTax coding; the key names here
// must stay equal to those that decode reads.
void JsonCoding<SuperTaxResult>::encode(json::Writer& w, const SuperTaxResult& v) {
    w.beginObject();
    w.field("recipient", v.recipient);
    w.field("route", v.route);
    w.field("isSISDependant", v.isSISDependant);
    w.field("isTaxDependant", v.isTaxDependant);
    w.field("totalBenefit", v.totalBenefit);
    w.field("componentTaxes", v.componentTaxes);
    w.field("totalTax", v.totalTax);
    w.field("netToBeneficiary", v.netToBeneficiary);
    w.field("explanation", v.explanation);
    w.field("calculatedAt", v.calculatedAt);
    w.endObject();
}

}  // namespace corvane
