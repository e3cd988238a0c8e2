/*
 * Converts a StatuteCitation to and from a JSON object with four named fields. Decoding reads
 * label, headnote and summary as strings and the url through the object's URL-field reader;
 * encoding writes all four in that order.
 */
#include "citations/StatuteCitation.hpp"

#include "domain/json/JsonCodings.hpp"
#include "domain/json/JsonDecoding.hpp"
#include "domain/json/JsonWriter.hpp"

namespace corvane {

StatuteCitation JsonCoding<StatuteCitation>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("label"), o.field<std::string>("headnote"), o.field<std::string>("summary"),
            o.urlField("url")};
}

void JsonCoding<StatuteCitation>::encode(json::Writer& w, const StatuteCitation& v) {
    w.beginObject();
    w.field("label", v.label);
    w.field("headnote", v.headnote);
    w.field("summary", v.summary);
    w.field("url", v.url);
    w.endObject();
}

}  // namespace corvane
