#pragma once

#include <optional>
#include <string_view>

#include "domain/Decimal.hpp"

namespace corvane {

// How an amount field reads what the user typed (a benefit component, the net intestate estate):
// "," is dropped wherever it stands, the ends are trimmed, and one leading "$" is allowed (with
// white space after it); what remains must be digits, optionally followed by a point and more
// digits. Signs, letters, inner spaces and a second point make it no amount. It never rounds:
// text with more significant digits than a Decimal holds is no amount either, so a long typo is
// refused rather than priced as some other figure. Any number of fraction digits is read; a field
// that wants fewer says so itself.

// True when nothing but commas and white space was typed: an empty field, not a typo.
bool isBlankAmountText(std::string_view text);

// The amount typed; no value for blank text and for anything that is not an amount as above.
std::optional<Decimal> parseAmountText(std::string_view text);

}  // namespace corvane
