/*
 * Flags a quote whose filing fee may have been revised since its schedule took effect.
 */
#include "calculator/QuoteWarnings.hpp"

#include "domain/Calendar.hpp"

namespace corvane {

Instant nextFilingFeeRevision(Instant effectiveFrom) {
    const TimeZone& nsw = TimeZone::sydney();
    const CivilDate from = nsw.civilDate(effectiveFrom);
    // A fee effective in July or later waits for next year's 1 July; one from January to June gets
    // 1 July of the same year.
    const int revisionYear = from.month < 7 ? from.year : from.year + 1;
    // Noon UTC on 1 July is still 1 July in Sydney, so taking that day's start gives Sydney
    // midnight.
    return nsw.startOfDay(instantFromUTCDate(revisionYear, 7, 1) + std::chrono::hours(12));
}

std::vector<std::string> quoteWarnings(const Quote& quote) {
    std::vector<std::string> out;
    const TimeZone& nsw = TimeZone::sydney();
    const Instant feeFrom = quote.citations.filingSchedule.effectiveFrom;
    if (quote.calculatedAt >= nextFilingFeeRevision(feeFrom)) {
        out.push_back("The filing fee shown is the one in force from " + nsw.longDate(feeFrom) +
                      ". The Supreme Court revises its fees every 1 July, so the fee may have changed: check the "
                      "current fee before relying on it.");
    }
    return out;
}

}  // namespace corvane
