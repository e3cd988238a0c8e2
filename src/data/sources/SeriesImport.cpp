/*
 * Turns the Reserve Bank's quarterly CPI table and daily cash-rate table into additions to the CPI
 * store and the cash-rate table, leaving every existing entry as it is. importCPI maps each table
 * row to a quarter key and checks that the quarters both sides hold agree within rounding. It then
 * appends only the unbroken run of quarters after the file's last, rescaled onto the file's base.
 * importCashRate reads the rate in force on each missing 1 January and dates the decision behind
 * it with decisionPublishedFor. Both work on a copy of the current data and raise its dataVersion
 * only when something was added, and parseReleaseDays builds the release-day map that importCPI
 * takes.
 */
#include "data/sources/SeriesImport.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "domain/Calendar.hpp"

namespace corvane::SeriesImport {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Messages write dates in UTC, the zone the table's dates are read in, so a period's date never
// shifts to a neighbouring day.
std::string longDate(Instant day) {
    return TimeZone::named("UTC").longDate(day);
}

// Names a cell for refusal messages: the file, the 1-based row, the column letter and the series
// ID.
std::string rowText(const RBATable& table, const RBATable::Series& series, std::size_t row) {
    return table.name() + ", row " + std::to_string(row) + ", column " + series.column + " (" + series.id + ")";
}

// "2026-Q3" as a sortable number; no value for another label.
std::optional<int> quarterKey(std::string_view label) {
    // Only the exact shape YYYY-Qn with n from 1 to 4 is accepted; a sign, a space or a year of
    // other than four digits gives no value.
    if (label.size() != 7 || label[4] != '-' || label[5] != 'Q' || label[6] < '1' || label[6] > '4') return {};
    int year = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (label[i] < '0' || label[i] > '9') return {};
        year = year * 10 + (label[i] - '0');
    }
    // Four keys per year, with quarter 1 lowest: "2026-Q3" -> 2026 * 4 + 2 = 8106. Consecutive
    // quarters differ by one across years too ("2025-Q4" is 8103, "2026-Q1" 8104).
    return year * 4 + (label[6] - '1');
}

// The last day of a quarter ("2026-Q3" -> 30 September 2026).
Instant quarterEnd(int key) {
    // Undoes quarterKey: 8106 -> year 2026, 8106 % 4 = 2, last month (2 + 1) * 3 = 9; chrono's
    // last then gives the month's final day, 30.
    const int year = key / 4;
    const unsigned lastMonth = static_cast<unsigned>(key % 4 + 1) * 3;
    const auto ymd = std::chrono::year(year) / std::chrono::month(lastMonth) / std::chrono::last;
    return instantFromUTCDate(year, lastMonth, static_cast<unsigned>(ymd.day()));
}

// Half a unit in the last printed place: "102.31" -> 0.005.
Decimal halfUnitOf(std::string_view text) {
    const auto point = text.find('.');
    // Counts the digits after the point, so it needs the text as printed rather than a re-read
    // value: "100" has no places -> 0.5, "102.31" has 2 -> 5 x 10^-3.
    const int places = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return Decimal::of(5, -(places + 1));
}

// Rounded to 30 significant digits (half away from zero), as the derived figures of the file are.
Decimal toSignificantDigits(const Decimal& value) {
    // Works on the text of the magnitude: the scale is the number of decimal places that leaves 30
    // significant digits.
    const std::string text = (value.isNegative() ? -value : value).toString();
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    int scale = 30;
    // "123.456" has 3 whole digits -> 27 places; "0.00123" has 2 zeros after the point -> 30 + 2 =
    // 32 places, which end 30 digits after the 1.
    if (whole != "0") {
        scale -= static_cast<int>(whole.size());
    } else if (point != std::string::npos) {
        scale += static_cast<int>(text.find_first_not_of('0', point + 1) - point - 1);
    }
    return value.rounded(scale, RoundingMode::plain);
}

// Whether two figures of the same quarter, each measured against its own December 2005 figure,
// can be roundings of one ratio.
bool sameRatioWithinRounding(const Decimal& a, const Decimal& aHalf, const Decimal& aBase, const Decimal& aBaseHalf,
                             const Decimal& b, const Decimal& bHalf, const Decimal& bBase, const Decimal& bBaseHalf) {
    // Interval test: each ratio's widest range runs from the lowest figure over the highest base
    // to the highest figure over the lowest base. Two ratios can stem from one true ratio exactly
    // when their ranges overlap. Each base must exceed its half unit so that the smaller
    // denominators stay positive.
    const Decimal aLow = (a - aHalf) / (aBase + aBaseHalf);
    const Decimal aHigh = (a + aHalf) / (aBase - aBaseHalf);
    const Decimal bLow = (b - bHalf) / (bBase + bBaseHalf);
    const Decimal bHigh = (b + bHalf) / (bBase - bBaseHalf);
    return !(aHigh < bLow || bHigh < aLow);
}

