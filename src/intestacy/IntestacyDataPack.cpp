/*
 * Assembles the reference data of one distribution from a data bundle, either shipped-only or
 * preferring refreshed cached copies. Both factories load the CPI store first, build the statutory
 * legacy calculator over it with the base legacy, load the interest rates, then move all three
 * into the pack.
 */
#include "intestacy/IntestacyDataPack.hpp"

namespace corvane {

// The figure that the calculator is built with in both factories below.
Money IntestacyDataPack::baseLegacyAmount() {
    return Money{Decimal::fromInteger(350000)};
}

IntestacyDataPack IntestacyDataPack::bundled(const DataBundle& bundle) {
    CPIIndexStore cpi = CPIIndexStore::bundled(bundle);
    // The calculator is constructed from the store before the store is moved into the returned
    // pack.
    StatutoryLegacyCalculator legacy{cpi, baseLegacyAmount()};
    LegacyInterestRateProvider rates = LegacyInterestRateProvider::bundled(bundle);
    return {std::move(cpi), std::move(legacy), std::move(rates)};
}

IntestacyDataPack IntestacyDataPack::cachedOrBundled(const DataBundle& bundle,
                                                     const std::filesystem::path& cacheDirectory) {
    CPIIndexStore cpi = CPIIndexStore::cachedOrBundled(bundle, cacheDirectory);
    StatutoryLegacyCalculator legacy{cpi, baseLegacyAmount()};
    LegacyInterestRateProvider rates = LegacyInterestRateProvider::cachedOrBundled(bundle, cacheDirectory);
    return {std::move(cpi), std::move(legacy), std::move(rates)};
}

}  // namespace corvane
