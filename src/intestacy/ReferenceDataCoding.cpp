#include "intestacy/ReferenceDataCoding.hpp"

#include <chrono>
#include <cstdio>

#include "domain/json/Json.hpp"

namespace corvane::referencedata {

namespace {

// Digits with at most one "." between digits, optionally preceded by "-": what the files hold.
bool isPlainDecimalText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == intStart) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    const std::size_t fracStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > fracStart && i == text.size();
}

}  // namespace

Decimal decodeDecimalString(const json::Node& node) {
    const std::string_view text = node.string();
    std::optional<Decimal> value;
    if (isPlainDecimalText(text)) value = Decimal::parse(text);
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
    return object.object().optionalField<std::int64_t>("dataVersion").value_or(0);
}

}  // namespace corvane::referencedata
