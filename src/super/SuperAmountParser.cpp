/*
 * Turns typed text into Money: blank text counts as zero, and text that will not parse yields no
 * value.
 */
#include "super/SuperAmountParser.hpp"

#include "domain/AmountText.hpp"

namespace corvane {

std::optional<Money> SuperAmountParser::parse(std::string_view text) const {
    if (isBlankAmountText(text)) return Money::zero;
    const auto amount = parseAmountText(text);
    if (!amount) return std::nullopt;
    return Money{*amount};
}

}  // namespace corvane
