/*
 * Reads and writes distribution results as JSON. The whole result is coded as one case of its
 * variant through CaseCoding, and each case payload is an object. The pause and refusal reasons
 * are unit enumerations coded by their case names.
 */
#include "intestacy/DistributionResult.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

// Decoding uses the name table, while encoding uses caseName; the two must stay in step for output
// to read back.
PauseReason JsonCoding<PauseReason>::decode(const json::Node& node) {
    return decodeUnitEnumeration(node, pauseReasonNames);
}

void JsonCoding<PauseReason>::encode(json::Writer& w, PauseReason v) {
    encodeUnitEnumeration(w, caseName(v));
}

RefusalReason JsonCoding<RefusalReason>::decode(const json::Node& node) {
    return decodeUnitEnumeration(node, refusalReasonNames);
}

void JsonCoding<RefusalReason>::encode(json::Writer& w, RefusalReason v) {
    encodeUnitEnumeration(w, caseName(v));
}

// The computed case keeps its distribution under the positional key "_0".
DistributionResult::Computed JsonCoding<DistributionResult::Computed>::decode(const json::Node& node) {
    return {node.object().field<Distribution>("_0")};
}

void JsonCoding<DistributionResult::Computed>::encode(json::Writer& w, const DistributionResult::Computed& v) {
    w.beginObject();
    w.field("_0", v.distribution);
    w.endObject();
}

DistributionResult::Paused JsonCoding<DistributionResult::Paused>::decode(const json::Node& node) {
    const auto o = node.object();
    // A paused result may have no provisional distribution; the field is then absent.
    return {o.field<PauseReason>("reason"), o.optionalField<Distribution>("provisional")};
}

void JsonCoding<DistributionResult::Paused>::encode(json::Writer& w, const DistributionResult::Paused& v) {
    w.beginObject();
    w.field("reason", v.reason);
    w.optionalField("provisional", v.provisional);
    w.endObject();
}

DistributionResult::Refused JsonCoding<DistributionResult::Refused>::decode(const json::Node& node) {
    return {node.object().field<RefusalReason>("reason")};
}

void JsonCoding<DistributionResult::Refused>::encode(json::Writer& w, const DistributionResult::Refused& v) {
    w.beginObject();
    w.field("reason", v.reason);
    w.endObject();
}

// The variant's case is chosen by CaseCoding from the node itself.
DistributionResult JsonCoding<DistributionResult>::decode(const json::Node& node) {
    return {CaseCoding<decltype(DistributionResult::value)>::decode(node)};
}

void JsonCoding<DistributionResult>::encode(json::Writer& w, const DistributionResult& v) {
    CaseCoding<decltype(DistributionResult::value)>::encode(w, v.value);
}

}  // namespace corvane
