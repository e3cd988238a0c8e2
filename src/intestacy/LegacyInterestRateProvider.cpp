/*
 * Loads, looks up and serialises the yearly legacy interest rates. Files are decoded as JSON with
 * full dates. bundled locates the shipped resource, while cachedOrBundled leaves the choice
 * between the cached and shipped copies to SeriesChoice. Lookups scan the entries in file order,
 * so with a duplicated year the first entry wins, and a missing year throws.
 */
#include "intestacy/LegacyInterestRateProvider.hpp"

#include <string>
#include <system_error>

#include "data/FileIO.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/ReferenceDataCoding.hpp"
#include "intestacy/SeriesChoice.hpp"

namespace corvane {

// The message carries the year, e.g. "No legacy interest rate for the year -1" when the bundle
// lacks the file.
InterestRateLookupError::InterestRateLookupError(int year)
    : std::runtime_error("No legacy interest rate for the year " + std::to_string(year)), year_(year) {}

InterestRateLookupError InterestRateLookupError::noEntryForYear(int year) {
    return InterestRateLookupError(year);
}

LegacyInterestRateProvider LegacyInterestRateProvider::loadFromFile(const std::filesystem::path& file) {
    return json::decode<LegacyInterestRateProvider>(readWholeFile(file), json::DateRule::fullDate);
}

LegacyInterestRateProvider LegacyInterestRateProvider::bundled(const DataBundle& bundle) {
    const auto file = bundle.resource(resourceName, "json");
    // A missing shipped file is reported as a lookup error with year -1 rather than as a file
    // error.
    if (!file) throw InterestRateLookupError::noEntryForYear(-1);
    return loadFromFile(*file);
}

LegacyInterestRateProvider LegacyInterestRateProvider::cachedOrBundled(const DataBundle& bundle,
                                                                       const std::filesystem::path& cacheDirectory) {
    return SeriesChoice<LegacyInterestRateProvider>::load(bundle, cacheDirectory).series;
}

// A linear scan over the entries in file order; it throws when no entry matches.
const RBACashRateEntry& LegacyInterestRateProvider::entryForInterestYear(int year) const {
    for (const auto& entry : entries) {
        if (entry.year == year) return entry;
    }
    throw InterestRateLookupError::noEntryForYear(year);
}

// Reads the fields in struct order: year, cash rate, publication date, interest rate. Both rates
// go through the decimal-string decoder.
RBACashRateEntry JsonCoding<RBACashRateEntry>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<int>("year"), o.withField("cashRatePctBeforeJan1", referencedata::decodeDecimalString),
            o.field<Instant>("rbaPublicationDate"), o.withField("interestRatePct", referencedata::decodeDecimalString)};
}

// Writes the same four keys that decode reads, with the date written by the reference-data date
// encoder.
void JsonCoding<RBACashRateEntry>::encode(json::Writer& w, const RBACashRateEntry& v) {
    w.beginObject();
    w.field("year", v.year);
    w.key("cashRatePctBeforeJan1");
    referencedata::encodeDecimalString(w, v.cashRatePctBeforeJan1);
    w.key("rbaPublicationDate");
    referencedata::encodeDate(w, v.rbaPublicationDate);
    w.key("interestRatePct");
    referencedata::encodeDecimalString(w, v.interestRatePct);
    w.endObject();
}

// dataVersion is read from the whole node by decodeDataVersion, while entries come from the
// object's "entries" array.
LegacyInterestRateProvider JsonCoding<LegacyInterestRateProvider>::decode(const json::Node& node) {
    const auto o = node.object();
    return {referencedata::decodeDataVersion(node), o.field<std::vector<RBACashRateEntry>>("entries")};
}

void JsonCoding<LegacyInterestRateProvider>::encode(json::Writer& w, const LegacyInterestRateProvider& v) {
    w.beginObject();
    w.field("dataVersion", v.dataVersion);
    w.field("entries", v.entries);
    w.endObject();
}

}  // namespace corvane
