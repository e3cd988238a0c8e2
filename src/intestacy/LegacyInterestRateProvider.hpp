#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "data/DataBundle.hpp"
#include "domain/Decimal.hpp"
#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// The rate of interest on an unpaid statutory legacy for one calendar year: the RBA cash rate
// target in force on 1 January plus 2 percentage points (Probate and Administration Act 1898
// s 84A). `interestRatePct` is used exactly as stored; nothing re-derives it.
struct RBACashRateEntry {
    int year = 0;
    Decimal cashRatePctBeforeJan1;
    Instant rbaPublicationDate;
    Decimal interestRatePct;

    const Decimal& cashRatePct() const { return cashRatePctBeforeJan1; }

    friend bool operator==(const RBACashRateEntry&, const RBACashRateEntry&) = default;
    friend void hashAppend(Hasher& h, const RBACashRateEntry& v) {
        hashAll(h, v.year, v.cashRatePctBeforeJan1, v.rbaPublicationDate, v.interestRatePct);
    }
};

// No rate for the year asked about.
class InterestRateLookupError : public std::runtime_error {
public:
    enum class Case { noEntryForYear };

    // year -1 when the shipped file is missing from the bundle.
    static InterestRateLookupError noEntryForYear(int year);

    Case errorCase() const { return Case::noEntryForYear; }
    int year() const { return year_; }

private:
    explicit InterestRateLookupError(int year);
    int year_;
};

// The yearly rates of "nsw.rba-cash-rate.json".
struct LegacyInterestRateProvider {
    static constexpr const char* resourceName = "nsw.rba-cash-rate";

    std::int64_t dataVersion = 0;
    std::vector<RBACashRateEntry> entries;  // file order

    // Reads and decodes a whole file; throws std::system_error or json::DecodingError.
    static LegacyInterestRateProvider loadFromFile(const std::filesystem::path& file);
    // The shipped file; InterestRateLookupError::noEntryForYear(-1) when the bundle lacks it,
    // read and decoding errors unchanged.
    static LegacyInterestRateProvider bundled(const DataBundle& bundle);
    // The refreshed copy in `cacheDirectory` when it loads and is at least as new as the shipped
    // file, else the shipped file (see SeriesChoice). Only errors of the shipped file are thrown.
    static LegacyInterestRateProvider cachedOrBundled(const DataBundle& bundle,
                                                      const std::filesystem::path& cacheDirectory);

    // The first entry of the file for the year; throws InterestRateLookupError.
    const RBACashRateEntry& entryForInterestYear(int year) const;

    friend bool operator==(const LegacyInterestRateProvider&, const LegacyInterestRateProvider&) = default;
    friend void hashAppend(Hasher& h, const LegacyInterestRateProvider& v) { hashAll(h, v.dataVersion, v.entries); }
};

template <>
struct JsonCoding<RBACashRateEntry> {
    static RBACashRateEntry decode(const json::Node& node);
    static void encode(json::Writer& writer, const RBACashRateEntry& value);
};
template <>
struct JsonCoding<LegacyInterestRateProvider> {
    static LegacyInterestRateProvider decode(const json::Node& node);
    static void encode(json::Writer& writer, const LegacyInterestRateProvider& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::RBACashRateEntry);
CORVANE_STD_HASH(corvane::LegacyInterestRateProvider);
