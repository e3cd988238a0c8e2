#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The plain-text layout of the readable results: aligned rows and wrapped paragraphs.
namespace corvane::cli {

// Writes `text` to `out` with a trailing line break.
void printLine(std::ostream& out, std::string_view text);
// The number of characters (code points) of UTF-8 text.
std::size_t displayWidth(std::string_view text);
// "label ........ value": the value ends at column `width` (at least one space between).
std::string lineItem(std::string_view label, std::string_view value, std::size_t width = 64);
// Each warning on standard error, "Warning: " and the text wrapped to 78 columns.
void printWarnings(std::ostream& err, const std::vector<std::string>& warnings);

// Words of `text` wrapped to `width` columns, each line starting with `indent`.
std::string wrapText(std::string_view text, std::size_t width = 78, std::string_view indent = "");

}  // namespace corvane::cli
