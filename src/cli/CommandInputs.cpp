/*
 * Turns the shared --now, instant and --bundle options into the values subcommands need, throwing
 * ExitError for the dispatcher to report.
 */
#include "cli/CommandInputs.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::cli {

std::optional<Instant> instantOption(const Arguments& args, std::string_view name) {
    const auto text = args.value(name);
    if (!text) return std::nullopt;
    auto instant = parseISO8601(*text);
    if (!instant) {
        throw usageError("Invalid --" + std::string(name) + " value '" + *text +
                         "': expected an ISO 8601 date-time such as 2025-03-01T10:30:00+11:00, or a date such as "
                         "2025-03-01.");
    }
    return instant;
}

Instant nowFrom(const Arguments& args) {
    if (auto now = instantOption(args, "now")) return *now;
    // Without --now, the system clock is truncated to whole milliseconds before becoming an
    // Instant.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DataBundle bundleFrom(const Arguments& args) {
    if (const auto dir = args.value("bundle")) {
        // The error_code overload keeps is_directory from throwing, so an inaccessible path simply
        // counts as not found.
        std::error_code ec;
        if (!std::filesystem::is_directory(*dir, ec)) throw ExitError(1, "Data bundle folder not found: " + *dir);
        return DataBundle(*dir);
    }
    try {
        return DataBundle::main();
    } catch (const BundleNotFound& error) {
        throw ExitError(1, error.what());
    }
}

}  // namespace corvane::cli
