/*
 * Resolves the refresh server's base address from the environment or the default, refuses unusable
 * ones, strips trailing slashes and appends resource paths.
 */
#include "data/refresh/DataEndpoint.hpp"

#include "data/refresh/ServiceAddress.hpp"

namespace corvane::DataEndpoint {

std::string baseAddress() {
    std::string base = ServiceAddress::fromEnvironment(environmentVariable, defaultBaseAddress);
    if (const auto why = ServiceAddress::refusal(base)) {
        throw DataEndpointRefused(std::string(environmentVariable) + " is not a usable data endpoint ('" + base +
                                  "'): " + *why);
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string url(std::string_view path) {
    return baseAddress() + std::string(path);
}

}  // namespace corvane::DataEndpoint