// The file's figures are published index numbers, to at least one decimal place; a stored value
// loses trailing zeros ("100.0" reads back as 100), so its rounding is taken as at most 0.05.
Decimal fileHalfUnit(const Decimal& value) {
    // A stored 100 prints as "100" and would give 0.5; the cap keeps the tolerance to one printed
    // decimal place, while "102.31" keeps its own 0.005.
    return std::min(halfUnitOf(value.toString()), Decimal::of(5, -2));
}

std::string tableDescription(const RBATable& table, const RBATable::Series& series) {
    // Uses the table's title, or its name when the title line is empty, and adds units and
    // publication date only when the table has them.
    std::string text = "RBA table " + (table.title().empty() ? table.name() : table.title()) + " (series " + series.id;
    if (!series.units.empty()) text += ", units \"" + series.units + "\"";
    text += ")";
    if (table.publicationDate()) text += ", published " + longDate(*table.publicationDate());
    return text;
}

}  // namespace

std::optional<std::string> quarterEndingOn(Instant date) {
    const CivilDate day = TimeZone::named("UTC").civilDate(date);
    // Months 3, 6, 9 and 12 end quarters 1 to 4, so every day of September 2026 gives "2026-Q3"
    // and any day of August gives no value.
    if (day.month % 3 != 0) return std::nullopt;
    return std::to_string(day.year) + "-Q" + std::to_string(day.month / 3);
}

Instant decisionPublishedFor(Instant effective) {
    static const Instant firstMeetingDayAnnouncement = instantFromUTCDate(2007, 12, 1);
    // Decisions before 1 December 2007 are published on their effective day, returned unchanged.
    if (effective < firstMeetingDayAnnouncement) return effective;
    // Flooring drops any time of day. The loop steps back at least one day and then over Saturdays
    // and Sundays, so an effective Wednesday gives the Tuesday and an effective Monday the Friday
    // before.
    sys_days day = std::chrono::floor<days>(effective);
    do {
        day -= days(1);
    } while (std::chrono::weekday(day) == std::chrono::Saturday || std::chrono::weekday(day) == std::chrono::Sunday);
    return std::chrono::time_point_cast<Instant::duration>(day);
}

std::map<std::string, Instant> parseReleaseDays(std::string_view text) {
    std::map<std::string, Instant> days;
    // Each pass takes the text up to the next comma. A trailing comma just ends the loop, but an
    // empty part elsewhere, or a space before a quarter, fails quarterKey and throws.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const auto equals = part.find('=');
        const std::string_view quarter = part.substr(0, equals);
        const auto day = equals == std::string_view::npos ? std::nullopt : parseFullDate(part.substr(equals + 1));
        if (!quarterKey(quarter) || !day) {
            throw std::invalid_argument("'" + std::string(part) +
                                        "' is not a quarter and its release day (e.g. 2026-Q3=2026-10-28).");
        }
        // A quarter given twice keeps the day of its last part.
        days[std::string(quarter)] = *day;
    }
    return days;
}

