/*
 * Reads typed amounts by dropping commas, trimming the ends, allowing one "$", and checking the
 * digits-point-digits shape by hand before the exact parse.
 */
#include "domain/AmountText.hpp"

#include <string>

#include "domain/Text.hpp"

namespace corvane {

namespace {

std::string withoutCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ',') out += c;
    }
    return out;
}

}  // namespace

bool isBlankAmountText(std::string_view text) {
    return trimWhitespace(withoutCommas(text)).empty();
}

std::optional<Decimal> parseAmountText(std::string_view text) {
    const std::string plain = withoutCommas(text);
    std::string_view value = trimWhitespace(plain);
    // Only one "$" is removed: "$$5" leaves "$5", which has no leading digit.
    if (!value.empty() && value.front() == '$') value = trimWhitespace(value.substr(1));
    // ^\d+(\.\d+)?$
    std::size_t i = 0;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') ++i;
    // Blank text and ".5" stop here.
    if (i == 0) return std::nullopt;
    if (i < value.size()) {
        if (value[i] != '.') return std::nullopt;
        const std::size_t fractionStart = ++i;
        while (i < value.size() && value[i] >= '0' && value[i] <= '9') ++i;
        // "5." has no fraction digits and "5.5.5" stops short of the end; both are refused.
        if (i == fractionStart || i != value.size()) return std::nullopt;
    }
    return Decimal::parseExact(value);
}

}  // namespace corvane
