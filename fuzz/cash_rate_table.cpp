// A cash-rate table file: decoded as the provider reads it, then asked for a few years.

#include "FuzzSupport.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LegacyInterestRateProvider provider;
    try {
        provider = json::decode<LegacyInterestRateProvider>(fuzz::text(data, size), json::DateRule::fullDate);
    } catch (const json::DecodingError&) {
        return 0;
    }
    for (const int year : {-1, 2024, 2025, 99999}) {
        try {
            (void)provider.entryForInterestYear(year);
        } catch (const InterestRateLookupError&) {
        }
    }
    return 0;
}
