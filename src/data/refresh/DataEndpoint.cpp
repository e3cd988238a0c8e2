#include "data/refresh/DataEndpoint.hpp"

#include <cstdlib>

#include "data/refresh/HttpClient.hpp"

namespace corvane::DataEndpoint {

std::string baseAddress() {
    const char* fromEnvironment = std::getenv(std::string(environmentVariable).c_str());
    const bool overridden = fromEnvironment != nullptr && fromEnvironment[0] != '\0';
    std::string base = overridden ? std::string(fromEnvironment) : std::string(defaultBaseAddress);
    const auto refuse = [&](const std::string& why) -> DataEndpointRefused {
        return DataEndpointRefused(std::string(environmentVariable) + " is not a usable data endpoint ('" + base +
                                   "'): " + why);
    };
    if (base.find_first_of("?#") != std::string::npos) throw refuse("it must not have a query or a fragment.");
    try {
        requireSecureURL(base);
    } catch (const HttpError&) {
        throw refuse("only an https address, or plain http to this computer (127.0.0.1, ::1, localhost), is accepted.");
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string url(std::string_view path) {
    return baseAddress() + std::string(path);
}

}  // namespace corvane::DataEndpoint
