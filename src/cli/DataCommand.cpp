#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "calculator/QuoteWarnings.hpp"
#include "cli/Arguments.hpp"
#include "cli/CommandInputs.hpp"
#include "cli/Commands.hpp"
#include "cli/TextLayout.hpp"
#include "data/BundledScheduleLoader.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FeeScheduleRegistry.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "domain/Calendar.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "intestacy/SeriesChoice.hpp"
#include "intestacy/SeriesDownloadChecks.hpp"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view cpiLabel = "CPI series";
constexpr std::string_view rbaLabel = "Cash-rate table";

// Which file of one series a data pack loaded now would use, and why.
struct SeriesStatus {
    enum class Source { cached, shipped, unavailable };

    std::string_view label;
    Source inUse = Source::unavailable;
    std::optional<fs::path> fileInUse;
    std::optional<std::int64_t> versionInUse;
    std::optional<std::string> latest;  // how current the series in use is

    std::optional<fs::path> shippedFile;
    std::optional<std::int64_t> shippedVersion;
    std::optional<std::string> shippedError;

    fs::path cachedFile;
    bool cachedPresent = false;
    std::optional<std::int64_t> cachedVersion;
    std::optional<std::string> cachedError;
};

// The last quarter of the CPI series and when a death may need a newer one.
std::string latestText(const CPIIndexStore& series) {
    if (series.entries.empty()) return "no entries";
    const auto& last = *std::max_element(series.entries.begin(), series.entries.end(),
                                         [](const auto& a, const auto& b) { return a.publishedOn < b.publishedOn; });
    const TimeZone& nsw = TimeZone::sydney();
    return last.quarter + ", published " + nsw.longDate(last.publishedOn) +
           "; a death more than three months later may need a newer quarter";
}

// The last year of the interest table.
std::string latestText(const LegacyInterestRateProvider& table) {
    if (table.entries.empty()) return "no entries";
    const auto& last = *std::max_element(table.entries.begin(), table.entries.end(),
                                         [](const auto& a, const auto& b) { return a.year < b.year; });
    return std::to_string(last.year) + " (cash rate " + last.cashRatePctBeforeJan1.toString() + "%, interest " +
           last.interestRatePct.toString() + "%); interest beginning in a later year cannot be computed";
}

template <class Store>
SeriesStatus inspect(std::string_view label, const DataBundle& bundle, const fs::path& cacheDirectory) {
    SeriesStatus status;
    status.label = label;
    const auto cached = CachedSeriesCopy<Store>::read(cacheDirectory);
    status.cachedFile = cached.file;
    status.cachedPresent = cached.present;
    if (cached.series) status.cachedVersion = cached.series->dataVersion;
    if (cached.present && !cached.series) status.cachedError = cached.error;

    status.shippedFile = bundle.resource(Store::resourceName, "json");
    std::optional<Store> shipped;
    try {
        shipped = Store::bundled(bundle);
    } catch (const std::exception& error) {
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

std::string_view sourceName(SeriesStatus::Source source) {
    switch (source) {
        case SeriesStatus::Source::cached: return "cached";
        case SeriesStatus::Source::shipped: return "shipped";
        case SeriesStatus::Source::unavailable: return "unavailable";
    }
    return "unavailable";
}

// "label:" padded to a column, then the value.
std::string row(std::string_view label, std::string_view value) {
    std::string out(label);
    out += ':';
    if (out.size() < 19)
        out.append(19 - out.size(), ' ');
    else
        out += ' ';
    out += value;
    return out;
}

// A row whose long value wraps under itself.
std::string hangingRow(std::string_view label, std::string_view value) {
    const std::string indent(19, ' ');
    std::string wrapped = wrapText(value, 78, indent);
    const std::string head = row(label, "");
    return head + wrapped.substr(std::min(head.size(), wrapped.size()));
}

// The fee schedules in force now and how long they can be relied on.
void printFeeSchedules(std::ostream& out, const DataBundle& bundle) {
    const Instant now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const TimeZone& nsw = TimeZone::sydney();
    try {
        const auto registry = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(bundle));
        const auto& professional = registry.professional(Jurisdiction::nsw, now);
        printLine(out, row("Professional fees", "in force from " + nsw.longDate(professional.effectiveFrom)));
        const auto& filing = registry.filing(Jurisdiction::nsw, now);
        const Instant revision = nextFilingFeeRevision(filing.effectiveFrom);
        printLine(out,
                  hangingRow("Filing fees", "in force from " + nsw.longDate(filing.effectiveFrom) +
                                                (now >= revision ? "; the Court may have revised them on "
                                                                 : "; the Court revises them every 1 July, next ") +
                                                nsw.longDate(revision)));
    } catch (const std::exception& error) {
        printLine(out, row("Fee schedules", std::string("unavailable: ") + error.what()));
    }
}

std::string versionText(std::int64_t version) {
    return "dataVersion " + std::to_string(version);
}

void printSeries(std::ostream& out, const SeriesStatus& s) {
    switch (s.inUse) {
        case SeriesStatus::Source::cached:
            printLine(out, row(s.label, "cached copy, " + versionText(*s.cachedVersion)));
            break;
        case SeriesStatus::Source::shipped:
            printLine(out, row(s.label, "shipped copy, " + versionText(*s.shippedVersion)));
            break;
        case SeriesStatus::Source::unavailable: printLine(out, row(s.label, "unavailable")); break;
    }
    if (s.fileInUse) printLine(out, row("  in use", s.fileInUse->string()));
    if (s.latest) printLine(out, hangingRow("  latest", *s.latest));

    std::string shipped;
    if (s.shippedError) {
        shipped = "cannot be loaded: " + *s.shippedError;
    } else {
        shipped = versionText(*s.shippedVersion) + ", " + s.shippedFile->string();
    }
    if (s.inUse != SeriesStatus::Source::shipped) printLine(out, row("  shipped", shipped));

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
        printLine(out, row("  cached", cached));
    }
}

