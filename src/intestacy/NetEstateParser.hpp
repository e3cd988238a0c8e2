#pragma once

#include <optional>
#include <string_view>

#include "domain/Money.hpp"

namespace corvane {

// Reads the net intestate estate as typed, by the rule of every amount field (AmountText.hpp):
// exactly as written, with as many decimals as typed. No value for an empty field or for text
// that is not an amount. Whether there is anything to distribute (an amount above 0) is the
// caller's question.
struct NetEstateParser {
    std::optional<Money> parse(std::string_view text) const;
};

}  // namespace corvane
