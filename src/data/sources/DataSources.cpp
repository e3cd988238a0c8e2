/*
 * Gathers the reference data's state for every front end. For each series, inspect weighs the
 * shipped and cached copies through SeriesChoice; feeScheduleRows, the preferences and the data
 * endpoint fill the rest of a Status, which rows() prints in a fixed order. importTables parses
 * every given table and imports each one into the series it carries. Only after the loop does it
 * write the files that gained entries, so a refused table stops the import before any file is
 * written.
 */
#include "data/sources/DataSources.hpp"

#include <algorithm>
#include <chrono>

#include "calculator/QuoteWarnings.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "data/FileIO.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "domain/Calendar.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "intestacy/SeriesChoice.hpp"
#include "intestacy/SeriesDownloadChecks.hpp"

namespace corvane::DataSources {

namespace fs = std::filesystem;

namespace {

std::string versionText(std::int64_t version) {
    return "dataVersion " + std::to_string(version);
}

// The last quarter of the CPI series and when a death may need a newer one.
std::string latestText(const CPIIndexStore& series) {
    // An empty series would leave max_element with nothing to dereference, so it gets its own
    // text.
    if (series.entries.empty()) return "no entries";
    // Picks the entry with the latest publication day, not the last one stored, so the order of
    // entries in the file does not matter.
    const auto& last = *std::max_element(series.entries.begin(), series.entries.end(),
                                         [](const auto& a, const auto& b) { return a.publishedOn < b.publishedOn; });
    const TimeZone& nsw = TimeZone::sydney();
    return last.quarter + ", published " + nsw.longDate(last.publishedOn) +
           (last.publishedOnUnconfirmed ? " (release day unconfirmed: the date of the table it came from)" : "") +
           "; a death more than three months later may need a newer quarter";
}

// The last year of the interest table.
std::string latestText(const LegacyInterestRateProvider& table) {
    // As for the CPI series, an empty table is answered before max_element runs. The latest year
    // is then found wherever it sits in the file.
    if (table.entries.empty()) return "no entries";
    const auto& last = *std::max_element(table.entries.begin(), table.entries.end(),
                                         [](const auto& a, const auto& b) { return a.year < b.year; });
    return std::to_string(last.year) + " (cash rate " + last.cashRatePctBeforeJan1.toString() + "%, interest " +
           last.interestRatePct.toString() + "%); interest beginning in a later year cannot be computed";
}

// Fills one series' status. If the shipped copy cannot be loaded, it returns early with inUse left
// at its default of unavailable; that is the only way inUse stays unavailable. Otherwise
// SeriesChoice picks between the shipped copy and the cached copy, and the choice's file, version
// and latest entry are recorded.
template <class Store>
SeriesStatus inspect(std::string_view label, const DataBundle& bundle, const fs::path& cacheDirectory) {
    SeriesStatus status;
    status.label = label;
    const auto cached = CachedSeriesCopy<Store>::read(cacheDirectory);
    status.cachedFile = cached.file;
    status.cachedPresent = cached.present;
    if (cached.series) status.cachedVersion = cached.series->dataVersion;
    // A cached file that exists but gives no series counts as damaged, and its reading error is
    // kept. A missing file keeps no error.
    if (cached.present && !cached.series) status.cachedError = cached.error;

    status.shippedFile = bundle.resource(Store::resourceName, "json");
    std::optional<Store> shipped;
    try {
        shipped = Store::bundled(bundle);
    } catch (const std::exception& error) {
        // When the bundle has no resource for the series, the error names the missing file in
        // place of the exception text, which the user could not act on.
        status.shippedError = status.shippedFile
                                  ? std::string(error.what())
                                  : "the data bundle has no " + std::string(Store::resourceName) + ".json";
        return status;
    }
    status.shippedVersion = shipped->dataVersion;
    const auto choice = SeriesChoice<Store>::choose(std::move(*shipped), *status.shippedFile, cached);
    status.inUse = choice.source == SeriesSource::cached ? SeriesStatus::Source::cached : SeriesStatus::Source::shipped;
    status.fileInUse = choice.file;
    status.versionInUse = choice.series.dataVersion;
    status.latest = latestText(choice.series);
    return status;
}

// "label:" padded to a column on a terminal: the labels are kept as the rows show them.
void addSeriesRows(std::vector<StatusRow>& rows, const SeriesStatus& s) {
    switch (s.inUse) {
        case SeriesStatus::Source::cached:
            rows.push_back({std::string(s.label), "cached copy, " + versionText(*s.cachedVersion)});
            break;
        case SeriesStatus::Source::shipped:
            rows.push_back({std::string(s.label), "shipped copy, " + versionText(*s.shippedVersion)});
            break;
        case SeriesStatus::Source::unavailable: rows.push_back({std::string(s.label), "unavailable"}); break;
    }
    if (s.fileInUse) rows.push_back({"  in use", s.fileInUse->string()});
    if (s.latest) rows.push_back({"  latest", *s.latest, true});

    // inUse is only unavailable when the shipped load failed, so the error branch covers that
    // case. When inUse is cached, the shipped load succeeded and shippedVersion and shippedFile
    // are set.
    if (s.inUse != SeriesStatus::Source::shipped) {
        rows.push_back({"  shipped", s.shippedError ? "cannot be loaded: " + *s.shippedError
                                                    : versionText(*s.shippedVersion) + ", " + s.shippedFile->string()});
    }
    // With the shipped copy failing (inUse unavailable), a readable cached copy reaches the last
    // branch and shows only its version.
    if (s.inUse != SeriesStatus::Source::cached) {
        std::string cached;
        if (!s.cachedPresent) {
            cached = "none";
        } else if (s.cachedError) {
            cached = "damaged, not used: " + *s.cachedError;
        } else if (s.inUse == SeriesStatus::Source::shipped) {
            cached = versionText(*s.cachedVersion) + ", older than the shipped copy, not used";
        } else {
            cached = versionText(*s.cachedVersion);
        }
        rows.push_back({"  cached", cached});
    }
}

// The fee schedules in force now and how long they can be relied on.
std::vector<StatusRow> feeScheduleRows(const DataBundle& bundle, Instant now) {
    // Schedules are picked for New South Wales at `now`. Any exception from the registry or the
    // loader leaves a single "Fee schedules" row with the error in place of both rows.
    const TimeZone& nsw = TimeZone::sydney();
    try {
        const auto registry = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(bundle));
        const auto& professional = registry.professional(Jurisdiction::nsw, now);
        const auto& filing = registry.filing(Jurisdiction::nsw, now);
        // The filing row's wording depends on `now`. Before the revision day it names that day as
        // the next revision; on or after it, it says the Court may have revised the fees on that
        // day.
        const Instant revision = nextFilingFeeRevision(filing.effectiveFrom);
        return {{"Professional fees", "in force from " + nsw.longDate(professional.effectiveFrom)},
                {"Filing fees",
                 "in force from " + nsw.longDate(filing.effectiveFrom) +
                     (now >= revision ? "; the Court may have revised them on "
                                      : "; the Court revises them every 1 July, next ") +
                     nsw.longDate(revision),
                 true}};
    } catch (const std::exception& error) {
        return {{"Fee schedules", std::string("unavailable: ") + error.what()}};
    }
}

}  // namespace

