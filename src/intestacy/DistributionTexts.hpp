#pragma once

#include <string>
#include <string_view>

#include "domain/Distribution.hpp"
#include "intestacy/DistributionResult.hpp"

// What users read about an intestacy distribution, in one place for every view of it. The
// results view (the screen and the command-line text) and the PDF report word some things
// differently; both wordings are kept here, side by side.
namespace corvane::DistributionTexts {

// The results view.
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
inline constexpr std::string_view disclaimer =
    "Estimate only. NSW intestacy distribution under Chapter 4 of the Succession Act 2006 (NSW). Does not constitute "
    "legal advice. Verify against the Act before relying on the result.";

// A note's citation label ("s 140", "ss 115–121") and its text in the results view.
std::string noteCitation(const DistributionNote& note);
std::string noteText(const DistributionNote& note);
// The summary shown under the refusal headline.
std::string_view refusalSummary(RefusalReason reason);
// "CPI 2023-Q1; RBA cash rate 4.35% → interest 6.35% (from 2024)".
std::string auditLine(const ScheduleRefs& refs);

// The PDF report.
inline constexpr std::string_view pdfDisclaimer =
    "Estimate only. Confirm against the Succession Act 2006 (NSW) before quoting.";
// The one-line summary of a note under "Sources", e.g. "s 140 — Lifetime gifts do not affect
// distribution".
std::string pdfNoteSummary(const DistributionNote& note);
// "CPI: <quarter>; RBA cash rate <rate>% → interest <rate>% (year <year>)".
std::string pdfDataLine(const ScheduleRefs& refs);

}  // namespace corvane::DistributionTexts