CPIImport importCPI(const CPIIndexStore& current, const RBATable& table,
                    const std::map<std::string, Instant>& releasedOn) {
    const RBATable::Series series = table.series(cpiSeriesID);
    if (series.observations.empty()) {
        throw TableRefused(table.name() + ", column " + series.column + " (" + series.id +
                           "): the series has no figures.");
    }

    // The file's 2005-Q4 entry is the base every converted figure is scaled by. Its presence also
    // means at least one label passes quarterKey below, so fileLast holds a value wherever it is
    // dereferenced.
    const auto fileBase = std::find_if(current.entries.begin(), current.entries.end(),
                                       [](const CPIIndexEntry& e) { return e.quarter == cpiBaseQuarter; });
    if (fileBase == current.entries.end()) {
        throw TableRefused("The CPI file has no " + std::string(cpiBaseQuarter) +
                           " quarter to convert figures against.");
    }
    std::optional<int> fileLast;
    // Holds the file's quarters by key, so a table row can be matched to the file entry for the
    // same quarter.
    std::map<int, const CPIIndexEntry*> fileQuarters;
    for (const auto& e : current.entries) {
        if (const auto key = quarterKey(e.quarter)) {
            fileQuarters[*key] = &e;
            fileLast = std::max(fileLast.value_or(*key), *key);
        }
    }

    // Every figure of the table by quarter.
    struct Figure {
        int key;
        std::string quarter;
        const RBATable::Observation* observation;
    };
    std::vector<Figure> figures;
    const RBATable::Observation* tableBase = nullptr;
    for (const auto& o : series.observations) {
        const auto quarter = quarterEndingOn(o.date);
        // Every row must fall in a quarter's last month; a single monthly row refuses the whole
        // table rather than being skipped.
        if (!quarter) {
            throw TableRefused(table.name() + ", row " + std::to_string(o.row) + ", column A: " + longDate(o.date) +
                               " is not the last month of a quarter; not a quarterly table.");
        }
        figures.push_back({*quarterKey(*quarter), *quarter, &o});
        if (*quarter == cpiBaseQuarter) tableBase = &o;
    }
    // figures is non-empty because the series has observations, so max_element points at a real
    // figure.
    const Figure& newest = *std::max_element(figures.begin(), figures.end(),
                                             [](const Figure& a, const Figure& b) { return a.key < b.key; });
    if (*fileLast > newest.key) {
        throw TableRefused(rowText(table, series, newest.observation->row) + ": the table's newest quarter, " +
                           newest.quarter + ", is older than the file's newest, " + fileQuarters[*fileLast]->quarter +
                           ".");
    }
    if (tableBase == nullptr) {
        throw TableRefused(table.name() + ", column " + series.column + " (" + series.id +
                           "): no figure for the December 2005 quarter, which every figure is measured against.");
    }

    // The table's half unit comes from its printed text, and the file's from fileHalfUnit because
    // stored values have lost their trailing zeros.
    const Decimal& tB = tableBase->value;
    const Decimal tBHalf = halfUnitOf(tableBase->text);
    const Decimal& fB = fileBase->value;
    const Decimal fBHalf = fileHalfUnit(fB);
    // t x fB / tB, rounded to 30 significant digits: a table figure of 150.0 with a table base of
    // 75.0 and a file base of 80 gives 160.
    const auto converted = [&](const Decimal& t) { return toSignificantDigits(t * fB / tB); };

    CPIImport result;
    result.series = current;
    result.tableUnits = series.units;
    std::optional<int> previous = fileLast;
    // figures is in row order, so new quarters are appended in the order the table prints them.
    for (const Figure& f : figures) {
        const auto& o = *f.observation;
        // A quarter that both sides hold is only checked, never rewritten.
        if (const auto held = fileQuarters.find(f.key); held != fileQuarters.end()) {
            const Decimal& fQ = held->second->value;
            if (!sameRatioWithinRounding(o.value, halfUnitOf(o.text), tB, tBHalf, fQ, fileHalfUnit(fQ), fB, fBHalf)) {
                throw TableRefused(rowText(table, series, o.row) + ": " + f.quarter + " is " + o.text +
                                   " in the table (" + converted(o.value).rounded(4, RoundingMode::plain).toString() +
                                   " on the file's base) but " + fQ.toString() +
                                   " in the file: the wrong table, or the series has been rebased.");
            }
            continue;
        }
        if (f.key <= *fileLast) continue;  // a quarter the file leaves out on purpose stays out
        // previous starts at the file's last quarter, so the first new quarter must directly
        // follow it and each later one must follow the one added before. A missing row, a repeated
        // quarter or rows out of order all stop the import.
        if (f.key != *previous + 1) {
            throw TableRefused(rowText(table, series, o.row) + ": " + f.quarter +
                               " follows a quarter with no figure; the table is incomplete.");
        }
        previous = f.key;

        CPIIndexEntry entry;
        entry.quarter = f.quarter;
        entry.value = converted(o.value);
        // A given release day wins; the table's publication date is only a fallback and is flagged
        // unconfirmed.
        if (const auto given = releasedOn.find(f.quarter); given != releasedOn.end()) {
            entry.publishedOn = given->second;
        } else if (table.publicationDate()) {
            entry.publishedOn = *table.publicationDate();
            entry.publishedOnUnconfirmed = true;
        } else {
            throw TableRefused(table.name() + ": no 'Publication date' row, and no release day was given for " +
                               f.quarter + ".");
        }
        // quarterEnd is midnight UTC at the start of the quarter's last day; with <=, a release at
        // that instant or earlier is refused.
        if (entry.publishedOn <= quarterEnd(f.key)) {
            throw TableRefused("The release day of " + f.quarter + ", " + longDate(entry.publishedOn) +
                               ", is not after the quarter ended.");
        }
        const std::string source = tableDescription(table, series);
        // Equal bases need no conversion, so the note names only the source and the base.
        if (tB == fB) {
            entry.convertedFromBase =
                "From " + source + ", on the file's own base (December 2005 quarter = " + fB.toString() + ").";
        } else {
            entry.convertedFromBase = "From " + source + ", as " + o.text +
                                      " (December 2005 quarter = " + tableBase->text + " on that base); converted to " +
                                      current.referenceBase.quarter + " = " + current.referenceBase.value.toString() +
                                      " as " + o.text + " x " + fB.toString() + " / " + tableBase->text +
                                      " so that its ratio to the December 2005 quarter equals the published ratio.";
        }
        result.added.push_back(entry);
        // addedAsPublished runs parallel to added, index for index.
        result.addedAsPublished.push_back(o.value);
        result.series.entries.push_back(std::move(entry));
    }
    // Checked after the loop, so a day given for a quarter the file already holds, or for one the
    // table lacks, refuses the import even when other quarters were added.
    for (const auto& [quarter, day] : releasedOn) {
        const bool used = std::any_of(result.added.begin(), result.added.end(),
                                      [&](const CPIIndexEntry& e) { return e.quarter == quarter; });
        if (!used) {
            throw TableRefused("A release day was given for " + quarter + ", which this table does not add.");
        }
    }
    // The edition rises only when the series grew; an import that adds nothing returns a copy of
    // the file as it was.
    if (!result.added.empty()) ++result.series.dataVersion;
    return result;
}

