/*
 * Reads and writes a fee quote and its parts as JSON objects. Each decode fills its struct by
 * brace initialisation from the same keys its encode writes. A Quote nests its EstateInput and
 * Citations, and Citations nests two ScheduleRef records. Money amounts use the Money coding's
 * decimal-string form.
 */
#include "domain/Quote.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

// Only matterReference may be absent; the other four keys go through field.
EstateInput JsonCoding<EstateInput>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<Money>("grossValue"), o.optionalField<std::string>("matterReference"), o.field<bool>("includeGST"),
            o.field<Instant>("applicationDate"), o.field<Jurisdiction>("jurisdiction")};
}

void JsonCoding<EstateInput>::encode(json::Writer& w, const EstateInput& v) {
    w.beginObject();
    w.field("grossValue", v.grossValue);
    w.optionalField("matterReference", v.matterReference);
    w.field("includeGST", v.includeGST);
    w.field("applicationDate", v.applicationDate);
    w.field("jurisdiction", v.jurisdiction);
    w.endObject();
}

ScheduleRef JsonCoding<ScheduleRef>::decode(const json::Node& node) {
    const auto o = node.object();
    // sourceUrl is read with urlField but written with the generic field.
    return {o.field<std::string>("id"), o.field<std::string>("title"), o.field<std::string>("sourceCitation"),
            o.urlField("sourceUrl"), o.field<Instant>("effectiveFrom")};
}

void JsonCoding<ScheduleRef>::encode(json::Writer& w, const ScheduleRef& v) {
    w.beginObject();
    w.field("id", v.id);
    w.field("title", v.title);
    w.field("sourceCitation", v.sourceCitation);
    w.field("sourceUrl", v.sourceUrl);
    w.field("effectiveFrom", v.effectiveFrom);
    w.endObject();
}

Citations JsonCoding<Citations>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<ScheduleRef>("professionalSchedule"), o.field<ScheduleRef>("filingSchedule")};
}

void JsonCoding<Citations>::encode(json::Writer& w, const Citations& v) {
    w.beginObject();
    w.field("professionalSchedule", v.professionalSchedule);
    w.field("filingSchedule", v.filingSchedule);
    w.endObject();
}

// Four Money members sit side by side in the brace list, so the keys must follow the struct's
// member order or amounts would silently swap. total is taken as stored, and nothing here checks
// it against the fee parts.
Quote JsonCoding<Quote>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<EstateInput>("input"),   o.field<Money>("professionalFee"), o.field<Money>("professionalFeeGST"),
            o.field<Money>("filingFee"),     o.field<Money>("total"),           o.field<Citations>("citations"),
            o.field<Instant>("calculatedAt")};
}

void JsonCoding<Quote>::encode(json::Writer& w, const Quote& v) {
    w.beginObject();
    w.field("input", v.input);
    w.field("professionalFee", v.professionalFee);
    w.field("professionalFeeGST", v.professionalFeeGST);
    w.field("filingFee", v.filingFee);
    w.field("total", v.total);
    w.field("citations", v.citations);
    w.field("calculatedAt", v.calculatedAt);
    w.endObject();
}

}  // namespace corvane