void writeSeries(json::Writer& w, const SeriesStatus& s) {
    w.beginObject();
    w.key("inUse");
    w.string(sourceName(s.inUse));
    if (s.fileInUse) {
        w.key("file");
        w.string(s.fileInUse->string());
        w.key("dataVersion");
        w.integer(*s.versionInUse);
    }
    w.key("shipped");
    w.beginObject();
    if (s.shippedFile) {
        w.key("file");
        w.string(s.shippedFile->string());
    }
    if (s.shippedVersion) {
        w.key("dataVersion");
        w.integer(*s.shippedVersion);
    }
    if (s.shippedError) {
        w.key("error");
        w.string(*s.shippedError);
    }
    w.endObject();
    w.key("cached");
    w.beginObject();
    w.key("file");
    w.string(s.cachedFile.string());
    w.key("present");
    w.boolean(s.cachedPresent);
    if (s.cachedVersion) {
        w.key("dataVersion");
        w.integer(*s.cachedVersion);
    }
    if (s.cachedError) {
        w.key("error");
        w.string(*s.cachedError);
    }
    w.endObject();
    w.endObject();
}

std::optional<Instant> nextRefreshFrom(std::optional<Instant> last) {
    if (!last) return std::nullopt;
    return *last + std::chrono::duration_cast<std::chrono::milliseconds>(DataRefreshService::defaultCacheTTL);
}

int runStatus(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(args, {{"bundle", true}, {"json", false}}, 0);
    const DataBundle bundle = bundleFrom(parsed);

    const fs::path cacheDirectory = DataCachePaths::cacheDirectory();
    const SeriesStatus cpi = inspect<CPIIndexStore>(cpiLabel, bundle, cacheDirectory);
    const SeriesStatus rba = inspect<LegacyInterestRateProvider>(rbaLabel, bundle, cacheDirectory);
    const auto preferences = PreferenceStore::standard();
    const auto lastRefresh = preferences.instant(DataRefreshService::lastRefreshKey);
    std::optional<std::string> endpoint;
    std::optional<std::string> endpointError;
    try {
        endpoint = DataEndpoint::baseAddress();
    } catch (const DataEndpointRefused& error) {
        endpointError = error.what();
    }

    if (parsed.flag("json")) {
        json::Writer w(true);
        w.beginObject();
        w.key("cpi");
        writeSeries(w, cpi);
        w.key("rba");
        writeSeries(w, rba);
        w.key("cacheDirectory");
        w.string(cacheDirectory.string());
        if (lastRefresh) {
            w.key("lastRefreshAt");
            w.string(formatISO8601(*lastRefresh));
            w.key("nextRefreshFrom");
            w.string(formatISO8601(*nextRefreshFrom(lastRefresh)));
        }
        w.key("preferencesFile");
        w.string(preferences.file().string());
        if (endpoint) {
            w.key("endpoint");
            w.string(*endpoint);
        } else {
            w.key("endpointError");
            w.string(*endpointError);
        }
        w.endObject();
        out << w.take() << '\n';
    } else {
        printSeries(out, cpi);
        printSeries(out, rba);
        printFeeSchedules(out, bundle);
        printLine(out, row("Cache directory", cacheDirectory.string()));
        printLine(out,
                  row("Last refresh", lastRefresh ? formatISO8601(*lastRefresh) + " (next automatic refresh from " +
                                                        formatISO8601(*nextRefreshFrom(lastRefresh)) + ")"
                                                  : "never"));
        printLine(out, row("Data endpoint", endpoint ? *endpoint : "refused: " + *endpointError));
    }

    int status = 0;
    for (const SeriesStatus* s : {&cpi, &rba}) {
        if (s->shippedError) {
            err << "Reference data unavailable: the shipped " << s->label << " cannot be loaded: " << *s->shippedError
                << '\n';
            status = 1;
        }
    }
    return status;
}

