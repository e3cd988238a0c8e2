/*
 * Tests `DataRefreshService` directly, building it with the two download URLs of a local
 * `TestServer`, the default cache TTL, an `HttpClient`, the standard `PreferenceStore`, a
 * hand-moved clock and optional content checks. `refreshIfNeeded` yields a future saying whether a
 * refresh ran; `refreshReportingIfNeeded` yields a `RefreshReport` with a `FetchOutcome` for each
 * series. The tests cover the 7-day interval boundaries, stored times that cannot be read, the
 * rule that only a strictly newer edition replaces a cached file, byte-exact storage and the
 * failure kinds. They also cover running both downloads at once, queuing calls in order,
 * cancelling on destruction, and readers never seeing a partly written file.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "TempHome.hpp"
#include "TestServer.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "data/refresh/DataRefreshService.hpp"
#include "domain/json/Json.hpp"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using testing::TestServer;
using Kind = FetchOutcome::Kind;

constexpr auto day = std::chrono::hours(24);
const std::string cpiPath(DataEndpoint::cpiPath);
const std::string rbaPath(DataEndpoint::rbaPath);

// A minimal data file, e.g. `dataFile(2, "rba")` gives `{"dataVersion": 2, "series": "rba",
// "entries": []}`.
std::string dataFile(std::int64_t version, const std::string& series = "cpi") {
    return R"({"dataVersion": )" + std::to_string(version) + R"(, "series": ")" + series + R"(", "entries": []})";
}

// A clock the test moves by hand; read from the service's thread.
class TestClock {
public:
    // Keeps the time as a millisecond count in an atomic, so the test thread can move it while the
    // service's thread reads it.
    explicit TestClock(Instant start) : ms_(start.time_since_epoch().count()) {}
    Instant now() const { return Instant(std::chrono::milliseconds(ms_.load())); }
    void set(Instant t) { ms_.store(t.time_since_epoch().count()); }
    // The returned function captures `this`, so the `TestClock` must outlive every service built
    // with it.
    DataRefreshService::Clock function() {
        return [this] { return now(); };
    }

private:
    std::atomic<std::int64_t> ms_;
};

class DataRefreshServiceTest : public ::testing::Test {
protected:
    // Each call builds a fresh service sharing the same server, clock and preference store; by
    // default the client has a 5-second timeout and there are no content checks.
    std::unique_ptr<DataRefreshService> makeService(HttpClient client = HttpClient(5s),
                                                    DataRefreshService::ContentChecks checks = {}) {
        return std::make_unique<DataRefreshService>(server_.url(cpiPath), server_.url(rbaPath),
                                                    DataRefreshService::defaultCacheTTL, client,
                                                    PreferenceStore::standard(), clock_.function(), std::move(checks));
    }

    // Waits at most 60 seconds, so a refresh that hangs fails the test rather than stalling it. In
    // that case an empty report is returned.
    static RefreshReport wait(std::future<RefreshReport> future) {
        if (future.wait_for(60s) != std::future_status::ready) {
            ADD_FAILURE() << "the refresh did not finish";
            return {};
        }
        return future.get();
    }

    RefreshReport refresh(DataRefreshService& service, bool force) {
        return wait(service.refreshReportingIfNeeded(force));
    }

    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Returns no value when the file is absent, so tests can tell a missing file from an empty
    // one.
    static std::optional<std::string> contents(const std::filesystem::path& file) {
        if (!std::filesystem::exists(file)) return std::nullopt;
        return readWholeFile(file);
    }

    std::optional<Instant> lastRefresh() const {
        return PreferenceStore::standard().instant(DataRefreshService::lastRefreshKey);
    }

    void setLastRefresh(Instant t) const {
        PreferenceStore::standard().setInstant(DataRefreshService::lastRefreshKey, t);
    }

    // Ten o'clock UTC on 1 March 2025. `clock_` is declared after `start_` because it is
    // initialised from it, and `root_` after `home_` for the same reason.
    const Instant start_ = instantFromUTCDate(2025, 3, 1) + std::chrono::hours(10);
    TestClock clock_{start_};
    testing::TempHome home_;
    const std::filesystem::path root_ = home_.root();
    TestServer server_;
};

TEST_F(DataRefreshServiceTest, RefreshesOnlyOnceTheIntervalHasPassedUnlessForced) {
    server_.serve(cpiPath, 200, dataFile(2));
    server_.serve(rbaPath, 200, dataFile(2, "rba"));
    struct Row {
        const char* name;
        std::optional<std::chrono::milliseconds> lastRefreshAgo;  // none: never refreshed
        bool force;
        bool runs;
    };
    // The interval is inclusive: 7 days less 1 ms does not refresh and exactly 7 days does. A
    // stored time 3 days ahead does not refresh either; forcing ignores the interval.
    const Row rows[] = {
        {"never refreshed", std::nullopt, false, true},
        {"6 days ago", 6 * day, false, false},
        {"a millisecond short of 7 days", 7 * day - 1ms, false, false},
        {"exactly 7 days ago", 7 * day, false, true},
        {"30 days ago", 30 * day, false, true},
        {"a minute ago, forced", 1min, true, true},
        {"3 days in the future", -3 * day, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removing the config directory under the temporary root clears the time stored by the
        // previous row, so "never refreshed" really starts empty.
        std::filesystem::remove_all(root_ / "config");
        if (row.lastRefreshAgo) setLastRefresh(start_ - *row.lastRefreshAgo);
        const auto before = lastRefresh();
        const int hitsBefore = server_.totalHits();

        const auto service = makeService();
        const bool ran = service->refreshIfNeeded(row.force).get();

        EXPECT_EQ(ran, row.runs);
        // A refresh that runs requests both files, hence two hits; a refresh that is skipped
        // touches the server not at all.
        EXPECT_EQ(server_.totalHits() - hitsBefore, row.runs ? 2 : 0);
        EXPECT_EQ(lastRefresh(), row.runs ? std::optional<Instant>(start_) : before);
    }
}

TEST_F(DataRefreshServiceTest, AFutureLastRefreshWaitsAFullIntervalAfterThatTime) {
    server_.serve(cpiPath, 200, dataFile(2));
    server_.serve(rbaPath, 200, dataFile(2, "rba"));
    // A stored time in the future is measured from that time, not from now. The refresh is due
    // only at `stored` plus 7 days, and then records the clock's time.
    const Instant stored = start_ + 3 * day;  // written before the clock was set back
    setLastRefresh(stored);
    const auto service = makeService();

    clock_.set(stored + 7 * day - 1s);
    EXPECT_FALSE(service->refreshIfNeeded(false).get());
    EXPECT_EQ(server_.totalHits(), 0);

    clock_.set(stored + 7 * day);
    EXPECT_TRUE(service->refreshIfNeeded(false).get());
    EXPECT_EQ(server_.totalHits(), 2);
    EXPECT_EQ(lastRefresh(), stored + 7 * day);
}

TEST_F(DataRefreshServiceTest, AnUnreadableOrForeignLastRefreshCountsAsNeverRefreshed) {
    server_.serve(cpiPath, 200, dataFile(2));
    server_.serve(rbaPath, 200, dataFile(2, "rba"));
    const std::string key(DataRefreshService::lastRefreshKey);
    const std::string recent = formatISO8601(start_ - 1min);
    struct Row {
        const char* name;
        std::string settings;
    };
    // Each settings text fails differently: it does not parse, it is not an object, the value is a
    // number, the text is not a date, the key is missing, or the file is empty. Every one must
    // count as never refreshed.
    const Row rows[] = {
        {"not JSON", "{\"" + key + "\": \"" + recent},
        {"not an object", "[\"" + recent + "\"]"},
        {"a number", "{\"" + key + "\": 1740787200}"},
        {"text that is not a date", "{\"" + key + "\": \"last Tuesday\"}"},
        {"the key missing", "{\"other.key\": \"" + recent + "\"}"},
        {"empty file", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeText(PreferenceStore::standardFile(), row.settings);
        EXPECT_TRUE(makeService()->refreshIfNeeded(false).get());
        EXPECT_EQ(lastRefresh(), start_);
    }
    // Other keys survive the write.
    writeText(PreferenceStore::standardFile(), R"({"other.key": [1, {"x": null}], ")" + key + R"(": "garbage"})");
    EXPECT_TRUE(makeService()->refreshIfNeeded(false).get());
    const auto settings = json::Document::parse(readWholeFile(PreferenceStore::standardFile()));
    ASSERT_EQ(settings.root().kind, json::Kind::object);
    // Beside the time, the refresh keeps what it did.
    ASSERT_EQ(settings.root().size, 3u);
    EXPECT_EQ(settings.root().members[0].key, "other.key");
    EXPECT_EQ(settings.root().members[0].value.size, 2u);
    EXPECT_EQ(settings.root().members[2].key, DataRefreshService::lastRefreshOutcomeKey);
    EXPECT_EQ(lastRefresh(), start_);
}

TEST_F(DataRefreshServiceTest, ReplacesACachedFileOnlyByAStrictlyNewerEdition) {
    struct Row {
        const char* name;
        std::optional<std::string> cached;  // none: no cached file
        std::string download;
        bool replaced;
    };
    // A download replaces the cache only if its `dataVersion` is a positive integer that fits in
    // 64 bits (3.0 counts, 1.5, quoted, null and 0 do not) and is greater than the cached one. A
    // cached file whose edition cannot be read counts as no cache at all.
    const Row rows[] = {
        {"no cached file, edition 1", std::nullopt, dataFile(1), true},
        {"equal edition", dataFile(2), dataFile(2), false},
        {"newer by one", dataFile(2), dataFile(3), true},
        {"older download", dataFile(3), dataFile(2), false},
        {"integral value written as 3.0", dataFile(2), R"({"dataVersion": 3.0})", true},
        {"cached not JSON", "{\"dataVersion\": 9", dataFile(1), true},
        {"cached not an object", "[9]", dataFile(1), true},
        {"cached without an edition", R"({"entries": []})", dataFile(1), true},
        {"cached edition in quotes", R"({"dataVersion": "9"})", dataFile(1), true},
        {"cached empty", "", dataFile(1), true},
        {"download edition 0", std::nullopt, dataFile(0), false},
        {"download edition negative", std::nullopt, dataFile(-1), false},
        {"download edition in quotes", std::nullopt, R"({"dataVersion": "5"})", false},
        {"download edition fractional", std::nullopt, R"({"dataVersion": 1.5})", false},
        {"download edition null", std::nullopt, R"({"dataVersion": null})", false},
        {"download edition beyond 64 bits", std::nullopt, R"({"dataVersion": 99999999999999999999})", false},
        {"download without edition", std::nullopt, R"({"entries": []})", false},
        {"download not an object", std::nullopt, "[1]", false},
        {"download not JSON", std::nullopt, "<html>Service unavailable</html>", false},
        {"download truncated", std::nullopt, R"({"dataVersion": 4, "entries": [)", false},
        {"download empty", std::nullopt, "", false},
        {"invalid download over a corrupt cache", "garbage", dataFile(0), false},
    };
    // One service serves every row; each refresh is forced, so the time stored by the previous row
    // does not block it.
    const auto service = makeService();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(root_ / "share");
        if (row.cached) writeText(DataCachePaths::cachedCPIFile(), *row.cached);
        server_.serve(cpiPath, 200, row.download);
        // The cash-rate download always fails, so only the CPI outcome matters in these rows.
        server_.serve(rbaPath, 404, "");

        const RefreshReport report = refresh(*service, true);

        EXPECT_TRUE(report.ran);
        EXPECT_EQ(report.cpi.kind == Kind::replaced, row.replaced);
        // A replaced row must hold the download byte for byte; otherwise the cached text, or no
        // file at all, stays.
        EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), row.replaced ? row.download : row.cached);
    }
}

TEST_F(DataRefreshServiceTest, StoresTheDownloadedBytesExactlyAsReceived) {
    const std::string body = "{ \"dataVersion\" : 7,\n  \"note\": \"Caf\xC3\xA9 \\u00e9\", \"value\": \"123.4500\" }\n";
    server_.serve(cpiPath, 200, body);
    server_.serve(rbaPath, 200, dataFile(7, "rba"));
    const RefreshReport report = refresh(*makeService(), true);
    EXPECT_EQ(report.cpi.kind, Kind::replaced);
    EXPECT_EQ(report.cpi.downloadedVersion, 7);
    EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), body);
    EXPECT_EQ(contents(DataCachePaths::cachedRBAFile()), dataFile(7, "rba"));
}

TEST_F(DataRefreshServiceTest, AnswersOtherThan200LeaveTheFilesButStillCountAsARefresh) {
    // Even 304 counts as an unexpected status. The files stay and the refresh still records its
    // time.
    for (int status : {304, 404, 500, 503}) {
        SCOPED_TRACE(status);
        writeText(DataCachePaths::cachedCPIFile(), dataFile(1));
        writeText(DataCachePaths::cachedRBAFile(), dataFile(1, "rba"));
        server_.serve(cpiPath, status, dataFile(9));
        server_.serve(rbaPath, status, dataFile(9, "rba"));
        // Advancing an hour per round makes each round's recorded time differ from the one before.
        clock_.set(clock_.now() + 1h);

        const RefreshReport report = refresh(*makeService(), true);

        EXPECT_TRUE(report.ran);
        EXPECT_EQ(report.cpi.kind, Kind::unexpectedStatus);
        EXPECT_EQ(report.cpi.httpStatus, status);
        EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), dataFile(1));
        EXPECT_EQ(contents(DataCachePaths::cachedRBAFile()), dataFile(1, "rba"));
        EXPECT_EQ(lastRefresh(), clock_.now());
    }
}

TEST_F(DataRefreshServiceTest, OneDownloadFailingLeavesOnlyItsOwnFile) {
    writeText(DataCachePaths::cachedCPIFile(), dataFile(1));
    writeText(DataCachePaths::cachedRBAFile(), dataFile(1, "rba"));
    server_.serve(cpiPath, 500, "");
    server_.serve(rbaPath, 200, dataFile(2, "rba"));

    // Not forced, but nothing has been stored yet, so the refresh runs. Each series' outcome is
    // independent of the other.
    const RefreshReport report = refresh(*makeService(), false);

    EXPECT_TRUE(report.ran);
    EXPECT_EQ(report.cpi.kind, Kind::unexpectedStatus);
    EXPECT_EQ(report.rba.kind, Kind::replaced);
    EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), dataFile(1));
    EXPECT_EQ(contents(DataCachePaths::cachedRBAFile()), dataFile(2, "rba"));
    EXPECT_EQ(lastRefresh(), start_);
}

TEST_F(DataRefreshServiceTest, OversizeAndStalledDownloadsAreAbandonedWithoutWriting) {
    writeText(DataCachePaths::cachedCPIFile(), dataFile(1));
    writeText(DataCachePaths::cachedRBAFile(), dataFile(1, "rba"));
    const std::string big =
        R"({"dataVersion": 5, "pad": ")" + std::string(HttpClient::defaultMaxBodyBytes, 'x') + "\"}";
    server_.serve(cpiPath, 200, big);
    server_.serveStallingHalfway(rbaPath, dataFile(5, "rba"));

    const auto started = std::chrono::steady_clock::now();
    // A 1-second client timeout abandons the stalled reply. Both downloads must end well inside 10
    // seconds, write nothing, and still record the refresh time.
    const RefreshReport report = refresh(*makeService(HttpClient(1s)), true);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);

    EXPECT_TRUE(report.ran);
    EXPECT_EQ(report.cpi.kind, Kind::requestFailed);
    EXPECT_EQ(report.rba.kind, Kind::requestFailed);
    EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), dataFile(1));
    EXPECT_EQ(contents(DataCachePaths::cachedRBAFile()), dataFile(1, "rba"));
    EXPECT_EQ(lastRefresh(), start_);
}

TEST_F(DataRefreshServiceTest, RunsTheTwoDownloadsAtTheSameTime) {
    // Each reply waits until both requests have arrived: one download after the other would time out.
    auto rendezvous = [this](std::string other, std::string body) {
        // Each handler waits up to 3 seconds for a hit on the other path and answers 503 if none
        // comes. If the downloads ran one after the other, the first reply would get 503 and the
        // test's `replaced` checks would fail.
        return [this, other = std::move(other), body = std::move(body)](const httplib::Request&, httplib::Response& r) {
            r.status = server_.waitForHits(other, 1, 3s) ? 200 : 503;
            r.set_content(body, "application/json");
        };
    };
    server_.handle(cpiPath, rendezvous(rbaPath, dataFile(2)));
    server_.handle(rbaPath, rendezvous(cpiPath, dataFile(2, "rba")));

    // The 10-second client timeout exceeds the 3-second rendezvous, so waiting at the server does
    // not fail the request.
    const RefreshReport report = refresh(*makeService(HttpClient(10s)), true);

    EXPECT_EQ(report.cpi.kind, Kind::replaced);
    EXPECT_EQ(report.rba.kind, Kind::replaced);
}

TEST_F(DataRefreshServiceTest, RunsCallsOneAtATimeInOrder) {
    server_.serve(cpiPath, 200, dataFile(2));
    server_.serve(rbaPath, 200, dataFile(2, "rba"));
    const auto service = makeService();
    // The three calls are queued before any finishes. The first runs because nothing is stored,
    // the second sees the first's time and skips, and the forced third runs, giving two hits each
    // for two runs.
    auto first = service->refreshIfNeeded(false);
    auto second = service->refreshIfNeeded(false);  // sees the time the first one stored
    auto third = service->refreshIfNeeded(true);
    EXPECT_TRUE(first.get());
    EXPECT_FALSE(second.get());
    EXPECT_TRUE(third.get());
    EXPECT_EQ(server_.totalHits(), 4);
}

TEST_F(DataRefreshServiceTest, DestroyingTheServiceMidRefreshCancelsCleanly) {
    writeText(DataCachePaths::cachedCPIFile(), dataFile(1));
    server_.serveAfterRelease(cpiPath, 200);
    server_.serveAfterRelease(rbaPath, 200);
    // The server is set to answer only after a release that this test never gives. The 30-second
    // client timeout means only cancellation can end the requests quickly.
    auto service = makeService(HttpClient(30s));
    auto running = service->refreshIfNeeded(true);
    auto queued = service->refreshReportingIfNeeded(true);
    ASSERT_TRUE(server_.waitForHits(cpiPath, 1, 10s));
    ASSERT_TRUE(server_.waitForHits(rbaPath, 1, 10s));

    const auto started = std::chrono::steady_clock::now();
    // Destroying the service must return well inside the client timeout, ending the running
    // refresh and the queued one.
    service.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);

    EXPECT_FALSE(running.get());
    const RefreshReport skipped = queued.get();
    // The queued call never starts: its report says it did not run and the CPI series was not
    // attempted.
    EXPECT_FALSE(skipped.ran);
    EXPECT_EQ(skipped.cpi.kind, Kind::notAttempted);
    EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), dataFile(1));
    EXPECT_FALSE(contents(DataCachePaths::cachedRBAFile()));
    // A cancelled refresh writes no files and stores no time.
    EXPECT_EQ(lastRefresh(), std::nullopt);  // the next start tries again
}

TEST_F(DataRefreshServiceTest, AWriteFailureLeavesTheFileAndStillCountsAsARefresh) {
    // The cache directory cannot be created: a file stands where its parent should be.
    writeText(root_ / "share" / "CorvaneCalculator", "in the way");
    server_.serve(cpiPath, 200, dataFile(2));
    server_.serve(rbaPath, 200, dataFile(2, "rba"));

    const RefreshReport report = refresh(*makeService(), false);

    EXPECT_TRUE(report.ran);
    EXPECT_EQ(report.cpi.kind, Kind::writeFailed);
    EXPECT_EQ(report.rba.kind, Kind::writeFailed);
    EXPECT_EQ(lastRefresh(), start_);
}

TEST_F(DataRefreshServiceTest, AContentCheckKeepsAnUnusableDownloadFromReplacingAGoodFile) {
    writeText(DataCachePaths::cachedCPIFile(), dataFile(3));
    server_.serve(cpiPath, 200, R"({"dataVersion": 4, "entries": "damaged"})");
    server_.serve(rbaPath, 200, dataFile(4, "rba"));
    DataRefreshService::ContentChecks checks;
    // The CPI check throws on the word "damaged", so the download is refused even though its
    // edition 4 is newer than the cached 3. The thrown message appears in the report's `detail`.
    checks.cpi = [](std::string_view bytes) {
        if (bytes.find("damaged") != std::string_view::npos) throw std::runtime_error("entries is not an array");
    };
    // A check that accepts everything, so the cash-rate download is replaced as usual.
    checks.rba = [](std::string_view) {};

    const RefreshReport report = refresh(*makeService(HttpClient(5s), checks), true);

    EXPECT_EQ(report.cpi.kind, Kind::invalidDownload);
    EXPECT_NE(report.cpi.detail.find("entries is not an array"), std::string::npos);
    EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), dataFile(3));
    EXPECT_EQ(report.rba.kind, Kind::replaced);
}

// Readers load the cached file while it is replaced again and again: each read is a whole
// edition, old or new, never a mixture or a part.
TEST_F(DataRefreshServiceTest, ReadersSeeTheOldOrTheNewFileNeverAPart) {
    // Each edition is a file of about 256 KiB whose length grows by 977 bytes per version. It is
    // filled with a letter chosen by the version and repeats the version in `"last"`, so a torn or
    // mixed read fails the parse or the comparison.
    const auto edition = [](std::int64_t version) {
        return R"({"dataVersion": )" + std::to_string(version) + R"(, "pad": ")" +
               std::string(256 * 1024 + static_cast<std::size_t>(version) * 977,
                           static_cast<char>('a' + version % 26)) +
               R"(", "last": )" + std::to_string(version) + "}";
    };
    std::atomic<std::int64_t> served{1};
    writeText(DataCachePaths::cachedCPIFile(), edition(1));
    server_.handle(cpiPath, [&](const httplib::Request&, httplib::Response& r) {
        // `fetch_add` returns the previous count, so the first request gets edition 2 and each
        // later request the next edition.
        r.set_content(edition(served.fetch_add(1) + 1), "application/json");
    });
    server_.serve(rbaPath, 404, "");

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> bad{0};
    auto reader = [&] {
        while (!done.load()) {
            try {
                const std::string text = readWholeFile(DataCachePaths::cachedCPIFile());
                const auto document = json::Document::parse(text);
                const json::Node root(document.root(), nullptr, json::DateRule::fullDate);
                const auto version = root.object().field<std::int64_t>("dataVersion");
                // A read counts as bad if the two version fields disagree or the text differs from
                // the full edition. Any parse or read error also counts, through the catch.
                if (root.object().field<std::int64_t>("last") != version || text != edition(version)) ++bad;
            } catch (const std::exception&) {
                ++bad;
            }
            ++reads;
        }
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) readers.emplace_back(reader);

    const auto service = makeService();
    int replaced = 0;
    // Each of the 12 forced refreshes must replace the file with a newer edition while the two
    // readers keep reading.
    for (int round = 0; round < 12; ++round) {
        replaced += refresh(*service, true).cpi.kind == Kind::replaced ? 1 : 0;
    }
    done = true;
    for (auto& t : readers) t.join();

    EXPECT_EQ(replaced, 12);
    EXPECT_EQ(bad.load(), 0) << "of " << reads.load() << " reads";
    EXPECT_GT(reads.load(), 0);
    // Edition 1 plus 12 replacements leaves edition 13.
    EXPECT_EQ(contents(DataCachePaths::cachedCPIFile()), edition(13));
}

}  // namespace
}  // namespace corvane
