#pragma once

#include <string_view>

// The content checks a download of a reference series must pass before it may replace the
// cached copy: the bytes must load as that series, exactly as the data pack would read them, so
// that a damaged edition never pushes a good cached file aside. Every caller of the refresh
// (the corvane tool, the desktop app) passes these same checks.
namespace corvane::SeriesDownloadChecks {

// Throw the loader's decoding error when the bytes are not a usable CPI series.
void cpi(std::string_view bytes);
// Throw the loader's decoding error when the bytes are not a usable cash-rate interest table.
void rba(std::string_view bytes);

}  // namespace corvane::SeriesDownloadChecks
