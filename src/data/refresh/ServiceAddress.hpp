#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The rule for every address the program fetches from over the network (the data endpoint, the
// update feed): HTTPS anywhere, or plain HTTP only to this computer, so that nobody on the path
// can substitute what is fetched.
namespace ServiceAddress {

// The value of the environment variable `variable` when it is set and not empty, else
// `fallback`.
std::string fromEnvironment(std::string_view variable, std::string_view fallback);

// Why `address` may not be used, as the end of a sentence ("it must not have a query or a
// fragment."), or no value when it may: an https URL, or an http URL to a loopback address
// (127.0.0.0/8, ::1, localhost), without a query or fragment.
std::optional<std::string> refusal(std::string_view address);

}  // namespace ServiceAddress

}  // namespace corvane
