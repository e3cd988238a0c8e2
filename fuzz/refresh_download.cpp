// The bytes a data refresh downloads: their edition is read, then they are checked as the
// series they claim to be before anything is written.

#include "FuzzSupport.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::text(data, size);
    const auto edition = DataRefreshService::editionOf(bytes);
    try {
        const auto cpi = json::decode<CPIIndexStore>(bytes, json::DateRule::fullDate);
        fuzz::require(edition == cpi.dataVersion || (!edition && cpi.dataVersion == 0),
                      "the edition read is the series' dataVersion");
    } catch (const json::DecodingError&) {
    }
    try {
        (void)json::decode<LegacyInterestRateProvider>(bytes, json::DateRule::fullDate);
    } catch (const json::DecodingError&) {
    }
    return 0;
}
