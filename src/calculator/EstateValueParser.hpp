#pragma once

#include <optional>
#include <string_view>

#include "domain/Money.hpp"

namespace corvane {

// Reads the estate value a user types: "$" and "," are dropped wherever they stand, the ends are
// trimmed, and what remains must be digits with at most one point and one or two cents digits.
// Gives no value for anything else; it never says why.
struct EstateValueParser {
    std::optional<Money> parse(std::string_view text) const;
};

}  // namespace corvane