std::unique_ptr<DataRefreshService> makeRefreshService() {
    // A download replaces a cached file only if the data pack could load it: a damaged edition
    // must not push a good cached copy aside.
    return std::make_unique<DataRefreshService>(
        DataRefreshService::defaultCPIURL(), DataRefreshService::defaultRBAURL(), DataRefreshService::defaultCacheTTL,
        HttpClient(), PreferenceStore::standard(), &DataRefreshService::systemNow,
        DataRefreshService::ContentChecks{&SeriesDownloadChecks::cpi, &SeriesDownloadChecks::rba});
}

std::string_view sourceName(SeriesStatus::Source source) {
    switch (source) {
        case SeriesStatus::Source::cached: return "cached";
        case SeriesStatus::Source::shipped: return "shipped";
        case SeriesStatus::Source::unavailable: return "unavailable";
    }
    // Reached only for a value outside the three enumerators.
    return "unavailable";
}

// Each part of the status is read on its own: a failing shipped file, fee schedule or endpoint
// becomes text in its own field. status therefore returns a full Status whatever the state of the
// data.
Status status(const DataBundle& bundle, Instant now) {
    Status s;
    s.cacheDirectory = DataCachePaths::cacheDirectory();
    s.cpi = inspect<CPIIndexStore>(cpiLabel, bundle, s.cacheDirectory);
    s.rba = inspect<LegacyInterestRateProvider>(rbaLabel, bundle, s.cacheDirectory);
    s.feeSchedules = feeScheduleRows(bundle, now);
    const auto preferences = PreferenceStore::standard();
    s.preferencesFile = preferences.file();
    s.lastRefresh = preferences.instant(DataRefreshService::lastRefreshKey);
    if (s.lastRefresh) {
        // The interval is turned into milliseconds before it is added to an Instant. With the
        // 7-day interval, a refresh at noon gives noon seven days later (604,800,000 ms).
        s.nextRefresh =
            *s.lastRefresh + std::chrono::duration_cast<std::chrono::milliseconds>(DataRefreshService::defaultCacheTTL);
        // The outcome is read only when a refresh time exists, so a stray outcome with no time is
        // not shown.
        s.lastRefreshOutcome = preferences.text(DataRefreshService::lastRefreshOutcomeKey);
    }
    try {
        // An address that is refused keeps its reason in endpointError. status sets exactly one of
        // endpoint and endpointError, which rows() relies on.
        s.endpoint = DataEndpoint::baseAddress();
    } catch (const DataEndpointRefused& error) {
        s.endpointError = error.what();
    }
    return s;
}

