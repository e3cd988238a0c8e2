/*
 * Parses a typed day in one of three layouts by moving a cursor through the trimmed text. The ISO
 * form is recognised by its length and a dash at index 4. Otherwise a one- or two-digit day is
 * read first, and the next character chooses between the slash form and the month-name form. Each
 * layout must use up the whole text. The numbers then go through a calendar check, so 31/06/2023
 * scans but yields no value.
 */
#include "domain/CivilDateText.hpp"

#include <array>
#include <cctype>
#include <chrono>
#include <string>

namespace corvane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits from `at` on (at least `least`, at most `most` of them), moving `at` past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t least, std::size_t most) {
    std::size_t count = 0;
    int value = 0;
    while (at < text.size() && isDigit(text[at]) && count < most) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    // A digit still left here means the field is longer than `most` allows, so the field is
    // rejected rather than cut short. Reading "2023" as a day (at most 2 digits) fails instead of
    // giving 20; reading "2023-06-15" from 0 with 4..4 gives 2023 and leaves `at` on the dash.
    if (count < least || (at < text.size() && isDigit(text[at]))) return std::nullopt;
    return value;
}

bool skip(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::optional<unsigned> monthNamed(std::string_view word) {
    static constexpr std::array<std::string_view, 12> names{"january",   "february", "march",    "april",
                                                            "may",       "june",     "july",     "august",
                                                            "september", "october",  "november", "december"};
    std::string lower;
    for (const char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // This is the only four-letter abbreviation accepted; any other word must be a full month name
    // or exactly three letters.
    if (lower == "sept") return 9U;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A three-letter word matches a name's prefix, so "jun" and "JUN" both give 6; "may"
        // matches both as a full name and as a prefix, and gives 5.
        if (lower == names[i] || (lower.size() == 3 && names[i].substr(0, 3) == lower)) {
            return static_cast<unsigned>(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<CivilDate> validDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    // std::chrono's ok() rejects days past the end of the month, including 29 February in years
    // that are not leap years.
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    return CivilDate{year, static_cast<unsigned>(month), static_cast<unsigned>(day)};
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<CivilDate> parseCivilDate(std::string_view input) {
    const std::string_view text = trimmed(input);
    std::size_t at = 0;

    // 2023-06-15
    if (text.size() == 10 && text[4] == '-') {
        const auto year = digits(text, at, 4, 4);
        if (!year || !skip(text, at, '-')) return std::nullopt;
        const auto month = digits(text, at, 2, 2);
        if (!month || !skip(text, at, '-')) return std::nullopt;
        const auto day = digits(text, at, 2, 2);
        if (!day || at != text.size()) return std::nullopt;
        return validDate(*year, *month, *day);
    }

    const auto day = digits(text, at, 1, 2);
    if (!day) return std::nullopt;

    // 15/06/2023
    if (skip(text, at, '/')) {
        const auto month = digits(text, at, 1, 2);
        if (!month || !skip(text, at, '/')) return std::nullopt;
        const auto year = digits(text, at, 4, 4);
        if (!year || at != text.size()) return std::nullopt;
        return validDate(*year, *month, *day);
    }

    // 15 Jun 2023, 15 June 2023
    if (!skip(text, at, ' ')) return std::nullopt;
    // Extra spaces are allowed here and before the year, so "15   Jun  2023" parses; at least one
    // space is required each time.
    while (skip(text, at, ' ')) {
    }
    const std::size_t wordStart = at;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
    const auto month = monthNamed(text.substr(wordStart, at - wordStart));
    if (!month) return std::nullopt;
    // The dot is optional, so the result of skip is ignored here, unlike the required separators
    // around it.
    skip(text, at, '.');  // "Jun."
    if (!skip(text, at, ' ')) return std::nullopt;
    while (skip(text, at, ' ')) {
    }
    const auto year = digits(text, at, 4, 4);
    if (!year || at != text.size()) return std::nullopt;
    return validDate(*year, static_cast<int>(*month), *day);
}

}  // namespace corvane
