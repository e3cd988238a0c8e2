#pragma once

#include <string>
#include <string_view>

#include "data/refresh/DataRefreshService.hpp"

// A refresh's outcome in words, as the corvane tool prints it, the window shows it and the
// preferences keep it beside the time of the last refresh.
namespace corvane::RefreshOutcome {

inline constexpr std::string_view cpiLabel = "CPI series";
inline constexpr std::string_view rbaLabel = "Cash-rate table";

// What one download did ("updated to dataVersion 3 (the cached copy was dataVersion 2)").
std::string describe(const FetchOutcome& outcome);
// Whether a download failed (anything but replaced or already current).
bool failed(const FetchOutcome& outcome);
// Both downloads in one line: "CPI series …; Cash-rate table …."
std::string summary(const FetchOutcome& cpi, const FetchOutcome& rba);

}  // namespace corvane::RefreshOutcome
