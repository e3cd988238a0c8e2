#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "data/DataBundle.hpp"

namespace corvane {

// The choice between the shipped file of a reference series (the CPI series, the cash-rate
// table) and its refreshed copy in the data cache: the refreshed copy when it loads and its
// dataVersion is at least the shipped one's, else the shipped file. The CPI store, the rate
// provider and the data status report all choose through here.

// A refreshed copy of one series as found in the cache folder.
template <class Series>
struct CachedSeriesCopy {
    std::filesystem::path file;    // <cache folder>/<resource name>.json
    bool present = false;          // something is there
    std::optional<Series> series;  // what it holds, when it loads
    std::string error;             // why it does not load

    // Reads the copy in `cacheDirectory`; a missing or damaged file is recorded, never thrown.
    static CachedSeriesCopy read(const std::filesystem::path& cacheDirectory) {
        CachedSeriesCopy copy;
        copy.file = cacheDirectory / (std::string(Series::resourceName) + ".json");
        std::error_code ec;
        copy.present = std::filesystem::exists(copy.file, ec);
        if (!copy.present) return copy;
        try {
            copy.series = Series::loadFromFile(copy.file);
        } catch (const std::exception& error) {
            copy.error = error.what();
        }
        return copy;
    }
};

enum class SeriesSource { shipped, cached };

// Why the file was chosen.
enum class SeriesChoiceReason {
    noCachedCopy,            // nothing in the cache folder: shipped
    cachedCopyDamaged,       // the cached copy cannot be read or decoded: shipped
    cachedCopyOlder,         // the cached copy's dataVersion is below the shipped one's: shipped
    cachedCopyAsNewOrNewer,  // cached
};

template <class Series>
struct SeriesChoice {
    Series series;  // the series chosen
    SeriesSource source = SeriesSource::shipped;
    SeriesChoiceReason reason = SeriesChoiceReason::noCachedCopy;
    std::filesystem::path file;  // the file it was read from
    std::filesystem::path shippedFile;
    std::int64_t shippedVersion = 0;
    CachedSeriesCopy<Series> cached;

    // Chooses between a loaded shipped series and what the cache folder holds.
    static SeriesChoice choose(Series shipped, std::filesystem::path shippedFile, CachedSeriesCopy<Series> cached) {
        SeriesChoice choice;
        choice.shippedFile = std::move(shippedFile);
        choice.shippedVersion = shipped.dataVersion;
        if (cached.series && cached.series->dataVersion >= shipped.dataVersion) {
            choice.series = *cached.series;
            choice.source = SeriesSource::cached;
            choice.reason = SeriesChoiceReason::cachedCopyAsNewOrNewer;
            choice.file = cached.file;
        } else {
            choice.series = std::move(shipped);
            choice.reason = !cached.present ? SeriesChoiceReason::noCachedCopy
                            : cached.series ? SeriesChoiceReason::cachedCopyOlder
                                            : SeriesChoiceReason::cachedCopyDamaged;
            choice.file = choice.shippedFile;
        }
        choice.cached = std::move(cached);
        return choice;
    }

    // The shipped file of `bundle` against the copy in `cacheDirectory`. Throws only the
    // errors of Series::bundled (a missing or damaged shipped file).
    static SeriesChoice load(const DataBundle& bundle, const std::filesystem::path& cacheDirectory) {
        Series shipped = Series::bundled(bundle);
        auto shippedFile = bundle.resource(Series::resourceName, "json").value_or(std::filesystem::path());
        return choose(std::move(shipped), std::move(shippedFile), CachedSeriesCopy<Series>::read(cacheDirectory));
    }
};

}  // namespace corvane
