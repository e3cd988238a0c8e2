/*
 * Collects plain-text warnings about an intestacy result: a death before Chapter 4 commenced, a
 * valuation date before the death, and CPI indexing that may be out of date or whose release day
 * is unconfirmed. distributionWarnings checks them in that order with Sydney dates, reading
 * figures through shownDistribution from a computed result or a paused one's provisional
 * distribution.
 */
#include "intestacy/DistributionWarnings.hpp"

#include <algorithm>

#include "domain/Calendar.hpp"

namespace corvane {

namespace {

// Midnight UTC of the day `months` calendar months after the given day (a day past the end of the
// shorter month falls back to the 28th: the limit is "about" three months).
Instant addingMonths(Instant instant, unsigned months) {
    // Works on the UTC civil date, so the result is midnight UTC rather than a Sydney day
    // boundary.
    const auto date = TimeZone::named("UTC").civilDate(instant);
    // Months counted from zero make the year carry one division: 15 November plus 3 gives index
    // 13, February of the next year.
    const unsigned index = date.month - 1 + months;
    // Any day after the 28th becomes the 28th whatever the target month: 31 January plus 3 months
    // gives 28 April.
    return instantFromUTCDate(date.year + static_cast<int>(index / 12), index % 12 + 1, std::min(date.day, 28u));
}

// The distribution whose figures the result shows: the computed one or the provisional one.
const Distribution* shownDistribution(const DistributionResult& result) {
    if (const auto* d = result.computedDistribution()) return d;
    if (const auto* paused = std::get_if<DistributionResult::Paused>(&result.value)) {
        // A paused result without a provisional distribution, like a refused one, has no figures
        // and gives null.
        return paused->provisional ? &*paused->provisional : nullptr;
    }
    return nullptr;
}

}  // namespace

Instant chapter4Commencement() {
    // Computed once. Noon UTC on 1 March 2010 falls on 1 March in Sydney, so its start of day
    // there is local midnight opening that date.
    static const Instant day = TimeZone::sydney().startOfDay(instantFromUTCDate(2010, 3, 1) + std::chrono::hours(12));
    return day;
}

std::vector<std::string> distributionWarnings(const Survivors& survivors, const DistributionResult& result,
                                              const CPIIndexStore& cpi, Instant asOf) {
    const TimeZone& nsw = TimeZone::sydney();
    const Instant death = survivors.deathDate;
    std::vector<std::string> out;

    if (death < chapter4Commencement()) {
        out.push_back("The death (" + nsw.longDate(death) +
                      ") was before 1 March 2010, when Chapter 4 of the Succession Act 2006 (NSW) commenced. The "
                      "distribution rules in force at that death differ from the Chapter 4 rules applied here.");
    }

    if (asOf < death) {
        out.push_back("The valuation date (" + nsw.longDate(asOf) + ") is before the date of death (" +
                      nsw.longDate(death) +
                      "): no legacy interest can run, and the valuation date is probably mistyped.");
    }

    const Distribution* shown = shownDistribution(result);
    // The CPI checks need a distribution with real schedule data and a nonempty store; the
    // emptiness test also keeps max_element from returning end, which is dereferenced below.
    if (shown != nullptr && shown->scheduleRefs != ScheduleRefs::placeholder(shown->deathDate) &&
        !cpi.entries.empty()) {
        const auto latest = std::max_element(cpi.entries.begin(), cpi.entries.end(), [](const auto& a, const auto& b) {
            return a.publishedOn < b.publishedOn;
        });
        const ScheduleRefs& refs = shown->scheduleRefs;
        const auto used = std::find_if(cpi.entries.begin(), cpi.entries.end(),
                                       [&refs](const CPIIndexEntry& e) { return e.quarter == refs.cpiQuarter; });
        // Unconfirmed only when the quarter the distribution used is found in the store and
        // flagged.
        const bool unconfirmed = used != cpi.entries.end() && used->publishedOnUnconfirmed;
        // At most one CPI warning: the staleness one, which also notes an unconfirmed release day,
        // wins over the release-day one. The bound is strictly later than three months after the
        // store's latest publication.
        if (death > addingMonths(latest->publishedOn, 3)) {
            out.push_back("The statutory legacy is indexed by the CPI for " + refs.cpiQuarter + ", published " +
                          nsw.longDate(refs.cpiPublicationDate) + (unconfirmed ? " (release day unconfirmed)" : "") +
                          ", the latest quarter in the reference data. The death came more than three months after "
                          "that publication, so a newer quarter may have been published before the death and may "
                          "apply: refresh the reference data or check the ABS release.");
        } else if (unconfirmed) {
            out.push_back("The statutory legacy is indexed by the CPI for " + refs.cpiQuarter +
                          ", taken as published " + nsw.longDate(refs.cpiPublicationDate) +
                          ": that is the date of the table it was imported from, and the ABS release day is "
                          "unconfirmed. Check the release day: a death before it is indexed by the quarter before.");
        }
    }
    return out;
}

}  // namespace corvane
