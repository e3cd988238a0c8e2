#pragma once

#include <optional>
#include <string_view>

#include "domain/Money.hpp"

namespace corvane {

// Reads one benefit component as typed: commas removed, ends trimmed, empty is 0, and then only
// digits with an optional point and fraction (no sign, no currency symbol). No value otherwise.
struct SuperAmountParser {
    std::optional<Money> parse(std::string_view text) const;
};

}  // namespace corvane
