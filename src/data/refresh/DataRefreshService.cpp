/*
 * Refreshes the cached CPI and cash-rate files on one worker thread. Both public calls queue a Job
 * holding a promise; run takes jobs one at a time and calls refresh, which skips work while the
 * stored refresh time is within the TTL, otherwise fetches both series through fetchIfNewer,
 * writes newer editions atomically and stores the time and an outcome summary. The mutex guards
 * jobs_ and stopping_; the destructor stops the worker and settles the queued jobs.
 */
#include "data/refresh/DataRefreshService.hpp"

#include "data/refresh/RefreshOutcome.hpp"

#include <exception>
#include <system_error>

#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

namespace {

FetchOutcome outcome(FetchOutcome::Kind kind, std::string detail) {
    FetchOutcome result;
    result.kind = kind;
    result.detail = std::move(detail);
    return result;
}

}  // namespace

// Text that is not JSON or not an object, that lacks a numeric "dataVersion", or whose integer
// conversion throws gives nullopt, since every exception is caught.
std::optional<std::int64_t> DataRefreshService::editionOf(std::string_view text) {
    try {
        const auto document = json::Document::parse(text);
        const json::Value& root = document.root();
        if (root.kind != json::Kind::object) return std::nullopt;
        const json::Node rootNode(root, nullptr, json::DateRule::fullDate);
        const json::Value* version = rootNode.object().find("dataVersion");
        if (version == nullptr || version->kind != json::Kind::number) return std::nullopt;
        const json::PathSegment segment{nullptr, "dataVersion", -1};
        return json::Node(*version, &segment, json::DateRule::fullDate).integer();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string DataRefreshService::defaultCPIURL() {
    return DataEndpoint::url(DataEndpoint::cpiPath);
}

std::string DataRefreshService::defaultRBAURL() {
    return DataEndpoint::url(DataEndpoint::rbaPath);
}

Instant DataRefreshService::systemNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DataRefreshService::DataRefreshService(std::string cpiURL, std::string rbaURL, std::chrono::duration<double> cacheTTL,
                                       HttpClient session, PreferenceStore userDefaults, Clock now,
                                       ContentChecks checks)
    : cpiURL_(std::move(cpiURL)),
      rbaURL_(std::move(rbaURL)),
      cacheTTL_(cacheTTL),
      session_(std::move(session)),
      userDefaults_(std::move(userDefaults)),
      now_(now ? std::move(now) : Clock(&systemNow)),
      checks_(std::move(checks)),
      worker_([this] { run(); }) {}

DataRefreshService::~DataRefreshService() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the worker's wait predicate cannot miss it between checking and
        // sleeping.
        stopping_ = true;
    }
    // Cancels a download in progress through the stop token passed to refresh and fetchIfNewer.
    cancel_.request_stop();
    wake_.notify_all();
    // After join only this thread touches jobs_, so the queued jobs are settled with a default
    // report without locking.
    worker_.join();
    // Calls that never started: skipped.
    for (Job& job : jobs_) complete(job, RefreshReport{});
}

std::future<bool> DataRefreshService::refreshIfNeeded(bool force) {
    std::promise<bool> promise;
    auto future = promise.get_future();
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(Job{force, std::move(promise)});
    }
    wake_.notify_one();
    return future;
}

std::future<RefreshReport> DataRefreshService::refreshReportingIfNeeded(bool force) {
    std::promise<RefreshReport> promise;
    auto future = promise.get_future();
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(Job{force, std::move(promise)});
    }
    wake_.notify_one();
    return future;
}

// A bool promise receives just report.ran; a report promise receives the whole report.
void DataRefreshService::complete(Job& job, const RefreshReport& report) {
    std::visit(
        [&](auto& promise) {
            using P = std::decay_t<decltype(promise)>;
            if constexpr (std::is_same_v<P, std::promise<bool>>) {
                promise.set_value(report.ran);
            } else {
                promise.set_value(report);
            }
        },
        job.promise);
}

void DataRefreshService::run() {
    const std::stop_token stop = cancel_.get_token();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // Shutdown wins over queued jobs: they stay in jobs_ for the destructor to settle.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        RefreshReport report;
        try {
            // Jobs run one after another, so two refreshes never write the cache files at once.
            report = refresh(job.force, stop);
        } catch (...) {
            // refresh() reports every failure in its result; nothing is expected here.
        }
        complete(job, report);
    }
}

