#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// CORVANE_DATA_ENDPOINT holds an address the refresh may not use.
class DataEndpointRefused : public std::runtime_error {
public:
    explicit DataEndpointRefused(const std::string& message) : std::runtime_error(message) {}
};

// Where the refreshed CPI and cash-rate series are published.
namespace DataEndpoint {

// The publisher's base address. A placeholder under the reserved ".example" domain until the
// real host is fixed for release: it never resolves, so until then a refresh changes nothing
// unless CORVANE_DATA_ENDPOINT names a mirror.
inline constexpr std::string_view defaultBaseAddress = "https://data.corvane.example";

// Overrides the base address, for mirrors and tests (empty counts as unset).
inline constexpr std::string_view environmentVariable = "CORVANE_DATA_ENDPOINT";

inline constexpr std::string_view cpiPath = "/data/nsw.cpi-quarterly.json";
inline constexpr std::string_view rbaPath = "/data/nsw.rba-cash-rate.json";

// The base address in use: CORVANE_DATA_ENDPOINT when set, else defaultBaseAddress, without
// trailing slashes. Throws DataEndpointRefused when the variable holds anything but an https
// URL, or an http URL to a loopback address, without a query or fragment.
std::string baseAddress();

// The base address followed by `path` ("/data/...").
std::string url(std::string_view path);

}  // namespace DataEndpoint

}  // namespace corvane
