/*
 * Decides whether an automatic update check is due, and keeps its on/off switch and last-check
 * time in a PreferenceStore. The store-based isAutomaticCheckDue reads both values and hands them
 * to the overload that takes them directly.
 */
#include "update/UpdateSchedule.hpp"

namespace corvane::UpdateSchedule {

bool isAutomaticCheckDue(std::optional<Instant> lastCheck, Instant now, bool enabled) {
    if (!enabled) return false;
    if (!lastCheck) return true;
    // The distance is measured either way round. A last check 3 hours after now gives 3 hours,
    // under 24, so no check is due; one 30 hours ahead gives 30 hours, so a check is due.
    const auto apart = now > *lastCheck ? now - *lastCheck : *lastCheck - now;
    return apart >= interval;
}

bool automaticChecksEnabled(const PreferenceStore& store) {
    return store.boolean(automaticCheckKey).value_or(true);
}

void setAutomaticChecksEnabled(const PreferenceStore& store, bool enabled) {
    store.setBoolean(automaticCheckKey, enabled);
}

std::optional<Instant> lastCheck(const PreferenceStore& store) {
    return store.instant(lastCheckKey);
}

void recordCheck(const PreferenceStore& store, Instant when) {
    store.setInstant(lastCheckKey, when);
}

bool isAutomaticCheckDue(const PreferenceStore& store, Instant now) {
    return isAutomaticCheckDue(lastCheck(store), now, automaticChecksEnabled(store));
}

}  // namespace corvane::UpdateSchedule
