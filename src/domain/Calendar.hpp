#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/Instant.hpp"

namespace corvane {

// A day in the Gregorian calendar.
struct CivilDate {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// An IANA time zone with Gregorian calendar arithmetic, backed by ICU's own zone data.
class TimeZone {
public:
    // Throws std::runtime_error when ICU does not know the zone.
    static TimeZone named(std::string_view ianaName);
    static const TimeZone& sydney();
    // The process's local zone (the TZ environment variable, else the system setting): the
    // "user's current calendar". It is looked up when the zone is first used.
    static TimeZone local();

    std::string id() const;
    CivilDate civilDate(Instant instant) const;
    // Local midnight at the start of the day that contains the instant.
    Instant startOfDay(Instant instant) const;
    // Local midnight at the start of the given day (on a day whose midnight a clock change skips,
    // the first instant of that day).
    Instant startOfDay(CivilDate date) const;
    // The same wall-clock time `years` calendar years later (29 February falls back to the
    // 28th); no value when the calendar cannot form that date.
    std::optional<Instant> addingYears(Instant instant, int years) const;
    // The en_AU long date of the instant's day in this zone, e.g. "1 March 2025".
    std::string longDate(Instant instant) const;

private:
    struct Impl;
    explicit TimeZone(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

}  // namespace corvane
