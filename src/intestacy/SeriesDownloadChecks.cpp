/*
 * Validates downloaded series bytes by decoding them as the real series type with full-date dates
 * and discarding the result, so any decoding error propagates to the caller.
 */
#include "intestacy/SeriesDownloadChecks.hpp"

#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"

namespace corvane::SeriesDownloadChecks {

void cpi(std::string_view bytes) {
    json::decode<CPIIndexStore>(bytes, json::DateRule::fullDate);
}

void rba(std::string_view bytes) {
    json::decode<LegacyInterestRateProvider>(bytes, json::DateRule::fullDate);
}

}  // namespace corvane::SeriesDownloadChecks
