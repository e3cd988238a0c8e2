#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/sources/RBATable.hpp"
#include "domain/Instant.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"

namespace corvane {

// Bringing the CPI series and the cash-rate interest table up to date from the Reserve Bank's own
// statistical tables: G1 "Consumer Price Inflation" (series GCPIAG, the All-Groups index, one
// row per quarter) and F1 "Interest Rates and Yields – Money Market" (series FIRMMCRTD, the
// cash rate target, one row per business day). Nothing already in a file is changed; every
// refusal is a TableRefused naming the row and column at fault.
namespace SeriesImport {

inline constexpr std::string_view cpiSeriesID = "GCPIAG";
inline constexpr std::string_view cashRateSeriesID = "FIRMMCRTD";

// The quarter "2005-Q4" whose value every later figure is measured against.
inline constexpr std::string_view cpiBaseQuarter = "2005-Q4";

// What a CPI import adds.
struct CPIImport {
    CPIIndexStore series;                   // the whole series with the new quarters (edition + 1)
    std::vector<CPIIndexEntry> added;       // the new quarters, oldest first; empty: nothing to add
    std::vector<Decimal> addedAsPublished;  // the table's figure of each, on the table's base
    std::string tableUnits;                 // the table's units ("Index, September 2025 month = 100")
};

// Appends to `current` every quarter of the table after the file's last, converted to the
// file's reference base so that its ratio to the December 2005 quarter equals the table's
// (to 30 significant digits), with a note naming the table and its publication date. The
// release day of a new quarter comes from `releasedOn` ("2026-Q3"), else from the table's
// publication date, marked unconfirmed. Refuses a table without the series, one whose newest
// quarter is older than the file's, one without the December 2005 quarter, a quarter in both
// that disagrees with the file beyond the rounding of the two figures (the wrong table or a new
// rebasing), a release day for a quarter the table does not add or one before its quarter ended.
CPIImport importCPI(const CPIIndexStore& current, const RBATable& table,
                    const std::map<std::string, Instant>& releasedOn = {});

// What a cash-rate import adds.
struct CashRateImport {
    LegacyInterestRateProvider table;     // the whole table with the new years (edition + 1)
    std::vector<RBACashRateEntry> added;  // the new years, in order; empty: nothing to add
};

// Adds every year that `current` lacks and whose 1 January the table covers: the target in
// force on 1 January, the date the decision that set it was published, and the interest rate
// 2 points above. Refuses a table without the series, one whose newest day is before 1 January
// of the file's newest year, and one that does not show when a rate it needs was set.
CashRateImport importCashRate(const LegacyInterestRateProvider& current, const RBATable& table);

// The publication of a decision that took effect on `effective`: the same day until November
// 2007 (the Bank announced on the morning a change took effect), the business day before from
// December 2007 (announced on the Board's meeting day, effective the next day).
Instant decisionPublishedFor(Instant effective);

// "2026-Q3" for a date in the quarter's last month; no value for any other date.
std::optional<std::string> quarterEndingOn(Instant date);

// Reads "--released" text: "2026-Q3=2026-10-28", several separated by commas. Throws
// std::invalid_argument naming the part that cannot be read.
std::map<std::string, Instant> parseReleaseDays(std::string_view text);

}  // namespace SeriesImport

}  // namespace corvane
