#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A point in time, to the millisecond, on the UTC time line.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// ISO 8601 date-time with "Z" or a "+HH:MM"/"-HH:MM" offset and optional fractional seconds
// (digits past milliseconds are truncated), or a full date "YYYY-MM-DD" meaning midnight UTC.
std::optional<Instant> parseISO8601(std::string_view text);

// Only a full date "YYYY-MM-DD" (four, two and two digits), meaning midnight UTC: the rule of
// the shipped data files.
std::optional<Instant> parseFullDate(std::string_view text);

// "2025-03-01T00:00:00Z"; milliseconds (".123") only when the instant is not a whole second.
std::string formatISO8601(Instant instant);

// The instant of midnight UTC starting the given civil date.
Instant instantFromUTCDate(int year, unsigned month, unsigned day);

}  // namespace corvane
