#pragma once

#include <string>
#include <string_view>

#include "domain/Money.hpp"
#include "domain/Quote.hpp"

// What users read about a probate cost estimate, in one place for every view of it: the screen,
// the command-line text and the PDF report.
namespace corvane::QuoteTexts {

inline constexpr std::string_view disclaimer =
    "Estimate only. Actual costs may vary based on the complexity of the matter. This estimate does not constitute "
    "legal advice.";

// The estate value typed is not a dollar amount.
inline constexpr std::string_view invalidAmount = invalidAmountMessage;

// No fee schedule can be had: the headline and the advice, shown on their own when the window
// cannot load the tables, and as one message under the field and on the command line.
inline constexpr std::string_view feeTablesUnavailableHeadline = "Fee tables unavailable";
inline constexpr std::string_view feeTablesUnavailableAdvice = "Please reinstall the app.";
std::string feeTablesUnavailable();

// The label of the GST line, with the rate the builder applies: "GST (10%)".
std::string gstLabel();

// The cards behind the two sources of a quote. The professional scale's summary names the
// instrument the schedule in use comes from, so that it agrees with the card's title and link.
inline constexpr std::string_view professionalScheduleHeadnote = "Probate professional fee scale";
std::string professionalScheduleSummary(const ScheduleRef& schedule);
inline constexpr std::string_view filingScheduleHeadnote = "Supreme Court of NSW probate filing fees";
inline constexpr std::string_view filingScheduleSummary =
    "Filing fees for probate and administration applications in the Supreme Court of NSW. The fee scale is tiered by "
    "the gross estate value and is reviewed periodically by the Court.";

}  // namespace corvane::QuoteTexts