RefreshReport DataRefreshService::refresh(bool force, std::stop_token stop) const {
    RefreshReport report;
    // Read before the TTL check, so even a skipped refresh reports when the last one ran.
    report.previousRefresh = userDefaults_.instant(lastRefreshKey);
    // With a TTL of 24 hours and a stored time 3 hours ago, the call returns at once unless
    // forced.
    if (!force && report.previousRefresh) {
        // A stored time in the future (the clock was set back) also counts as recent.
        if (now_() - *report.previousRefresh < cacheTTL_) return report;
    }

    std::error_code ignored;
    // A failure here is ignored; a missing folder would surface as writeFailed when a file is
    // written.
    std::filesystem::create_directories(DataCachePaths::cacheDirectory(), ignored);
    const auto cpiFile = DataCachePaths::cachedCPIFile();
    const auto rbaFile = DataCachePaths::cachedRBAFile();

    std::future<FetchOutcome> cpi;
    try {
        // The captures by reference stay valid because cpi.get(), or the destructor of the
        // std::async future, waits before refresh returns.
        cpi = std::async(std::launch::async, [&] { return fetchIfNewer(cpiURL_, cpiFile, checks_.cpi, stop); });
    } catch (const std::system_error&) {
        // No thread to spare: the CPI file is fetched after the cash-rate file instead.
    }
    report.rba = fetchIfNewer(rbaURL_, rbaFile, checks_.rba, stop);
    report.cpi = cpi.valid() ? cpi.get() : fetchIfNewer(cpiURL_, cpiFile, checks_.cpi, stop);

    // Returning before the time is stored leaves ran unset and the previous refresh time in place.
    if (report.cpi.kind == FetchOutcome::Kind::cancelled || report.rba.kind == FetchOutcome::Kind::cancelled) {
        // Shut down part-way: the next start tries again.
        return report;
    }

    const Instant finished = now_();
    try {
        userDefaults_.setInstant(lastRefreshKey, finished);
        report.refreshTimeStored = true;
        userDefaults_.setText(lastRefreshOutcomeKey, RefreshOutcome::summary(report.cpi, report.rba));
    } catch (const std::exception&) {
        // The refresh stays silent; the next one simply comes sooner.
    }
    // ran is set even when storing the time failed; refreshTimeStored tells the two cases apart.
    report.ran = true;
    report.refreshedAt = finished;
    return report;
}

FetchOutcome DataRefreshService::fetchIfNewer(const std::string& url, const std::filesystem::path& destination,
                                              const std::function<void(std::string_view)>& check,
                                              std::stop_token stop) const {
    try {
        HttpResponse response;
        try {
            // Cancellation through the stop token is reported as cancelled, and every other
            // HttpError as requestFailed.
            response = session_.get(url, stop);
        } catch (const HttpError& error) {
            const auto kind = error.kind() == HttpError::Kind::cancelled ? FetchOutcome::Kind::cancelled
                                                                         : FetchOutcome::Kind::requestFailed;
            return outcome(kind, error.what());
        }
        // Any status other than 200 is reported with its code, and the cache file is left alone.
        if (response.status != 200) {
            auto result = outcome(FetchOutcome::Kind::unexpectedStatus,
                                  "The server answered " + std::to_string(response.status) + " for " + url);
            result.httpStatus = response.status;
            return result;
        }

        FetchOutcome result;
        result.httpStatus = response.status;
        result.downloadedVersion = editionOf(response.body);
        // Editions start at 1: a missing, non-numeric, zero or negative dataVersion rejects the
        // download before the cache is touched.
        if (!result.downloadedVersion || *result.downloadedVersion < 1) {
            result.kind = FetchOutcome::Kind::invalidDownload;
            result.detail = "The download from " + url + " has no \"dataVersion\" of 1 or more";
            return result;
        }

        std::error_code ec;
        // An equal or higher cached edition wins: downloaded 7 against cached 7 is alreadyCurrent,
        // against cached 6 it goes on to be written.
        if (std::filesystem::exists(destination, ec)) {
            try {
                result.cachedVersion = editionOf(readWholeFile(destination));
            } catch (const std::exception&) {
                // Unreadable: replaceable.
            }
            if (result.cachedVersion && *result.cachedVersion >= *result.downloadedVersion) {
                result.kind = FetchOutcome::Kind::alreadyCurrent;
                return result;
            }
        }

        // The series' content check runs only for a newer download, and any exception it throws
        // rejects the file with its message.
        if (check) {
            try {
                check(response.body);
            } catch (const std::exception& error) {
                result.kind = FetchOutcome::Kind::invalidDownload;
                result.detail = "The download from " + url + " is not a usable data file: " + error.what();
                return result;
            }
        }

        try {
            writeFileAtomically(destination, response.body);
        } catch (const std::exception& error) {
            result.kind = FetchOutcome::Kind::writeFailed;
            result.detail = error.what();
            return result;
        }
        result.kind = FetchOutcome::Kind::replaced;
        return result;
    } catch (const std::exception& error) {
        return outcome(FetchOutcome::Kind::requestFailed, error.what());
    } catch (...) {
        return outcome(FetchOutcome::Kind::requestFailed, "Unexpected failure downloading " + url);
    }
}

}  // namespace corvane
