#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The text without white space and line breaks (ASCII and Unicode, UTF-8 encoded) at either end.
std::string_view trimWhitespace(std::string_view text);

// The text with every control character written as a JSON-style escape ("\u001b"): the C0
// controls, DEL and the C1 controls (U+0080 to U+009F). A message that quotes what a user or a
// file supplied passes it through this, so the quoted text can never drive a terminal.
std::string escapeControlCharacters(std::string_view text);

}  // namespace corvane
