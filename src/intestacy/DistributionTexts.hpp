#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "domain/Calendar.hpp"
#include "domain/Distribution.hpp"
#include "domain/PersonNames.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"

// What users read about an intestacy distribution, in one place for every view of it. The
// results view (the screen and the command-line text) and the PDF report word some things
// differently; both wordings are kept here, side by side.
namespace corvane::DistributionTexts {

// The results view.
inline constexpr std::string_view title = "Intestacy Calculator";
inline constexpr std::string_view subtitle = "NSW intestacy distribution \u2014 Succession Act 2006 (NSW), Chapter 4";
inline constexpr std::string_view netEstateCaption = "NET INTESTATE ESTATE";
inline constexpr std::string_view statutoryNotesCaption = "STATUTORY NOTES";
inline constexpr std::string_view auditCaption = "AUDIT";
inline constexpr std::string_view pausedHeadline = "Final distribution suspended";
inline constexpr std::string_view pausedText =
    "s 133(4) \u2014 an application or notice of application under Chapter 4 Part 4.4 is pending. Personal "
    "representative must not distribute.";
inline constexpr std::string_view provisionalCaption = "PROVISIONAL ADVISORY CALCULATION";
inline constexpr std::string_view refusedHeadline = "Calculator out of scope";
// What the screen shows before there is an outcome.
inline constexpr std::string_view emptyState = "Enter an estate value and survivors to calculate distribution";
inline constexpr std::string_view disclaimer =
    "Estimate only. NSW intestacy distribution under Chapter 4 of the Succession Act 2006 (NSW). Does not constitute "
    "legal advice. Verify against the Act before relying on the result.";

// A taker as every view names them: the entitlement's label, with the person's name beside it
// when one is known ("Issue — Sam Citizen", "Parent — Mother"). Without a name from `names`,
// the name the engine gave the person stands where it says more than the label.
std::string takerHeading(const Entitlement& entitlement, const PersonNames& names);
// The name alone, when there is one: from `names`, else the engine's name for the person unless
// it is only one of the entitlement's labels ("Issue" under "Issue + Issue").
std::optional<std::string> takerName(const Entitlement& entitlement, const PersonNames& names);

// A note's citation label ("s 140", "ss 115–121") and its text in the results view.
std::string noteCitation(const DistributionNote& note);
std::string noteText(const DistributionNote& note);
// The summary shown under the refusal headline.
std::string_view refusalSummary(RefusalReason reason);
// "CPI 2023-Q1; RBA cash rate 4.35% → interest 6.35% (from 2024)".
std::string auditLine(const ScheduleRefs& refs);

// An index value as the ABS publishes it, to one decimal place ("146.4"): a value converted
// from another reference base carries many more digits, which stay in the calculation and the
// record but mean nothing to a reader.
std::string publishedIndex(const Decimal& value);

// How the spouse's share is made up, for the lines under the spouse's entry: a caption, then
// each part with its amount (a deduction negative) and the working behind it, if any; the last
// line is the share itself. Dates are days of `calendar`.
struct ShareLine {
    std::string label;
    Money amount;
    std::string detail;  // empty when there is nothing to add
};
std::string spouseShareCaption(const SpouseShareBreakdown& breakdown);
std::vector<ShareLine> spouseShareLines(const SpouseShareBreakdown& breakdown, const TimeZone& calendar);

// The PDF report.
inline constexpr std::string_view pdfTitle = "Intestacy Distribution Estimate";
inline constexpr std::string_view pdfNotesHeading = "Statutory notes";
inline constexpr std::string_view pdfTreeHeading = "Family tree";
inline constexpr std::string_view pdfDisclaimer =
    "Estimate only. Confirm against the Succession Act 2006 (NSW) before quoting.";
// The one-line summary of a note under "Statutory notes", e.g. "s 140 — Lifetime gifts do not affect
// distribution".
std::string pdfNoteSummary(const DistributionNote& note);
// "CPI: <quarter>; RBA cash rate <rate>% → interest <rate>% (year <year>)".
std::string pdfDataLine(const ScheduleRefs& refs);

}  // namespace corvane::DistributionTexts
