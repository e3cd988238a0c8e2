/*
 * Helpers shared by the reference-data tests. dec, day and at turn text into Decimal and Instant
 * values. ScopedDataHome points XDG_DATA_HOME at a temporary folder, so the data cache paths
 * resolve there while it lives. cpiFile and ratesFile build small data-file texts, and
 * TemporaryBundle writes them into a folder read as a DataBundle. A test creates the
 * ScopedDataHome first, then writes cached files and loads.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/DataBundle.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "domain/Decimal.hpp"
#include "domain/Instant.hpp"
#include "support/TestSupport.hpp"

namespace corvane::testing {

// Unparseable text makes optional::value throw std::bad_optional_access, which fails the test that
// called it.
inline Decimal dec(std::string_view text) {
    return Decimal::parse(text).value();
}

// Midnight UTC of the given date. Release-day cases compare other instants against it.
inline Instant day(int y, unsigned m, unsigned d) {
    return instantFromUTCDate(y, m, d);
}

inline Instant at(std::string_view iso) {
    return parseISO8601(iso).value();
}

using TemporaryDirectory = TemporaryFolder;

// Points XDG_DATA_HOME (and so the data cache) at a temporary folder for the life of the object,
// then puts the previous value back.
class ScopedDataHome {
public:
    // Saves any existing value so the destructor can restore it. Passing 1 to setenv overwrites
    // the current value.
    ScopedDataHome() {
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
        ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    }
    // If the variable was unset before, it is removed rather than left pointing at the deleted
    // folder.
    ~ScopedDataHome() {
        if (previous_) {
            ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    // Not copyable: each copy would restore the variable again and point it at a folder that no
    // longer exists.
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    void writeCachedCPI(std::string_view text) const { write(DataCachePaths::cachedCPIFile(), text); }
    void writeCachedRates(std::string_view text) const { write(DataCachePaths::cachedRBAFile(), text); }

private:
    // Parent folders are created first, because a fresh temporary home has no cache directory yet.
    static void write(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        writeFileAtomically(file, text);
    }

    TemporaryDirectory home_;
    std::optional<std::string> previous_;
};

// The real shipped bundle of the source tree.
inline DataBundle shippedBundle() {
    return DataBundle(CORVANE_TEST_BUNDLE_DIR);
}

// A small CPI file: the December 2005 base and two 2024 figures.
inline std::string cpiFile(int dataVersion, std::string_view extraEntries = "", std::string_view substitutions = "") {
    // Entries are always 2005-Q4, 2023-Q4 and 2024-Q1, in that order, so 2024-Q1 is entries[2] and
    // any extra entries start at index 3.
    std::string text = "{\"dataVersion\": " + std::to_string(dataVersion) +
                       ", \"referenceBase\": {\"quarter\": \"2011-12\", \"value\": \"100.0\"}, \"entries\": ["
                       "{\"quarter\": \"2005-Q4\", \"value\": \"83.8\", \"publishedOn\": \"2006-01-25\"},"
                       "{\"quarter\": \"2023-Q4\", \"value\": \"136.1\", \"publishedOn\": \"2024-01-31\"},"
                       "{\"quarter\": \"2024-Q1\", \"value\": \"137.4\", \"publishedOn\": \"2024-04-24\"}";
    // A comma is added only before extra entries, so the default arguments still give valid JSON.
    if (!extraEntries.empty()) text += "," + std::string(extraEntries);
    text += "], \"substitutions\": [" + std::string(substitutions) + "]}";
    return text;
}

// A small rate file with the given years, each at cash rate 4.35 and interest 6.35.
inline std::string ratesFile(int dataVersion, std::initializer_list<int> years) {
    // Every row gets cash rate 4.35, interest 6.35 and publication date 2023-11-07. An empty year
    // list gives an empty entries array.
    std::string text = "{\"dataVersion\": " + std::to_string(dataVersion) + ", \"entries\": [";
    bool first = true;
    for (int year : years) {
        // The first flag puts commas between rows only.
        if (!first) text += ",";
        first = false;
        text += "{\"year\": " + std::to_string(year) +
                ", \"cashRatePctBeforeJan1\": \"4.35\", \"rbaPublicationDate\": \"2023-11-07\", \"interestRatePct\": "
                "\"6.35\"}";
    }
    return text + "]}";
}

// A bundle folder holding only the files it is given.
class TemporaryBundle {
public:
    // A nullopt argument writes no file, so the bundle has no such resource.
    TemporaryBundle(std::optional<std::string> cpi, std::optional<std::string> rates) {
        std::filesystem::create_directories(dir_.path());
        if (cpi) dir_.write("nsw.cpi-quarterly.json", *cpi);
        if (rates) dir_.write("nsw.rba-cash-rate.json", *rates);
    }
    // Each call returns a new DataBundle over the same folder, which lives as long as this object.
    DataBundle bundle() const { return DataBundle(dir_.path()); }

private:
    TemporaryDirectory dir_;
};

}  // namespace corvane::testing
