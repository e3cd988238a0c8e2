/*
 * Builds the quote texts that need joining or a computed figure; the fixed texts live in the
 * header.
 */
#include "calculator/QuoteTexts.hpp"

#include "calculator/QuoteBuilder.hpp"

namespace corvane::QuoteTexts {

std::string feeTablesUnavailable() {
    return std::string(feeTablesUnavailableHeadline) + ". " + std::string(feeTablesUnavailableAdvice);
}

std::string gstLabel() {
    // Derived from the builder's rate, so the label and the GST line cannot disagree.
    return "GST (" + (QuoteBuilder::gstRate * Decimal::fromInteger(100)).toString() + "%)";
}

std::string professionalScheduleSummary(const ScheduleRef& schedule) {
    return "The maximum costs a solicitor may charge a client for obtaining a grant of probate or letters of "
           "administration, as prescribed by " +
           schedule.sourceCitation + ". The fee is tiered by the gross value of the estate disclosed in the grant.";
}

}  // namespace corvane::QuoteTexts
