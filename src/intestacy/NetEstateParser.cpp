/*
 * Converts amount text to Money through parseAmountText, and returns no value whenever that parse
 * gives none.
 */
#include "intestacy/NetEstateParser.hpp"

#include "domain/AmountText.hpp"

namespace corvane {

std::optional<Money> NetEstateParser::parse(std::string_view text) const {
    const auto amount = parseAmountText(text);
    if (!amount) return std::nullopt;
    return Money{*amount};
}

}  // namespace corvane
