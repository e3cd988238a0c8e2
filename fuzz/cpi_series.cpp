// A CPI series file: decoded as the store reads it, then asked for figures and a statutory
// legacy on a few dates; only the documented lookup errors may come out.

#include "FuzzSupport.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/StatutoryLegacyCalculator.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPIIndexStore store;
    try {
        store = json::decode<CPIIndexStore>(fuzz::text(data, size), json::DateRule::fullDate);
    } catch (const json::DecodingError&) {
        return 0;
    }
    const StatutoryLegacyCalculator calculator{store, IntestacyDataPack::baseLegacyAmount()};
    for (const Instant date :
         {instantFromUTCDate(2006, 1, 1), instantFromUTCDate(2023, 6, 14), instantFromUTCDate(2100, 1, 1)}) {
        try {
            (void)store.entry(date);
        } catch (const CPILookupError&) {
        }
        try {
            (void)calculator.legacy(date);
        } catch (const StatutoryLegacyError&) {
        }
    }
    return 0;
}
