/*
 * Converts reference-data values between JSON and domain types. Decimals travel as strings, dates
 * as plain day text where they can, and the file's version defaults to zero.
 */
#include "intestacy/ReferenceDataCoding.hpp"

#include <chrono>
#include <cstdio>

#include "domain/json/Json.hpp"

namespace corvane::referencedata {

Decimal decodeDecimalString(const json::Node& node) {
    const std::string_view text = node.string();
    const std::optional<Decimal> value = Decimal::parse(text);
    // Bad text is reported at this node's path, naming the offending string.
    if (!value) node.fail("Invalid decimal string: '" + std::string(text) + "'");
    return *value;
}

void encodeDecimalString(json::Writer& writer, const Decimal& value) {
    writer.string(value.toString());
}

void encodeDate(json::Writer& writer, Instant value) {
    using namespace std::chrono;
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const int y = static_cast<int>(ymd.year());
    // Anything that is not exactly midnight UTC, or whose year needs more than four digits, uses
    // the writer's general Instant form; e.g. 2021-03-15T00:00Z prints as "2021-03-15".
    if (day != value || y < 0 || y > 9999) {
        writer.value(value);
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", y, static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    writer.string(text);
}

std::int64_t decodeDataVersion(const json::Node& object) {
    // A missing or null field gives 0.
    return object.object().optionalField<std::int64_t>("dataVersion").value_or(0);
}

}  // namespace corvane::referencedata
