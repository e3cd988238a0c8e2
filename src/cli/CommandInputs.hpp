#pragma once

#include <optional>
#include <string_view>

#include "cli/Arguments.hpp"
#include "data/DataBundle.hpp"
#include "domain/Instant.hpp"

namespace corvane::cli {

// The clock of the command: --now (ISO 8601 date-time with Z or an offset, or a full date),
// else the system clock. A malformed value is a usage error.
Instant nowFrom(const Arguments& args);
// An optional instant option such as --as-of; a malformed value is a usage error.
std::optional<Instant> instantOption(const Arguments& args, std::string_view name);
// The data bundle: --bundle DIR, else the shipped one. Fails with status 1 when it is missing.
DataBundle bundleFrom(const Arguments& args);

}  // namespace corvane::cli
