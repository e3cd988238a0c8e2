#pragma once

// When the program checks for updates by itself: at most once a day, unless the user has turned
// automatic checks off. Both settings live in the user's preference file.
//
// How a caller uses it (the desktop application):
//   - At start-up, on a worker thread (it reads a file): if isAutomaticCheckDue(store, now) is
//     true, run checkForUpdate (UpdateCheck.hpp) and, unless the outcome is `cancelled`, call
//     recordCheck(store, now). A manual check records its time the same way.
//   - The checkable menu item shows automaticChecksEnabled(store) and writes
//     setAutomaticChecksEnabled(store, checked).
//   - `store` is PreferenceStore::standard() in the program, a store on a temporary file in tests.

#include <chrono>
#include <optional>
#include <string_view>

#include "data/refresh/PreferenceStore.hpp"
#include "domain/Instant.hpp"

namespace corvane::UpdateSchedule {

// Preference keys. The switch is a JSON boolean, the time an ISO 8601 date-time.
inline constexpr std::string_view automaticCheckKey = "au.com.corvane.calculator.automaticUpdateCheck";
inline constexpr std::string_view lastCheckKey = "au.com.corvane.calculator.lastUpdateCheckAt";

// The least time between two automatic checks.
inline constexpr std::chrono::hours interval{24};

// Whether an automatic check is due at `now`: only when `enabled`, and when there has been no
// check yet or the last one is at least `interval` away from now. A last check a little in the
// future (a clock set back) counts as recent; one an interval or more in the future cannot be
// right and no longer holds checks back.
bool isAutomaticCheckDue(std::optional<Instant> lastCheck, Instant now, bool enabled);

// The switch, on unless the user turned it off (a missing or foreign value counts as on). Never
// throws.
bool automaticChecksEnabled(const PreferenceStore& store);
// Throws std::system_error when the preference file cannot be written.
void setAutomaticChecksEnabled(const PreferenceStore& store, bool enabled);

// The time of the last check, if any (a foreign value counts as none). Never throws.
std::optional<Instant> lastCheck(const PreferenceStore& store);
// Throws std::system_error when the preference file cannot be written.
void recordCheck(const PreferenceStore& store, Instant when);

// isAutomaticCheckDue with the stored switch and time. Never throws.
bool isAutomaticCheckDue(const PreferenceStore& store, Instant now);

}  // namespace corvane::UpdateSchedule
