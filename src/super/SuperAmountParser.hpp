#pragma once

#include <optional>
#include <string_view>

#include "domain/Money.hpp"

namespace corvane {

// Reads one benefit component as typed, by the rule of every amount field (AmountText.hpp): an
// empty field is 0; a component may carry any number of decimals. No value otherwise.
struct SuperAmountParser {
    std::optional<Money> parse(std::string_view text) const;
};

}  // namespace corvane