CashRateImport importCashRate(const LegacyInterestRateProvider& current, const RBATable& table) {
    const RBATable::Series series = table.series(cashRateSeriesID);
    const auto& days = series.observations;
    if (days.empty()) {
        throw TableRefused(table.name() + ", column " + series.column + " (" + series.id +
                           "): the series has no figures.");
    }
    // Dates must strictly increase, because the search for the last day before 1 January below
    // walks forward and stops at the first later date.
    for (std::size_t i = 1; i < days.size(); ++i) {
        if (days[i].date <= days[i - 1].date) {
            throw TableRefused(table.name() + ", row " + std::to_string(days[i].row) +
                               ", column A: the dates are not in order.");
        }
    }

    CashRateImport result;
    result.table = current;
    // newestYear stays 0 for an empty file, and the check below is then skipped.
    int newestYear = 0;
    for (const auto& e : current.entries) newestYear = std::max(newestYear, e.year);
    const auto firstYear = TimeZone::named("UTC").civilDate(days.front().date).year;
    const auto lastYear = TimeZone::named("UTC").civilDate(days.back().date).year;
    if (!current.entries.empty() && days.back().date < instantFromUTCDate(newestYear, 1, 1)) {
        throw TableRefused(rowText(table, series, days.back().row) + ": the table's newest day, " +
                           longDate(days.back().date) + ", is older than the file's newest year, " +
                           std::to_string(newestYear) + ".");
    }

    // Starting after the table's first year means the table's first day lies before each 1 January
    // looked at, so the forward search below starts on a valid day.
    for (int year = firstYear + 1; year <= lastYear; ++year) {
        const bool held = std::any_of(current.entries.begin(), current.entries.end(),
                                      [year](const RBACashRateEntry& e) { return e.year == year; });
        // A year the file already has is left alone; a year missing between held years is filled
        // like any other.
        if (held) continue;
        const Instant newYear = instantFromUTCDate(year, 1, 1);
        // The last day before 1 January, and the first day of the run of that rate.
        std::size_t last = 0;
        while (last + 1 < days.size() && days[last + 1].date < newYear) ++last;
        std::size_t first = last;
        while (first > 0 && days[first - 1].value == days[last].value) --first;
        // Reaching index 0 means the rate is unchanged back to the table's first day, so the day
        // it was set is not shown. For example, a table that starts mid-year at 4.35% and holds
        // that rate to 1 January is refused for that year.
        if (first == 0) {
            throw TableRefused(rowText(table, series, days.front().row) +
                               ": the table does not show when the rate in force on 1 January " + std::to_string(year) +
                               " (" + days[last].text + "%) was set: it is already that rate on its first day, " +
                               longDate(days.front().date) + ".");
        }
        // A row dated 1 January itself is not used: the rate is that of the last day strictly
        // before it, and days[first], the first day of that run, is taken as the day the decision
        // took effect.
        RBACashRateEntry entry;
        entry.year = year;
        entry.cashRatePctBeforeJan1 = days[last].value;
        entry.rbaPublicationDate = decisionPublishedFor(days[first].date);
        // A target of 4.35 gives an interest rate of 6.35.
        entry.interestRatePct = days[last].value + Decimal::fromInteger(2);
        result.added.push_back(entry);
    }
    if (!result.added.empty()) {
        // Appended in year order after the entries already there, which stay as they are.
        result.table.entries.insert(result.table.entries.end(), result.added.begin(), result.added.end());
        // The edition rises only when years were added.
        ++result.table.dataVersion;
    }
    return result;
}

}  // namespace corvane::SeriesImport
