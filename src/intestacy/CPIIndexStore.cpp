/*
 * Loads the quarterly CPI series from JSON and answers which figure was in force on a date. Files
 * come from an explicit path, from the data bundle, or from a refreshed cache copy chosen by
 * SeriesChoice. The JsonCoding specialisations read and write each part through the shared
 * decimal-string and date helpers, so encoded output decodes back. A lookup first refuses any date
 * on or after a ministerial substitution, then picks the latest figure published by that date.
 */
#include "intestacy/CPIIndexStore.hpp"

#include <system_error>

#include "data/FileIO.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/ReferenceDataCoding.hpp"
#include "intestacy/SeriesChoice.hpp"

namespace corvane {

// 4001-01-01T00:00:00Z: later than any date a user can give.
const Instant CPILookupError::distantFuture = instantFromUTCDate(4001, 1, 1);

// Kept private so that each error is made through a factory that fills only the payload for its
// case.
CPILookupError::CPILookupError(Case c, Instant date, std::string directionText, const std::string& message)
    : std::runtime_error(message), case_(c), date_(date), directionText_(std::move(directionText)) {}

// Leaves the direction text empty; the date goes into both the payload and the message.
CPILookupError CPILookupError::noPublicationBefore(Instant date) {
    return CPILookupError(Case::noPublicationBefore, date, {},
                          "No CPI figure was published on or before " + formatISO8601(date));
}

// The message is built before `directionText` is moved into the error; built afterwards it would
// read an emptied string. The date payload is the default Instant.
CPILookupError CPILookupError::ministerSubstitutionInForce(std::string directionText) {
    const std::string message = "A ministerial CPI substitution is in force: " + directionText;
    return CPILookupError(Case::ministerSubstitutionInForce, Instant{}, std::move(directionText), message);
}

// The date rule is fixed to full dates, so a file written by the encoder below reads back.
CPIIndexStore CPIIndexStore::loadFromFile(const std::filesystem::path& file) {
    return json::decode<CPIIndexStore>(readWholeFile(file), json::DateRule::fullDate);
}

CPIIndexStore CPIIndexStore::bundled(const DataBundle& bundle) {
    const auto file = bundle.resource(resourceName, "json");
    // A bundle without the file reports a CPI failure dated later than any real date, which
    // callers meet as "no figure".
    if (!file) throw CPILookupError::noPublicationBefore(CPILookupError::distantFuture);
    return loadFromFile(*file);
}

CPIIndexStore CPIIndexStore::cachedOrBundled(const DataBundle& bundle, const std::filesystem::path& cacheDirectory) {
    return SeriesChoice<CPIIndexStore>::load(bundle, cacheDirectory).series;
}

// A substitution wins over any figure. Scanning from the back reports the last direction in file
// order that is already effective. Example: entries published 31 Jan and 24 Apr with no
// substitutions; asking for 1 Mar returns the 31 Jan entry.
const CPIIndexEntry& CPIIndexStore::entry(Instant latestPublishedBefore) const {
    const Instant d = latestPublishedBefore;
    for (auto it = substitutions.rbegin(); it != substitutions.rend(); ++it) {
        if (it->effectiveFrom <= d) throw CPILookupError::ministerSubstitutionInForce(it->directionText);
    }
    const CPIIndexEntry* best = nullptr;
    for (const auto& candidate : entries) {
        if (candidate.publishedOn > d) continue;
        // Strictly later only: of two figures published the same day, the first in the file wins.
        if (best == nullptr || candidate.publishedOn > best->publishedOn) best = &candidate;
    }
    // Also thrown when the series is empty.
    if (best == nullptr) throw CPILookupError::noPublicationBefore(d);
    return *best;
}

// "convertedFromBase" may be missing, and a missing "publishedOnUnconfirmed" reads as false.
CPIIndexEntry JsonCoding<CPIIndexEntry>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("quarter"), o.withField("value", referencedata::decodeDecimalString),
            o.field<Instant>("publishedOn"), o.optionalField<std::string>("convertedFromBase"),
            o.optionalField<bool>("publishedOnUnconfirmed").value_or(false)};
}

void JsonCoding<CPIIndexEntry>::encode(json::Writer& w, const CPIIndexEntry& v) {
    w.beginObject();
    w.field("quarter", v.quarter);
    w.key("value");
    referencedata::encodeDecimalString(w, v.value);
    w.key("publishedOn");
    referencedata::encodeDate(w, v.publishedOn);
    w.optionalField("convertedFromBase", v.convertedFromBase);
    // The flag is written only when true, matching the decoder's default of false.
    if (v.publishedOnUnconfirmed) w.field("publishedOnUnconfirmed", true);
    w.endObject();
}

CPIReferenceBase JsonCoding<CPIReferenceBase>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("quarter"), o.withField("value", referencedata::decodeDecimalString)};
}

void JsonCoding<CPIReferenceBase>::encode(json::Writer& w, const CPIReferenceBase& v) {
    w.beginObject();
    w.field("quarter", v.quarter);
    w.key("value");
    referencedata::encodeDecimalString(w, v.value);
    w.endObject();
}

CPISubstitution JsonCoding<CPISubstitution>::decode(const json::Node& node) {
    const auto o = node.object();
    return {o.field<std::string>("directionText"), o.field<Instant>("effectiveFrom")};
}

void JsonCoding<CPISubstitution>::encode(json::Writer& w, const CPISubstitution& v) {
    w.beginObject();
    w.field("directionText", v.directionText);
    w.key("effectiveFrom");
    referencedata::encodeDate(w, v.effectiveFrom);
    w.endObject();
}

CPIIndexStore JsonCoding<CPIIndexStore>::decode(const json::Node& node) {
    const auto o = node.object();
    // The data version is read from the whole node by the shared helper, while encoding writes it
    // as a plain "dataVersion" field.
    return {referencedata::decodeDataVersion(node), o.field<CPIReferenceBase>("referenceBase"),
            o.field<std::vector<CPIIndexEntry>>("entries"), o.field<std::vector<CPISubstitution>>("substitutions")};
}

void JsonCoding<CPIIndexStore>::encode(json::Writer& w, const CPIIndexStore& v) {
    w.beginObject();
    w.field("dataVersion", v.dataVersion);
    w.field("referenceBase", v.referenceBase);
    w.field("entries", v.entries);
    w.field("substitutions", v.substitutions);
    w.endObject();
}

}  // namespace corvane
