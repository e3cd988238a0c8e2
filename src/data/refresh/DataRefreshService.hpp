#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "data/refresh/HttpClient.hpp"
#include "data/refresh/PreferenceStore.hpp"
#include "domain/Instant.hpp"

namespace corvane {

// What one download did to its cached file.
struct FetchOutcome {
    enum class Kind {
        replaced,          // the download was newer and now is the cached file
        alreadyCurrent,    // the cached file is at the same or a newer edition; left alone
        requestFailed,     // no response: network, TLS, timeout, size cap, refused address
        unexpectedStatus,  // the server answered with a status other than 200
        invalidDownload,   // not a JSON object with an integral "dataVersion" of at least 1
        writeFailed,       // the cached file could not be replaced
        cancelled,         // the service was shut down before the download ended
        notAttempted,      // the refresh was skipped
    };

    Kind kind = Kind::notAttempted;
    long httpStatus = 0;                            // the server's status, when it answered
    std::optional<std::int64_t> downloadedVersion;  // the download's edition, when it has one
    std::optional<std::int64_t> cachedVersion;      // the cached file's edition, when it has one
    std::string detail;                             // why, in words, for a failure

    // The cached file was left as it was.
    bool leftUnchanged() const { return kind != Kind::replaced; }
};

// The result of one call, for callers that report what happened.
struct RefreshReport {
    bool ran = false;                        // false when the interval had not elapsed
    std::optional<Instant> previousRefresh;  // the stored last-refresh time before the call
    std::optional<Instant> refreshedAt;      // the time stored when the refresh ran
    bool refreshTimeStored = false;          // false when the settings file could not be written
    FetchOutcome cpi;
    FetchOutcome rba;
};

// Downloads the CPI series and the cash-rate table at most once per interval and replaces each
// cached file (DataCachePaths) only by a strictly newer edition, atomically, so that a reader
// sees the old file or the new one and never a part. The service does not interpret the files
// beyond their "dataVersion"; choosing between a cached and a shipped file is the loaders' task.
//
// The work runs on the service's own thread, one call at a time in the order asked; the two
// downloads of a call run concurrently. Destroying the service cancels the downloads under way
// (their files stay as they were, the refresh time is not stored), resolves calls still waiting
// with "skipped", and joins the thread.
class DataRefreshService {
public:
    using Clock = std::function<Instant()>;

    // Optional checks of a download's contents beyond its edition, run before it may replace the
    // cached file: a check throws (any std::exception) to refuse the download. The caller that
    // knows the file formats supplies them, so that a download the loaders would reject never
    // displaces a cached file they accept.
    struct ContentChecks {
        std::function<void(std::string_view bytes)> cpi;
        std::function<void(std::string_view bytes)> rba;
    };

    static constexpr std::chrono::duration<double> defaultCacheTTL{604800.0};  // 7 days
    // The edition of a data file: the integral value of the "dataVersion" number of a JSON
    // object. No value for text that is not a JSON object, or whose "dataVersion" is missing,
    // not a number (a number in quotes included), not integral, or beyond 64 bits.
    static std::optional<std::int64_t> editionOf(std::string_view text);

    static constexpr std::string_view lastRefreshKey = "au.com.corvane.calculator.dataLastRefreshAt";
    // Beside it, what that refresh did, in words (RefreshOutcome::summary).
    static constexpr std::string_view lastRefreshOutcomeKey = "au.com.corvane.calculator.dataLastRefreshOutcome";

    // The data endpoint (DataEndpoint::baseAddress) with the two fixed paths. Throw
    // DataEndpointRefused when CORVANE_DATA_ENDPOINT holds an address that may not be used.
    static std::string defaultCPIURL();
    static std::string defaultRBAURL();

    static Instant systemNow();

    DataRefreshService(std::string cpiURL, std::string rbaURL, std::chrono::duration<double> cacheTTL = defaultCacheTTL,
                       HttpClient session = HttpClient(), PreferenceStore userDefaults = PreferenceStore::standard(),
                       Clock now = &systemNow, ContentChecks checks = {});
    ~DataRefreshService();

    DataRefreshService(const DataRefreshService&) = delete;
    DataRefreshService& operator=(const DataRefreshService&) = delete;

    // Refreshes unless `force` is false and the last refresh is less than the interval ago;
    // resolves to true when a refresh ran, false when it was skipped. Returns at once; the
    // future can be waited on later from any thread.
    std::future<bool> refreshIfNeeded(bool force);

    // The same, resolving to an account of what each download did.
    std::future<RefreshReport> refreshReportingIfNeeded(bool force);

    const std::string& cpiURL() const { return cpiURL_; }
    const std::string& rbaURL() const { return rbaURL_; }
    std::chrono::duration<double> cacheTTL() const { return cacheTTL_; }

private:
    struct Job {
        bool force = false;
        std::variant<std::promise<bool>, std::promise<RefreshReport>> promise;
    };

    void run();
    RefreshReport refresh(bool force, std::stop_token stop) const;
    FetchOutcome fetchIfNewer(const std::string& url, const std::filesystem::path& destination,
                              const std::function<void(std::string_view)>& check, std::stop_token stop) const;
    static void complete(Job& job, const RefreshReport& report);

    const std::string cpiURL_;
    const std::string rbaURL_;
    const std::chrono::duration<double> cacheTTL_;
    const HttpClient session_;
    const PreferenceStore userDefaults_;
    const Clock now_;
    const ContentChecks checks_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::stop_source cancel_;
    std::thread worker_;  // last: starts once everything above exists
};

}  // namespace corvane
