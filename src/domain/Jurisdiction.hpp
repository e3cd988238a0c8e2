#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "domain/Calendar.hpp"
#include "domain/Hashing.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// The jurisdiction whose fee schedules apply. Text-valued: its JSON value is its text.
enum class Jurisdiction { nsw };

inline constexpr std::array<Jurisdiction, 1> allJurisdictions{Jurisdiction::nsw};

std::string_view rawValue(Jurisdiction j);  // "NSW"
std::optional<Jurisdiction> jurisdictionFromRawValue(std::string_view text);
std::string_view displayName(Jurisdiction j);  // "New South Wales"
// Calendar days of the jurisdiction are reckoned in this zone ("Australia/Sydney").
const TimeZone& timeZone(Jurisdiction j);

inline void hashAppend(Hasher& h, Jurisdiction j) {
    h.mix(static_cast<std::uint64_t>(j));
}

template <>
struct JsonCoding<Jurisdiction> {
    static Jurisdiction decode(const json::Node& node);
    static void encode(json::Writer& writer, Jurisdiction value);
};

}  // namespace corvane
