#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBundle.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "data/refresh/RefreshOutcome.hpp"
#include "data/sources/SeriesImport.hpp"
#include "domain/Instant.hpp"

// The reference data in one place for every front end: the refresh service as the corvane tool
// and the window both build it, what the data files are, and the state of the data as
// `corvane data status` and the window's Data Sources view show it.
namespace corvane::DataSources {

// The refresh service with the data endpoint's two addresses, the 7-day interval, the standard
// preferences and the content checks every download must pass. Throws DataEndpointRefused when
// CORVANE_DATA_ENDPOINT names an address that may not be used.
std::unique_ptr<DataRefreshService> makeRefreshService();

inline constexpr std::string_view cpiLabel = RefreshOutcome::cpiLabel;
inline constexpr std::string_view rbaLabel = RefreshOutcome::rbaLabel;

// Which file of one series a data pack loaded now would use, and why.
struct SeriesStatus {
    enum class Source { cached, shipped, unavailable };

    std::string_view label;
    Source inUse = Source::unavailable;
    std::optional<std::filesystem::path> fileInUse;
    std::optional<std::int64_t> versionInUse;
    std::optional<std::string> latest;  // how current the series in use is

    std::optional<std::filesystem::path> shippedFile;
    std::optional<std::int64_t> shippedVersion;
    std::optional<std::string> shippedError;

    std::filesystem::path cachedFile;
    bool cachedPresent = false;
    std::optional<std::int64_t> cachedVersion;
    std::optional<std::string> cachedError;
};

std::string_view sourceName(SeriesStatus::Source source);

// One line of the status: a label and its value ("  latest", "2026-Q2, published …").
struct StatusRow {
    std::string label;
    std::string value;
    bool wraps = false;  // a long value, wrapped under itself on a terminal
};

// The state of the reference data now.
struct Status {
    SeriesStatus cpi;
    SeriesStatus rba;
    std::vector<StatusRow> feeSchedules;  // the schedules in force and their yearly revision
    std::filesystem::path cacheDirectory;
    std::filesystem::path preferencesFile;
    std::optional<Instant> lastRefresh;
    std::optional<Instant> nextRefresh;  // from when the next automatic refresh may run
    std::optional<std::string> lastRefreshOutcome;
    std::optional<std::string> endpoint;
    std::optional<std::string> endpointError;

    // The status as rows, in the order `corvane data status` prints them.
    std::vector<StatusRow> rows() const;
    // The messages for shipped files that cannot be loaded (the data is then unavailable).
    std::vector<std::string> errors() const;
};

// Reads the state of the data: `bundle`'s shipped files, the data cache and the preferences;
// `now` picks the fee schedules in force.
Status status(const DataBundle& bundle, Instant now);

// How the line of a data file that cannot be read begins.
inline constexpr std::string_view dataFilesUnreadable = "The data files could not be read: ";

// One line for each data file the program reads: what it is, its edition or effective date, and
// its source. A file that cannot be read gives a line saying so.
std::vector<std::string> dataFileDescriptions(const DataBundle& bundle);

// One table to import: how messages name it, and its bytes.
struct TableFile {
    std::string name;
    std::string bytes;
};

// What an import did.
struct ImportResult {
    std::optional<SeriesImport::CPIImport> cpi;
    std::optional<SeriesImport::CashRateImport> cashRate;
    std::vector<std::filesystem::path> written;  // the files replaced, in order

    // What was added to each file and where it went, one line each, for the user.
    std::vector<std::string> lines() const;
};

// Imports the Reserve Bank tables (G1 and/or F1, at most one of each, told apart by their
// series) into the series in use (SeriesChoice, from `bundle` and the data cache) and writes each
// file that gains something, as its next edition, into the data cache; with `outDirectory`, into
// that folder, starting from the shipped files. Every table is read and checked before anything
// is written; a written file passes the same content checks as a download, and is replaced
// atomically. Throws TableRefused (nothing written) or std::system_error when a file cannot be
// written.
ImportResult importTables(const std::vector<TableFile>& tables, const DataBundle& bundle,
                          const std::optional<std::filesystem::path>& outDirectory,
                          const std::map<std::string, Instant>& releasedOn);

}  // namespace corvane::DataSources
