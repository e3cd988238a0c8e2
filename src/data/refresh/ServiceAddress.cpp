/*
 * Reads service addresses from the environment and judges whether an address may be fetched from.
 */
#include "data/refresh/ServiceAddress.hpp"

#include <cstdlib>

#include "data/refresh/HttpClient.hpp"

namespace corvane::ServiceAddress {

std::string fromEnvironment(std::string_view variable, std::string_view fallback) {
    const char* value = std::getenv(std::string(variable).c_str());
    // A variable set to empty text falls back, just as an unset one does.
    return value != nullptr && value[0] != '\0' ? std::string(value) : std::string(fallback);
}

std::optional<std::string> refusal(std::string_view address) {
    // The query and fragment test runs first, so an address with both problems gets this reason.
    // Any HttpError from requireSecureURL becomes the scheme reason.
    if (address.find_first_of("?#") != std::string_view::npos) return "it must not have a query or a fragment.";
    try {
        requireSecureURL(address);
    } catch (const HttpError&) {
        return "only an https address, or plain http to this computer (127.0.0.1, ::1, localhost), is accepted.";
    }
    return std::nullopt;
}

}  // namespace corvane::ServiceAddress