std::vector<StatusRow> Status::rows() const {
    std::vector<StatusRow> out;
    addSeriesRows(out, cpi);
    addSeriesRows(out, rba);
    out.insert(out.end(), feeSchedules.begin(), feeSchedules.end());
    out.push_back({"Cache directory", cacheDirectory.string()});
    // nextRefresh is set whenever lastRefresh is, so it can be dereferenced here.
    out.push_back({"Last refresh", lastRefresh ? formatISO8601(*lastRefresh) + " (next automatic refresh from " +
                                                     formatISO8601(*nextRefresh) + ")"
                                               : "never"});
    if (lastRefreshOutcome) out.push_back({"  outcome", *lastRefreshOutcome, true});
    out.push_back({"Data endpoint", endpoint ? *endpoint : "refused: " + *endpointError});
    return out;
}

// Only the shipped copies count here. A damaged or missing cached copy is shown in the rows but is
// not an error, since the shipped copy stands in for it.
std::vector<std::string> Status::errors() const {
    std::vector<std::string> out;
    for (const SeriesStatus* s : {&cpi, &rba}) {
        if (s->shippedError) {
            out.push_back("Reference data unavailable: the shipped " + std::string(s->label) +
                          " cannot be loaded: " + *s->shippedError);
        }
    }
    return out;
}

// Lists the fee schedules first, then the CPI series, then the interest table. Any exception stops
// the list, and one line beginning with dataFilesUnreadable is added after the lines already made.
std::vector<std::string> dataFileDescriptions(const DataBundle& bundle) {
    std::vector<std::string> lines;
    try {
        const FeeScheduleRegistry registry = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(bundle));
        const TimeZone& sydney = TimeZone::sydney();
        const auto describeSchedule = [&](const auto& s) {
            lines.push_back(s.title + " (" + s.id + "), in force from " + sydney.longDate(s.effectiveFrom) +
                            ". Source: " + s.sourceCitation);
        };
        // Professional schedules come before filing schedules, each in the registry's own order.
        std::for_each(registry.professionalSchedules.begin(), registry.professionalSchedules.end(), describeSchedule);
        std::for_each(registry.filingSchedules.begin(), registry.filingSchedules.end(), describeSchedule);
        const CPIIndexStore cpi = CPIIndexStore::cachedOrBundled(bundle, DataCachePaths::cacheDirectory());
        std::string cpiLine = "Consumer Price Index series, edition " + std::to_string(cpi.dataVersion);
        // Uses the last stored entry as the latest quarter and adds nothing when the series is
        // empty.
        if (!cpi.entries.empty()) cpiLine += ", latest quarter " + cpi.entries.back().quarter;
        lines.push_back(cpiLine +
                        ". Source: ABS Consumer Price Index, All groups, eight capital cities (cat. no. 6401.0)");
        const LegacyInterestRateProvider rates =
            LegacyInterestRateProvider::cachedOrBundled(bundle, DataCachePaths::cacheDirectory());
        lines.push_back("Cash-rate interest table, edition " + std::to_string(rates.dataVersion) +
                        ". Source: RBA cash rate target on 1 January of each year");
    } catch (const std::exception& error) {
        lines.push_back(std::string(dataFilesUnreadable) + error.what());
    }
    return lines;
}

namespace {

// With an output folder, the import builds on the shipped file alone, so the result is the shipped
// file's next edition whatever is cached. Without one, it builds on the copy SeriesChoice would
// use now.
template <class Series>
Series startingPoint(const DataBundle& bundle, const std::optional<fs::path>& outDirectory) {
    if (outDirectory) return Series::bundled(bundle);
    return SeriesChoice<Series>::load(bundle, DataCachePaths::cacheDirectory()).series;
}

template <class Series>
fs::path writeSeries(const Series& series, const std::optional<fs::path>& outDirectory,
                     void (*check)(std::string_view)) {
    // The check sees the exact bytes that will be written, final newline included, before any
    // folder or file is touched.
    std::string bytes = json::encode(series, true);
    bytes.push_back('\n');
    check(bytes);
    const fs::path folder = outDirectory ? *outDirectory : DataCachePaths::cacheDirectory();
    std::error_code ec;
    // The error code is not examined here; a folder that could not be made is left to the write
    // that follows.
    fs::create_directories(folder, ec);
    const fs::path file = folder / (std::string(Series::resourceName) + ".json");
    writeFileAtomically(file, bytes);
    return file;
}

}  // namespace

