/*
 * Reads and writes the intestacy distribution records as JSON objects, with one JsonCoding
 * specialisation per record type. Each decode reads named fields from an object and builds the
 * aggregate in member order, and each encode writes the same names, so a record written here reads
 * back to an equal value. Nested records, Money, Decimal and Instant are handed to their own
 * codings through field, and optional members use optionalField in both directions.
 */
#include "domain/Distribution.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

EntitlementCapacity JsonCoding<EntitlementCapacity>::decode(const json::Node& node) {
    const auto o = node.object();
    // The brace order must follow the member order of EntitlementCapacity (label, amount,
    // sectionCite); the field names do not bind values to members.
    return {o.field<std::string>("label"), o.field<Money>("amount"), o.field<std::string>("sectionCite")};
}

void JsonCoding<EntitlementCapacity>::encode(json::Writer& w, const EntitlementCapacity& v) {
    w.beginObject();
    w.field("label", v.label);
    w.field("amount", v.amount);
    w.field("sectionCite", v.sectionCite);
    w.endObject();
}

Entitlement JsonCoding<Entitlement>::decode(const json::Node& node) {
    const auto o = node.object();
    // amount is taken as stored, and decoding does not recompute it from the capacities' amounts.
    return {o.field<Person>("person"), o.field<std::string>("displayLabel"),
            o.field<std::vector<EntitlementCapacity>>("capacities"), o.field<Money>("amount")};
}

void JsonCoding<Entitlement>::encode(json::Writer& w, const Entitlement& v) {
    w.beginObject();
    w.field("person", v.person);
    w.field("displayLabel", v.displayLabel);
    w.field("capacities", v.capacities);
    w.field("amount", v.amount);
    w.endObject();
}

DistributionCitation JsonCoding<DistributionCitation>::decode(const json::Node& node) {
    const auto o = node.object();
    DistributionCitation out{o.field<std::string>("sectionLabel"), std::nullopt, std::nullopt};
    // A missing url and an explicit JSON null both leave url empty, and only a present non-null
    // value is read, through urlField rather than as a plain string.
    if (const json::Value* url = o.find("url"); url != nullptr && url->kind != json::Kind::null) {
        out.url = o.urlField("url");
    }
    out.note = o.optionalField<std::string>("note");
    return out;
}

void JsonCoding<DistributionCitation>::encode(json::Writer& w, const DistributionCitation& v) {
    w.beginObject();
    w.field("sectionLabel", v.sectionLabel);
    w.optionalField("url", v.url);
    w.optionalField("note", v.note);
    w.endObject();
}

DistributionNote::S106_3InterjurisdictionalOffsetApplied
JsonCoding<DistributionNote::S106_3InterjurisdictionalOffsetApplied>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("jurisdiction"), o.field<Money>("amount")};
}

void JsonCoding<DistributionNote::S106_3InterjurisdictionalOffsetApplied>::encode(
    json::Writer& w, const DistributionNote::S106_3InterjurisdictionalOffsetApplied& v) {
    w.beginObject();
    w.field("jurisdiction", v.jurisdiction);
    w.field("amount", v.amount);
    w.endObject();
}

DistributionNote JsonCoding<DistributionNote>::decode(const json::Node& node) {
    // The variant is handed to CaseCoding in both directions, so the JSON shape of a note is set
    // there; the offset case's own fields come from the specialisation above.
    return {CaseCoding<decltype(DistributionNote::value)>::decode(node)};
}

void JsonCoding<DistributionNote>::encode(json::Writer& w, const DistributionNote& v) {
    CaseCoding<decltype(DistributionNote::value)>::encode(w, v.value);
}

ScheduleRefs JsonCoding<ScheduleRefs>::decode(const json::Node& node) {
    const auto o = node.object();
    // This is positional like the others: ten values in ScheduleRefs member order. Placeholder
    // refs ("n/a", zeros, the death date) are coded like real ones, so isPlaceholder still holds
    // after a round trip.
    return {o.field<std::string>("cpiQuarter"),
            o.field<Decimal>("cpiIndexValue"),
            o.field<std::string>("cpiBaseQuarter"),
            o.field<Instant>("cpiPublicationDate"),
            o.optionalField<std::string>("cpiBaseConversionApplied"),
            o.optionalField<std::string>("ministerSubstitution"),
            o.field<Decimal>("rbaCashRatePct"),
            o.field<Instant>("rbaPublicationDate"),
            o.field<int>("interestBeginYear"),
            o.field<Decimal>("interestRatePct")};
}

void JsonCoding<ScheduleRefs>::encode(json::Writer& w, const ScheduleRefs& v) {
    w.beginObject();
    w.field("cpiQuarter", v.cpiQuarter);
    w.field("cpiIndexValue", v.cpiIndexValue);
    w.field("cpiBaseQuarter", v.cpiBaseQuarter);
    w.field("cpiPublicationDate", v.cpiPublicationDate);
    w.optionalField("cpiBaseConversionApplied", v.cpiBaseConversionApplied);
    w.optionalField("ministerSubstitution", v.ministerSubstitution);
    w.field("rbaCashRatePct", v.rbaCashRatePct);
    w.field("rbaPublicationDate", v.rbaPublicationDate);
    w.field("interestBeginYear", v.interestBeginYear);
    w.field("interestRatePct", v.interestRatePct);
    w.endObject();
}

Distribution JsonCoding<Distribution>::decode(const json::Node& node) {
    const auto o = node.object();
    // Every member is required here, including scheduleRefs, which holds the placeholder rather
    // than being absent when no statutory legacy applied.
    return {o.field<Money>("netIntestateEstate"),
            o.field<Instant>("deathDate"),
            o.field<std::vector<Entitlement>>("entitlements"),
            o.field<std::vector<DistributionCitation>>("citations"),
            o.field<std::vector<DistributionNote>>("infoNotes"),
            o.field<Instant>("calculatedAt"),
            o.field<ScheduleRefs>("scheduleRefs")};
}

void JsonCoding<Distribution>::encode(json::Writer& w, const Distribution& v) {
    w.beginObject();
    w.field("netIntestateEstate", v.netIntestateEstate);
    w.field("deathDate", v.deathDate);
    w.field("entitlements", v.entitlements);
    w.field("citations", v.citations);
    w.field("infoNotes", v.infoNotes);
    w.field("calculatedAt", v.calculatedAt);
    w.field("scheduleRefs", v.scheduleRefs);
    w.endObject();
}

}  // namespace corvane
