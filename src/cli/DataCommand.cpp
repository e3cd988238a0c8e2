/*
 * Implements the data subcommand and its three actions. status builds a DataSources::Status for
 * the bundle at the current time, prints it as aligned rows or JSON, then lists its errors on
 * standard error and returns 1 if there are any. refresh asks the refresh service for a report,
 * prints either a skip notice or each series' outcome, and returns 1 when a series failed. import
 * reads the given CSV tables, passes them with the optional release days and output folder to
 * DataSources::importTables, and prints the resulting lines. Unreadable input gives status 2;
 * refusals and write errors give status 1.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "cli/Arguments.hpp"
#include "cli/CommandInputs.hpp"
#include "cli/Commands.hpp"
#include "cli/TextLayout.hpp"
#include "data/FileIO.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "data/refresh/RefreshOutcome.hpp"
#include "data/sources/DataSources.hpp"
#include "domain/json/Json.hpp"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;
using DataSources::SeriesStatus;

// "label:" padded to a column, then the value.
std::string row(std::string_view label, std::string_view value) {
    std::string out(label);
    out += ':';
    // Labels pad to column 19: "Last refresh:" (13 characters) gets 6 spaces. A label that reaches
    // 19 characters with its colon gets just one space.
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
    // wrapText starts the first line with the 19-space indent; substr drops that many characters
    // and the padded label takes their place, so later lines stay aligned under the value. For an
    // empty value the wrap is empty, and the row is the padded label alone.
    return head + wrapped.substr(std::min(head.size(), wrapped.size()));
}

void writeSeries(json::Writer& w, const SeriesStatus& s) {
    w.beginObject();
    w.key("inUse");
    w.string(DataSources::sourceName(s.inUse));
    // The in-use file and its version are written together; versionInUse is dereferenced whenever
    // fileInUse is set, so the status must fill both.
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
    // The cached object always carries its file and "present", even when no cached copy exists, so
    // a reader can see where one would go.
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

int runStatus(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(args, {{"bundle", true}, {"json", false}}, 0);
    const DataBundle bundle = bundleFrom(parsed);
    // status always uses the system clock; it accepts no --now option.
    const Instant now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const DataSources::Status status = DataSources::status(bundle, now);

    if (parsed.flag("json")) {
        json::Writer w(true);
        w.beginObject();
        w.key("cpi");
        writeSeries(w, status.cpi);
        w.key("rba");
        writeSeries(w, status.rba);
        w.key("cacheDirectory");
        w.string(status.cacheDirectory.string());
        // nextRefresh is dereferenced whenever lastRefresh is set, and the outcome is reported
        // only under a recorded refresh.
        if (status.lastRefresh) {
            w.key("lastRefreshAt");
            w.string(formatISO8601(*status.lastRefresh));
            w.key("nextRefreshFrom");
            w.string(formatISO8601(*status.nextRefresh));
            if (status.lastRefreshOutcome) {
                w.key("lastRefreshOutcome");
                w.string(*status.lastRefreshOutcome);
            }
        }
        w.key("preferencesFile");
        w.string(status.preferencesFile.string());
        // Exactly one of endpoint and endpointError is written; endpointError is dereferenced
        // whenever endpoint is empty.
        if (status.endpoint) {
            w.key("endpoint");
            w.string(*status.endpoint);
        } else {
            w.key("endpointError");
            w.string(*status.endpointError);
        }
        w.endObject();
        out << w.take() << '\n';
    } else {
        for (const auto& r : status.rows())
            printLine(out, r.wraps ? hangingRow(r.label, r.value) : row(r.label, r.value));
    }

    // Errors go to standard error after the report in both formats, so a JSON reader still gets a
    // complete document on standard output while the status is 1.
    const auto errors = status.errors();
    for (const auto& message : errors) err << message << '\n';
    return errors.empty() ? 0 : 1;
}

int runRefresh(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = Arguments::parse(args, {{"force", false}, {"bundle", true}}, 0);
    // A refresh only writes the data cache; it reads no bundle. Accepting the option silently
    // would suggest otherwise.
    if (parsed.value("bundle")) {
        throw optionError("Option '--bundle' has no effect on 'data refresh': a refresh writes only the data cache.");
    }
    std::string base;
    std::unique_ptr<DataRefreshService> service;
    try {
        base = DataEndpoint::baseAddress();
        service = DataSources::makeRefreshService();
    } catch (const DataEndpointRefused& error) {
        throw ExitError(1, error.what());
    }

    // get() blocks until the report is ready; the service is then destroyed before anything is
    // printed.
    RefreshReport report = service->refreshReportingIfNeeded(parsed.flag("force")).get();
    service.reset();

    // A skipped refresh is not a failure and returns 0. The due time is previousRefresh plus
    // defaultCacheTTL, and previousRefresh is dereferenced, so the report must carry it whenever
    // ran is false.
    if (!report.ran) {
        const auto next = *report.previousRefresh +
                          std::chrono::duration_cast<std::chrono::milliseconds>(DataRefreshService::defaultCacheTTL);
        printLine(out, "Not refreshed: the last refresh was at " + formatISO8601(*report.previousRefresh) +
                           ", less than 7 days ago; the next one is due from " + formatISO8601(next) +
                           ". Use --force to refresh now.");
        return 0;
    }
    printLine(out, "Data refresh from " + base);
    printLine(out, row(DataSources::cpiLabel, RefreshOutcome::describe(report.cpi)));
    printLine(out, row(DataSources::rbaLabel, RefreshOutcome::describe(report.rba)));
    printLine(out, row("Last refresh", formatISO8601(*report.refreshedAt)));

    int status = 0;
    // A refresh time that could not be stored is only a warning; it does not change the status.
    if (!report.refreshTimeStored) {
        err << "The time of this refresh could not be recorded in " << PreferenceStore::standardFile().string() << '\n';
    }
    // Both series are checked so that each failure is reported; either one alone makes the status
    // 1.
    for (const auto& [label, outcome] :
         {std::pair{DataSources::cpiLabel, &report.cpi}, std::pair{DataSources::rbaLabel, &report.rba}}) {
        if (RefreshOutcome::failed(*outcome)) {
            err << label << " not refreshed: " << outcome->detail << '\n';
            status = 1;
        }
    }
    return status;
}

int runImport(std::span<const std::string> args, std::ostream& out, std::ostream& /*err*/) {
    const Arguments parsed =
        Arguments::parse(args, {{"released", true}, {"out", true}, {"bundle", true}}, static_cast<std::size_t>(-1));
    if (parsed.positionals().empty()) {
        throw usageError("Missing table: give the CSV file of RBA table G1 or F1 (or both).");
    }
    std::map<std::string, Instant> released;
    if (const auto text = parsed.value("released")) {
        try {
            // A malformed list comes back as std::invalid_argument and becomes a usage error
            // naming the option.
            released = SeriesImport::parseReleaseDays(*text);
        } catch (const std::invalid_argument& error) {
            throw usageError(std::string("Option '--released': ") + error.what());
        }
    }
    std::optional<fs::path> outDirectory;
    if (const auto dir = parsed.value("out")) outDirectory = fs::path(*dir);
    // The bundle is resolved after the options are checked, so a malformed --released is reported
    // even when the bundle is missing.
    const DataBundle bundle = bundleFrom(parsed);

    std::vector<DataSources::TableFile> tables;
    for (const std::string& file : parsed.positionals()) {
        try {
            // Only the file name travels with the contents. Every file is read before the import
            // starts, so an unreadable one stops the command with status 2 before anything is
            // imported.
            tables.push_back({fs::path(file).filename().string(), readWholeFile(file)});
        } catch (const std::system_error& error) {
            throw ExitError(2, error.what());
        }
    }
    DataSources::ImportResult result;
    try {
        // A refused table gives status 1 with the note that nothing was written; a system error
        // while writing gives status 1 without that note.
        result = DataSources::importTables(tables, bundle, outDirectory, released);
    } catch (const TableRefused& error) {
        throw ExitError(1, std::string("Not imported: ") + error.what() + " Nothing was written.");
    } catch (const std::system_error& error) {
        throw ExitError(1, std::string("Not imported: ") + error.what());
    }
    for (const std::string& line : result.lines()) printLine(out, line);
    return 0;
}

}  // namespace

int runData(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // The first argument picks the action; the rest go to it, so "data status --json" hands
    // ["--json"] to runStatus.
    if (args.empty()) throw usageError("Missing data subcommand: expected 'status', 'refresh' or 'import'.");
    const std::string_view sub = args[0];
    if (sub == "status") return runStatus(args.subspan(1), out, err);
    if (sub == "refresh") return runRefresh(args.subspan(1), out, err);
    if (sub == "import") return runImport(args.subspan(1), out, err);
    throw usageError("Unknown data subcommand '" + std::string(sub) + "': expected 'status', 'refresh' or 'import'.");
}

}  // namespace corvane::cli