ImportResult importTables(const std::vector<TableFile>& tables, const DataBundle& bundle,
                          const std::optional<fs::path>& outDirectory,
                          const std::map<std::string, Instant>& releasedOn) {
    ImportResult result;
    bool releasedUsed = false;
    // Each table is parsed and sorted by the series it carries. A table holding both series ids is
    // taken as the CPI table, because that test runs first.
    for (const TableFile& file : tables) {
        const RBATable table = RBATable::parse(file.bytes, file.name);
        if (table.hasSeries(SeriesImport::cpiSeriesID)) {
            // A second table of the same kind is refused, not merged. The import of the first
            // never reaches disk, because writing waits until every table is read.
            if (result.cpi) throw TableRefused(file.name + ": a second CPI table; give one G1 table at a time.");
            result.cpi = SeriesImport::importCPI(startingPoint<CPIIndexStore>(bundle, outDirectory), table, releasedOn);
            releasedUsed = true;
        } else if (table.hasSeries(SeriesImport::cashRateSeriesID)) {
            if (result.cashRate) {
                throw TableRefused(file.name + ": a second cash-rate table; give one F1 table at a time.");
            }
            result.cashRate =
                SeriesImport::importCashRate(startingPoint<LegacyInterestRateProvider>(bundle, outDirectory), table);
        } else {
            throw TableRefused(file.name + ", row " + std::to_string(table.seriesRow()) + ": neither series " +
                               std::string(SeriesImport::cpiSeriesID) + " (table G1) nor " +
                               std::string(SeriesImport::cashRateSeriesID) + " (table F1) is in the 'Series ID' row.");
        }
    }
    // Release days only apply to CPI quarters. Giving them with no CPI table is refused, so they
    // are not silently ignored.
    if (!releasedUsed && !releasedOn.empty()) {
        throw TableRefused("Release days were given, but no CPI table (G1) was imported.");
    }
    // Files are written only when they gain entries, CPI first and then the cash rate. For tables
    // given as F1 then G1, `written` still lists the CPI file first.
    if (result.cpi && !result.cpi->added.empty()) {
        result.written.push_back(writeSeries(result.cpi->series, outDirectory, &SeriesDownloadChecks::cpi));
    }
    if (result.cashRate && !result.cashRate->added.empty()) {
        result.written.push_back(writeSeries(result.cashRate->table, outDirectory, &SeriesDownloadChecks::rba));
    }
    return result;
}

std::vector<std::string> ImportResult::lines() const {
    const TimeZone& nsw = TimeZone::sydney();
    std::vector<std::string> out;
    if (cpi) {
        if (cpi->added.empty()) {
            out.push_back(std::string(cpiLabel) +
                          ": nothing to add; the file already holds every quarter of the table.");
        }
        // added and addedAsPublished are read at the same index: each added quarter's value as the
        // table printed it, beside the value on the file's base rounded to one decimal place.
        for (std::size_t i = 0; i < cpi->added.size(); ++i) {
            const CPIIndexEntry& e = cpi->added[i];
            out.push_back(std::string(cpiLabel) + ": added " + e.quarter + ", " + cpi->addedAsPublished[i].toString() +
                          " in the table (" + e.value.rounded(1, RoundingMode::plain).toString() +
                          " on the file's base), released " + nsw.longDate(e.publishedOn) +
                          (e.publishedOnUnconfirmed ? " (unconfirmed: the table's publication date; give --released " +
                                                          e.quarter + "=YYYY-MM-DD for the ABS release day)"
                                                    : ""));
        }
        if (!cpi->added.empty()) out.push_back(std::string(cpiLabel) + ": now " + versionText(cpi->series.dataVersion));
    }
    if (cashRate) {
        if (cashRate->added.empty()) {
            out.push_back(std::string(rbaLabel) + ": nothing to add; the table covers no 1 January beyond the file's.");
        }
        for (const RBACashRateEntry& e : cashRate->added) {
            out.push_back(std::string(rbaLabel) + ": added " + std::to_string(e.year) + ", cash rate " +
                          e.cashRatePctBeforeJan1.toString() + "% (decision published " +
                          nsw.longDate(e.rbaPublicationDate) + "), interest " + e.interestRatePct.toString() + "%");
        }
        if (!cashRate->added.empty()) {
            out.push_back(std::string(rbaLabel) + ": now " + versionText(cashRate->table.dataVersion));
        }
    }
    for (const fs::path& file : written) out.push_back("Written: " + file.string());
    // Both series may find nothing new, so an import that changes nothing still ends with a line
    // saying so.
    if (written.empty()) out.push_back("Nothing written.");
    return out;
}

}  // namespace corvane::DataSources
