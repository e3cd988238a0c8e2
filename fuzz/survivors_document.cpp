// A survivors document from outside: decoded, checked, and distributed when it passes. The
// decoded value and the result must survive their own JSON forms unchanged.

#include "FuzzSupport.hpp"
#include "domain/Calendar.hpp"
#include "domain/Survivors.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsFile.hpp"
#include "intestacy/SurvivorsValidator.hpp"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Survivors survivors;
    try {
        survivors = json::decode<Survivors>(fuzz::text(data, size), json::DateRule::iso8601, survivorsLimits);
    } catch (const json::DecodingError&) {
        return 0;
    }
    fuzz::require(json::decode<Survivors>(json::encode(survivors), json::DateRule::iso8601) == survivors,
                  "survivors JSON round trip");
    const Instant now = fuzz::fixedNow();
    if (!SurvivorsValidator{}.validate(survivors, now).empty()) return 0;
    const DistributionResult result =
        IntestacyEngine{}.distribute(survivors, fuzz::shippedDataPack(), now, now, TimeZone::sydney());
    fuzz::require(json::decode<DistributionResult>(json::encode(result), json::DateRule::iso8601) == result,
                  "result JSON round trip");
    return 0;
}