// What a download did, in words.
std::string describe(const FetchOutcome& o) {
    using Kind = FetchOutcome::Kind;
    switch (o.kind) {
        case Kind::replaced:
            return "updated to " + versionText(*o.downloadedVersion) +
                   (o.cachedVersion ? " (the cached copy was " + versionText(*o.cachedVersion) + ")" : "");
        case Kind::alreadyCurrent:
            return "unchanged: the cached copy (" + versionText(*o.cachedVersion) + ") is as new as the download (" +
                   versionText(*o.downloadedVersion) + ")";
        case Kind::unexpectedStatus: return "unchanged: the server answered HTTP " + std::to_string(o.httpStatus);
        case Kind::writeFailed: return "unchanged: the cached copy could not be replaced: " + o.detail;
        case Kind::requestFailed:
        case Kind::invalidDownload:
        case Kind::cancelled: return "unchanged: " + o.detail;
        case Kind::notAttempted: return "not attempted";
    }
    return "unchanged";
}

bool failed(const FetchOutcome& o) {
    return o.kind != FetchOutcome::Kind::replaced && o.kind != FetchOutcome::Kind::alreadyCurrent;
}

int runRefresh(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(args, {{"force", false}, {"bundle", true}}, 0);
    // A refresh only writes the data cache; it reads no bundle. Accepting the option silently
    // would suggest otherwise.
    if (parsed.value("bundle")) {
        throw optionError("Option '--bundle' has no effect on 'data refresh': a refresh writes only the data cache.");
    }
    std::string cpiURL;
    std::string rbaURL;
    std::string base;
    try {
        base = DataEndpoint::baseAddress();
        cpiURL = DataRefreshService::defaultCPIURL();
        rbaURL = DataRefreshService::defaultRBAURL();
    } catch (const DataEndpointRefused& error) {
        throw ExitError(1, error.what());
    }

    // A download replaces a cached file only if the data pack could load it: a damaged edition
    // must not push a good cached copy aside.
    DataRefreshService::ContentChecks checks{&SeriesDownloadChecks::cpi, &SeriesDownloadChecks::rba};

    RefreshReport report;
    {
        DataRefreshService service(cpiURL, rbaURL, DataRefreshService::defaultCacheTTL, HttpClient(),
                                   PreferenceStore::standard(), &DataRefreshService::systemNow, std::move(checks));
        report = service.refreshReportingIfNeeded(parsed.flag("force")).get();
    }

    if (!report.ran) {
        printLine(out, "Not refreshed: the last refresh was at " + formatISO8601(*report.previousRefresh) +
                           ", less than 7 days ago; the next one is due from " +
                           formatISO8601(*nextRefreshFrom(report.previousRefresh)) + ". Use --force to refresh now.");
        return 0;
    }
    printLine(out, "Data refresh from " + base);
    printLine(out, row(cpiLabel, describe(report.cpi)));
    printLine(out, row(rbaLabel, describe(report.rba)));
    printLine(out, row("Last refresh", formatISO8601(*report.refreshedAt)));

    int status = 0;
    if (!report.refreshTimeStored) {
        err << "The time of this refresh could not be recorded in " << PreferenceStore::standardFile().string() << '\n';
    }
    for (const auto& [label, outcome] : {std::pair{cpiLabel, &report.cpi}, std::pair{rbaLabel, &report.rba}}) {
        if (failed(*outcome)) {
            err << label << " not refreshed: " << outcome->detail << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace

int runData(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) throw usageError("Missing data subcommand: expected 'status' or 'refresh'.");
    const std::string_view sub = args[0];
    if (sub == "status") return runStatus(args.subspan(1), out, err);
    if (sub == "refresh") return runRefresh(args.subspan(1), out, err);
    throw usageError("Unknown data subcommand '" + std::string(sub) + "': expected 'status' or 'refresh'.");
}

}  // namespace corvane::cli
