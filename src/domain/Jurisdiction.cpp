#include "domain/Jurisdiction.hpp"

#include "domain/json/Json.hpp"

namespace corvane {

std::string_view rawValue(Jurisdiction j) {
    switch (j) {
        case Jurisdiction::nsw: return "NSW";
    }
    return "NSW";
}

std::optional<Jurisdiction> jurisdictionFromRawValue(std::string_view text) {
    for (Jurisdiction j : allJurisdictions) {
        if (rawValue(j) == text) return j;
    }
    return std::nullopt;
}

std::string_view displayName(Jurisdiction j) {
    switch (j) {
        case Jurisdiction::nsw: return "New South Wales";
    }
    return "New South Wales";
}

const TimeZone& timeZone(Jurisdiction j) {
    switch (j) {
        case Jurisdiction::nsw: return TimeZone::sydney();
    }
    return TimeZone::sydney();
}

Jurisdiction JsonCoding<Jurisdiction>::decode(const json::Node& node) {
    const std::string_view text = node.string();
    auto j = jurisdictionFromRawValue(text);
    if (!j) node.fail("Cannot initialize Jurisdiction from invalid String value " + std::string(text));
    return *j;
}

void JsonCoding<Jurisdiction>::encode(json::Writer& writer, Jurisdiction value) {
    writer.string(rawValue(value));
}

}  // namespace corvane
