#pragma once

#include <string_view>

namespace corvane {

// The text without white space and line breaks (ASCII and Unicode, UTF-8 encoded) at either end.
std::string_view trimWhitespace(std::string_view text);

}  // namespace corvane
