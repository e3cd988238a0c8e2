/*
 * Reads and writes ISO 8601 instants by hand. readDigits and readDate check fixed positions,
 * parseISO8601 adds the time, fraction and zone offset and converts to UTC, and formatISO8601
 * writes the UTC form back with fixed-width fields. Only years 0000 to 9999 are read, so every
 * parsed instant formats to text that parses to it again.
 */
#include "domain/Instant.hpp"

#include <cstdio>

namespace corvane {

namespace {

using namespace std::chrono;

// Reads exactly `count` ASCII digits at `pos`.
bool readDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // Fails, leaving out untouched, when the digits would run past the end; no sign is accepted.
    if (pos + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

std::optional<sys_days> readDate(std::string_view text) {
    int y = 0;
    int m = 0;
    int d = 0;
    // Only the first ten characters are checked, so callers decide what may follow the date.
    if (text.size() < 10 || !readDigits(text, 0, 4, y) || text[4] != '-' || !readDigits(text, 5, 2, m) ||
        text[7] != '-' || !readDigits(text, 8, 2, d)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 2023-02-29, month 13 or day 00.
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd};
}

}  // namespace

std::optional<Instant> parseFullDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    auto date = readDate(text);
    if (!date) return std::nullopt;
    return Instant{*date};
}

std::optional<Instant> parseISO8601(std::string_view text) {
    if (text.size() == 10) return parseFullDate(text);
    auto date = readDate(text);
    // Twenty characters is the shortest full form: nineteen for the date and time plus at least a
    // zone letter. This also keeps text[19] below in range.
    if (!date || text.size() < 20 || text[10] != 'T') return std::nullopt;
    int hh = 0;
    int mm = 0;
    int ss = 0;
    if (!readDigits(text, 11, 2, hh) || text[13] != ':' || !readDigits(text, 14, 2, mm) || text[16] != ':' ||
        !readDigits(text, 17, 2, ss)) {
        return std::nullopt;
    }
    if (hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    std::size_t pos = 19;
    int millis = 0;
    if (text[pos] == '.') {
        ++pos;
        const std::size_t start = pos;
        // Digit weights run 100, 10, 1, then 0, so ".5" gives 500 ms and ".1239" gives 123; digits
        // past milliseconds add nothing.
        int scale = 100;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            millis += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        if (pos == start) return std::nullopt;
    }
    minutes offset{0};
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos] == '-';
        int oh = 0;
        int om = 0;
        if (!readDigits(text, pos + 1, 2, oh) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !readDigits(text, pos + 4, 2, om) || oh > 23 || om > 59) {
            return std::nullopt;
        }
        offset = hours{oh} + minutes{om};
        if (negative) offset = -offset;
        pos += 6;
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    // The offset is subtracted to reach UTC: 2025-03-01T10:00:00+10:00 becomes
    // 2025-03-01T00:00:00Z.
    const Instant instant = Instant{*date} + hours{hh} + minutes{mm} + seconds{ss} + milliseconds{millis} - offset;
    // An offset can carry a time at either end of the calendar into the year before 0000 or
    // after 9999, which the written form (four-digit years, UTC) cannot hold: refused, so that
    // every instant read is written back as text that reads to it.
    const int utcYear = static_cast<int>(year_month_day{floor<days>(instant)}.year());
    if (utcYear < 0 || utcYear > 9999) return std::nullopt;
    return instant;
}

std::string formatISO8601(Instant instant) {
    // floor, rather than a cast, keeps the time of day within [0, 24h) for instants before 1970.
    const auto dayPoint = floor<days>(instant);
    const year_month_day ymd{dayPoint};
    const hh_mm_ss<milliseconds> time{instant - dayPoint};
    const int year = static_cast<int>(ymd.year());
    // Out-of-range years go through snprintf, which can show a sign and more than four digits;
    // milliseconds are not written on this path.
    if (year < 0 || year > 9999) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", year, static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()), static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
        return buffer;
    }
    // Written by hand: this runs for every date of every record written.
    char out[24] = "0000-00-00T00:00:00.000";
    // Writes value right to left in exactly width digits, zero-padded; for example, put(5, 3, 2)
    // writes "03".
    const auto put = [&out](std::size_t pos, unsigned value, std::size_t width) {
        for (std::size_t i = width; i > 0; --i) {
            out[pos + i - 1] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    };
    put(0, static_cast<unsigned>(year), 4);
    put(5, static_cast<unsigned>(ymd.month()), 2);
    put(8, static_cast<unsigned>(ymd.day()), 2);
    put(11, static_cast<unsigned>(time.hours().count()), 2);
    put(14, static_cast<unsigned>(time.minutes().count()), 2);
    put(17, static_cast<unsigned>(time.seconds().count()), 2);
    const auto ms = static_cast<unsigned>(time.subseconds().count());
    // A whole second ends at 20 characters, with Z in place of the point. Otherwise three fraction
    // digits follow, so 1500 ms past midnight becomes "...T00:00:01.500Z".
    if (ms == 0) {
        out[19] = 'Z';
        return std::string(out, 20);
    }
    put(20, ms, 3);
    out[23] = 'Z';
    return std::string(out, 24);
}

Instant instantFromUTCDate(int y, unsigned m, unsigned d) {
    return Instant{sys_days{year{y} / month{m} / day{d}}};
}

}  // namespace corvane
