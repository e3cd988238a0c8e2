#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataBundle.hpp"
#include "domain/Decimal.hpp"
#include "domain/Hashing.hpp"
#include "domain/Instant.hpp"
#include "domain/json/JsonFwd.hpp"

namespace corvane {

// One quarter of the All-Groups CPI series. The December 2005 quarter is labelled exactly
// "2005-Q4": the statutory legacy finds its base figure by that label.
struct CPIIndexEntry {
    std::string quarter;
    Decimal value;
    Instant publishedOn;  // midnight UTC of the day the figure was released
    std::optional<std::string> convertedFromBase;
    // The release day is not confirmed: it was taken from the publication date of the table the
    // figure was imported from ("publishedOnUnconfirmed": true; left out when false).
    bool publishedOnUnconfirmed = false;

    friend bool operator==(const CPIIndexEntry&, const CPIIndexEntry&) = default;
    friend void hashAppend(Hasher& h, const CPIIndexEntry& v) {
        hashAll(h, v.quarter, v.value, v.publishedOn, v.convertedFromBase, v.publishedOnUnconfirmed);
    }
};

// The reference period of the series as published ("2011-12" = 100).
struct CPIReferenceBase {
    std::string quarter;
    Decimal value;

    friend bool operator==(const CPIReferenceBase&, const CPIReferenceBase&) = default;
    friend void hashAppend(Hasher& h, const CPIReferenceBase& v) { hashAll(h, v.quarter, v.value); }
};

// A ministerial direction to use another index from a date (s 106(2)).
struct CPISubstitution {
    std::string directionText;
    Instant effectiveFrom;

    friend bool operator==(const CPISubstitution&, const CPISubstitution&) = default;
    friend void hashAppend(Hasher& h, const CPISubstitution& v) { hashAll(h, v.directionText, v.effectiveFrom); }
};

// Why the CPI store could not answer.
class CPILookupError : public std::runtime_error {
public:
    enum class Case {
        noPublicationBefore,          // payload: date()
        ministerSubstitutionInForce,  // payload: directionText()
    };

    // The date carried by noPublicationBefore when the shipped file is missing from the bundle.
    static const Instant distantFuture;

    static CPILookupError noPublicationBefore(Instant date);
    static CPILookupError ministerSubstitutionInForce(std::string directionText);

    Case errorCase() const { return case_; }
    // noPublicationBefore: the date asked about; otherwise the epoch.
    Instant date() const { return date_; }
    // ministerSubstitutionInForce: the direction's text; otherwise empty.
    const std::string& directionText() const { return directionText_; }

private:
    CPILookupError(Case c, Instant date, std::string directionText, const std::string& message);
    Case case_;
    Instant date_;
    std::string directionText_;
};

// The quarterly CPI series of "nsw.cpi-quarterly.json".
struct CPIIndexStore {
    static constexpr const char* resourceName = "nsw.cpi-quarterly";

    std::int64_t dataVersion = 0;
    CPIReferenceBase referenceBase;
    std::vector<CPIIndexEntry> entries;  // file order, not assumed chronological
    std::vector<CPISubstitution> substitutions;

    // Reads and decodes a whole file; throws std::system_error or json::DecodingError.
    static CPIIndexStore loadFromFile(const std::filesystem::path& file);
    // The shipped file; CPILookupError::noPublicationBefore(distantFuture) when the bundle lacks
    // it, read and decoding errors unchanged.
    static CPIIndexStore bundled(const DataBundle& bundle);
    // The refreshed copy in `cacheDirectory` when it loads and is at least as new as the shipped
    // file, else the shipped file (see SeriesChoice). Only errors of the shipped file are thrown.
    static CPIIndexStore cachedOrBundled(const DataBundle& bundle, const std::filesystem::path& cacheDirectory);

    // The entry latest published on or before the date (a figure released on the day counts);
    // ties keep the earlier entry of the file. Throws CPILookupError: a substitution effective
    // on or before the date, or no entry published by then.
    const CPIIndexEntry& entry(Instant latestPublishedBefore) const;

    friend bool operator==(const CPIIndexStore&, const CPIIndexStore&) = default;
    friend void hashAppend(Hasher& h, const CPIIndexStore& v) {
        hashAll(h, v.dataVersion, v.referenceBase, v.entries, v.substitutions);
    }
};

// The file rules: decimals are strings of plain decimal text ("Invalid decimal string: '…'"),
// dates are read by the decoder's date rule (DateRule::fullDate for the data files). Encoding
// writes decimals as strings and midnight-UTC dates as full dates, so the output reads back.
template <>
struct JsonCoding<CPIIndexEntry> {
    static CPIIndexEntry decode(const json::Node& node);
    static void encode(json::Writer& writer, const CPIIndexEntry& value);
};
template <>
struct JsonCoding<CPIReferenceBase> {
    static CPIReferenceBase decode(const json::Node& node);
    static void encode(json::Writer& writer, const CPIReferenceBase& value);
};
template <>
struct JsonCoding<CPISubstitution> {
    static CPISubstitution decode(const json::Node& node);
    static void encode(json::Writer& writer, const CPISubstitution& value);
};
template <>
struct JsonCoding<CPIIndexStore> {
    static CPIIndexStore decode(const json::Node& node);
    static void encode(json::Writer& writer, const CPIIndexStore& value);
};

}  // namespace corvane

CORVANE_STD_HASH(corvane::CPIIndexEntry);
CORVANE_STD_HASH(corvane::CPIReferenceBase);
CORVANE_STD_HASH(corvane::CPISubstitution);
CORVANE_STD_HASH(corvane::CPIIndexStore);
