#include "super/SuperAmountParser.hpp"

#include <string>

#include "domain/Text.hpp"

namespace corvane {

std::optional<Money> SuperAmountParser::parse(std::string_view text) const {
    std::string withoutCommas;
    withoutCommas.reserve(text.size());
    for (char c : text) {
        if (c != ',') withoutCommas += c;
    }
    const std::string_view value = trimWhitespace(withoutCommas);
    if (value.empty()) return Money::zero;
    // ^\d+(\.\d+)?$
    std::size_t i = 0;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') ++i;
    if (i == 0) return std::nullopt;
    if (i < value.size()) {
        if (value[i] != '.') return std::nullopt;
        const std::size_t fractionStart = ++i;
        while (i < value.size() && value[i] >= '0' && value[i] <= '9') ++i;
        if (i == fractionStart || i != value.size()) return std::nullopt;
    }
    auto amount = Decimal::parseExact(value);
    if (!amount || amount->isNegative()) return std::nullopt;
    return Money{*amount};
}

}  // namespace corvane
