#pragma once

#include "data/DataBundle.hpp"
#include "domain/Hashing.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "intestacy/StatutoryLegacyCalculator.hpp"

namespace corvane {

// The reference data of one distribution, loaded together so that a calculation never mixes
// two loads. A plain value: copies are independent.
struct IntestacyDataPack {
    CPIIndexStore cpiStore;
    StatutoryLegacyCalculator legacyCalculator;  // on the same store, base legacy $350,000.00
    LegacyInterestRateProvider interestProvider;

    // The statutory legacy in December 2005 dollars (s 106).
    static Money baseLegacyAmount();

    // The shipped data only. Throws the errors of CPIIndexStore::bundled (first) and
    // LegacyInterestRateProvider::bundled; BundleNotFound when no bundle is installed.
    static IntestacyDataPack bundled(const DataBundle& bundle = DataBundle::main());
    // Each file chosen separately between its refreshed copy in `cacheDirectory` (the user's
    // data cache, DataCachePaths::cacheDirectory()) and the shipped one. Fails only when a
    // shipped file is missing or damaged.
    static IntestacyDataPack cachedOrBundled(const DataBundle& bundle, const std::filesystem::path& cacheDirectory);

    friend bool operator==(const IntestacyDataPack&, const IntestacyDataPack&) = default;
    friend void hashAppend(Hasher& h, const IntestacyDataPack& v) {
        hashAll(h, v.cpiStore, v.legacyCalculator, v.interestProvider);
    }
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::IntestacyDataPack);
