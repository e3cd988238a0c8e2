#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/Arguments.hpp"
#include "data/DataBundle.hpp"
#include "domain/Instant.hpp"

namespace corvane::cli {

inline constexpr std::string_view invalidAmountMessage = "Enter a valid dollar amount (e.g. 1234567.89)";

// The clock of the command: --now (ISO 8601 date-time with Z or an offset, or a full date),
// else the system clock. A malformed value is a usage error.
Instant nowFrom(const Arguments& args);
// An optional instant option such as --as-of; a malformed value is a usage error.
std::optional<Instant> instantOption(const Arguments& args, std::string_view name);
// The data bundle: --bundle DIR, else the shipped one. Fails with status 1 when it is missing.
DataBundle bundleFrom(const Arguments& args);

// Writes `text` to `out` with a trailing line break.
void printLine(std::ostream& out, std::string_view text);

// --pdf FILE: renders the document and writes it atomically to `path` (a temporary file in the
// same folder, then a rename). Any failure leaves no file behind and fails with status 1 and a
// message naming the file.
void savePdf(const std::string& path, const std::function<std::string()>& render);

}  // namespace corvane::cli

namespace corvane::cli {

// The number of characters (code points) of UTF-8 text.
std::size_t displayWidth(std::string_view text);
// "label ........ value": the value ends at column `width` (at least one space between).
std::string lineItem(std::string_view label, std::string_view value, std::size_t width = 64);
// Words of `text` wrapped to `width` columns, each line starting with `indent`.
std::string wrapText(std::string_view text, std::size_t width = 78, std::string_view indent = "");

}  // namespace corvane::cli
