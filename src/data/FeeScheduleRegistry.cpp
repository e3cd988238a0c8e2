/*
 * Holds the loaded professional and filing schedules and picks, per jurisdiction, the one in force
 * on a date; both lookups share inForce, which compares calendar days in the jurisdiction's time
 * zone.
 */
#include "data/FeeScheduleRegistry.hpp"

namespace corvane {

FeeScheduleRegistry::LookupError::LookupError(Jurisdiction jurisdiction, Instant date)
    : std::runtime_error("No fee schedule in force for " + std::string(displayName(jurisdiction)) + " on " +
                         formatISO8601(date)),
      jurisdiction_(jurisdiction),
      date_(date) {}

FeeScheduleRegistry FeeScheduleRegistry::defaultRegistry(const BundledScheduleLoader& loader) {
    FeeScheduleRegistry registry;
    for (const char* name : {"nsw.professional.2025"})
        registry.professionalSchedules.push_back(loader.loadProgressive(name));
    for (const char* name : {"nsw.filing.2025"}) registry.filingSchedules.push_back(loader.loadStepped(name));
    return registry;
}

namespace {

template <class Schedule>
const Schedule& inForce(const std::vector<Schedule>& schedules, Jurisdiction jurisdiction, Instant date) {
    const TimeZone& zone = timeZone(jurisdiction);
    // Both dates are reduced to the start of their day in the jurisdiction's zone, so a schedule
    // effective later on the same day already applies.
    const Instant target = zone.startOfDay(date);
    const Schedule* best = nullptr;
    for (const Schedule& schedule : schedules) {
        if (schedule.jurisdiction != jurisdiction || zone.startOfDay(schedule.effectiveFrom) > target) continue;
        // Only a strictly later date replaces the best, so among equal effectiveFrom dates the
        // first listed wins; other jurisdictions were skipped above.
        if (best == nullptr || schedule.effectiveFrom > best->effectiveFrom) best = &schedule;
    }
    if (best == nullptr) throw FeeScheduleRegistry::LookupError(jurisdiction, date);
    return *best;
}

}  // namespace

const ProgressiveSchedule& FeeScheduleRegistry::professional(Jurisdiction jurisdiction, Instant date) const {
    return inForce(professionalSchedules, jurisdiction, date);
}

const SteppedSchedule& FeeScheduleRegistry::filing(Jurisdiction jurisdiction, Instant date) const {
    return inForce(filingSchedules, jurisdiction, date);
}

}  // namespace corvane
