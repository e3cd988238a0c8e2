/*
 * Gives each jurisdiction its text, display name and time zone, and codes it in JSON as that text.
 * The jurisdictionTexts table drives text in both directions and JSON decoding, so they agree.
 */
#include "domain/Jurisdiction.hpp"

#include "domain/CaseCoding.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

namespace {
constexpr std::array<std::pair<Jurisdiction, std::string_view>, 1> jurisdictionTexts{{{Jurisdiction::nsw, "NSW"}}};
}  // namespace

std::string_view rawValue(Jurisdiction j) {
    return enumerationText(jurisdictionTexts, j);
}

std::optional<Jurisdiction> jurisdictionFromRawValue(std::string_view text) {
    return enumerationFromText(jurisdictionTexts, text);
}

std::string_view displayName(Jurisdiction j) {
    switch (j) {
        case Jurisdiction::nsw: return "New South Wales";
    }
    // Reached only for a value outside the enumeration, which then answers as for NSW.
    return "New South Wales";
}

const TimeZone& timeZone(Jurisdiction j) {
    switch (j) {
        case Jurisdiction::nsw: return TimeZone::sydney();
    }
    return TimeZone::sydney();
}

Jurisdiction JsonCoding<Jurisdiction>::decode(const json::Node& node) {
    return decodeTextEnumeration(node, jurisdictionTexts);
}

void JsonCoding<Jurisdiction>::encode(json::Writer& writer, Jurisdiction value) {
    writer.string(rawValue(value));
}

}  // namespace corvane
