#include "calculator/QuoteWarnings.hpp"

#include "domain/Calendar.hpp"

namespace corvane {

std::vector<std::string> quoteWarnings(const Quote& quote) {
    std::vector<std::string> out;
    const TimeZone& nsw = TimeZone::sydney();
    const Instant feeFrom = quote.citations.filingSchedule.effectiveFrom;
    // The next yearly revision: the first 1 July after the day the fee took effect.
    const CivilDate from = nsw.civilDate(feeFrom);
    const int revisionYear = from.month < 7 ? from.year : from.year + 1;
    const Instant revision = nsw.startOfDay(instantFromUTCDate(revisionYear, 7, 1) + std::chrono::hours(12));
    if (quote.calculatedAt >= revision) {
        out.push_back("The filing fee shown is the one in force from " + nsw.longDate(feeFrom) +
                      ". The Supreme Court revises its fees every 1 July, so the fee may have changed: check the "
                      "current fee before relying on it.");
    }
    return out;
}

}  // namespace corvane
