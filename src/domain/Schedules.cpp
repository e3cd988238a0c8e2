/*
 * JSON decoding and encoding for the two fee-scale schedules and their brackets. Each decode reads
 * a JSON object and builds the record by braced aggregate initialisation in struct member order.
 * Each encode writes the same keys in that order between beginObject and endObject. Schedules nest
 * their brackets, which the vector coding decodes one by one through the bracket codings here.
 */
#include "domain/Schedules.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

ProgressiveBracket JsonCoding<ProgressiveBracket>::decode(const json::Node& node) {
    const auto o = node.object();
    // Braced initialisation is positional: these values must stay in the order the struct declares
    // its members, because a reordered struct would not always fail to compile.
    return {o.field<Money>("lowerBound"), o.optionalField<Money>("upperBound"), o.field<Money>("baseFee"),
            o.field<Money>("marginalRatePerUnit")};
}

void JsonCoding<ProgressiveBracket>::encode(json::Writer& w, const ProgressiveBracket& v) {
    w.beginObject();
    w.field("lowerBound", v.lowerBound);
    // upperBound goes through optionalField on both sides, so an open-ended bracket's missing
    // bound is read back as absent.
    w.optionalField("upperBound", v.upperBound);
    w.field("baseFee", v.baseFee);
    w.field("marginalRatePerUnit", v.marginalRatePerUnit);
    w.endObject();
}

ProgressiveSchedule JsonCoding<ProgressiveSchedule>::decode(const json::Node& node) {
    const auto o = node.object();
    // title and sourceCitation are both strings, so swapping them here or in the struct would
    // compile and silently exchange the two.
    return {o.field<std::string>("id"),
            o.field<Jurisdiction>("jurisdiction"),
            o.field<std::string>("title"),
            o.field<std::string>("sourceCitation"),
            o.urlField("sourceUrl"),
            o.field<Instant>("effectiveFrom"),
            o.field<Money>("unitSize"),
            o.field<bool>("upperBoundsInclusive"),
            o.field<std::vector<ProgressiveBracket>>("brackets")};
}

void JsonCoding<ProgressiveSchedule>::encode(json::Writer& w, const ProgressiveSchedule& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("jurisdiction", v.jurisdiction);
    w.field("title", v.title);
    w.field("sourceCitation", v.sourceCitation);
    w.field("sourceUrl", v.sourceUrl);
    w.field("effectiveFrom", v.effectiveFrom);
    w.field("unitSize", v.unitSize);
    w.field("upperBoundsInclusive", v.upperBoundsInclusive);
    w.field("brackets", v.brackets);
    w.endObject();
}

SteppedBracket JsonCoding<SteppedBracket>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<Money>("lowerBound"), o.optionalField<Money>("upperBound"), o.field<Money>("fee")};
}

void JsonCoding<SteppedBracket>::encode(json::Writer& w, const SteppedBracket& v) {
    w.beginObject();
    w.field("lowerBound", v.lowerBound);
    w.optionalField("upperBound", v.upperBound);
    w.field("fee", v.fee);
    w.endObject();
}

SteppedSchedule JsonCoding<SteppedSchedule>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("id"),
            o.field<Jurisdiction>("jurisdiction"),
            o.field<std::string>("title"),
            o.field<std::string>("sourceCitation"),
            o.urlField("sourceUrl"),
            o.field<Instant>("effectiveFrom"),
            o.field<bool>("gstExempt"),
            o.field<bool>("upperBoundsInclusive"),
            o.field<std::vector<SteppedBracket>>("brackets")};
}

void JsonCoding<SteppedSchedule>::encode(json::Writer& w, const SteppedSchedule& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("jurisdiction", v.jurisdiction);
    w.field("title", v.title);
    w.field("sourceCitation", v.sourceCitation);
    w.field("sourceUrl", v.sourceUrl);
    w.field("effectiveFrom", v.effectiveFrom);
    w.field("gstExempt", v.gstExempt);
    w.field("upperBoundsInclusive", v.upperBoundsInclusive);
    w.field("brackets", v.brackets);
    w.endObject();
}

}  // namespace corvane
