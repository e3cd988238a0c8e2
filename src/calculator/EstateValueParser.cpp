/*
 * Reads a typed estate value into Money: it strips dollar signs and commas, trims, checks the
 * characters and the shape of the decimal part, and only then parses the digits.
 */
#include "calculator/EstateValueParser.hpp"

#include <string>

#include "domain/Text.hpp"

namespace corvane {

std::optional<Money> EstateValueParser::parse(std::string_view text) const {
    std::string stripped;
    stripped.reserve(text.size());
    for (char c : text) {
        if (c != '$' && c != ',') stripped += c;
    }
    const std::string_view value = trimWhitespace(stripped);
    if (value.empty()) return std::nullopt;
    std::size_t points = 0;
    for (char c : value) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    if (points > 1) return std::nullopt;
    if (points == 1) {
        const std::size_t point = value.find('.');
        const std::size_t cents = value.size() - point - 1;
        // Refuses ".5", "5." and "5.123": a point needs a digit before it and one or two after.
        if (point == 0 || cents == 0 || cents > 2) return std::nullopt;
    }
    auto amount = Decimal::parseExact(value);
    if (!amount) return std::nullopt;
    return Money{*amount};
}

}  // namespace corvane
