/*
 * Tests checkForUpdate and UpdateFeed::address against a TestServer on the loopback address, with
 * CORVANE_UPDATE_FEED pointed at the path being served. Most cases serve a body or an HTTP status
 * at a path, run one check against a given current version, and compare the outcome, the failure
 * kind, the user-facing message and, when an update is found, the announcement. Together they
 * cover version comparison, the shape rules a feed must meet, the 64 KiB size limit, HTTP errors
 * and redirects, an unreachable server, cancellation through a std::stop_token, and which override
 * addresses are accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "refresh/TestServer.hpp"
#include "support/TestSupport.hpp"
#include "update/UpdateCheck.hpp"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Outcome = UpdateCheckResult::Outcome;
using Failure = UpdateCheckResult::Failure;
using testing::ScopedEnvironmentVariable;
using testing::TestServer;

// Dereferences the parse result without checking it, so it is only used on version text that the
// tests know parses.
Version v(const char* text) {
    return *Version::parse(text);
}

// The three values are pasted into the JSON unescaped, so callers pass text with no quotes or
// backslashes; a notes argument can pad the body to a chosen size.
std::string feed(const std::string& version, const std::string& url = "https://corvane.example/download",
                 const std::string& notes = "Faster PDFs.") {
    return R"({"version": ")" + version + R"(", "url": ")" + url + R"(", "notes": ")" + notes + R"("})";
}

// A feed server on 127.0.0.1 that CORVANE_UPDATE_FEED points at.
class UpdateCheckTest : public ::testing::Test {
protected:
    // Replaces the body at /feed.json before every call, so the loops below can reuse one server
    // for each row; the current version defaults to 1.9.0.
    UpdateCheckResult check(const std::string& body, const char* current = "1.9.0") {
        server.serve("/feed.json", 200, body);
        return checkForUpdate(v(current));
    }

    TestServer server;
    // Declared after server because members are initialised in declaration order, so server.url()
    // is ready when the variable is set for the whole test.
    ScopedEnvironmentVariable address{"CORVANE_UPDATE_FEED", server.url("/feed.json")};
};

TEST_F(UpdateCheckTest, ANewerReleaseIsOfferedWithItsPageAndNotes) {
    // 1.10.0 counts as newer than 1.9.0, so versions compare part by part as numbers: compared as
    // text, "1.1" would sort before "1.9".
    const auto result = check(feed("1.10.0", "https://corvane.example/releases/1.10.0"));
    EXPECT_EQ(result.outcome, Outcome::updateAvailable);
    EXPECT_EQ(result.failure, Failure::none);
    EXPECT_EQ(result.message, "Version 1.10.0 is available (you have 1.9.0).");
    ASSERT_TRUE(result.announcement.has_value());
    EXPECT_EQ(*result.announcement,
              (UpdateAnnouncement{v("1.10.0"), "https://corvane.example/releases/1.10.0", "Faster PDFs."}));
    // Exactly one request is made for each check.
    EXPECT_EQ(server.hits("/feed.json"), 1);
}

TEST_F(UpdateCheckTest, TheSameOrAnOlderReleaseMeansUpToDate) {
    struct Row {
        const char* feedVersion;
        const char* current;
        Outcome expected;
    };
    // "1.9" against "1.9.0" shows that a feed version with fewer parts can still equal the current
    // one; "2.0.0" against "1.99.99" shows a higher major part wins over larger minor and patch
    // parts.
    const Row rows[] = {
        {"1.9.0", "1.9.0", Outcome::upToDate},        {"1.9", "1.9.0", Outcome::upToDate},
        {"1.8.12", "1.9.0", Outcome::upToDate},       {"0.9.0", "1.0.0", Outcome::upToDate},
        {"1.9.1", "1.9.0", Outcome::updateAvailable}, {"2.0.0", "1.99.99", Outcome::updateAvailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.feedVersion) + " against " + row.current);
        const auto result = check(feed(row.feedVersion), row.current);
        EXPECT_EQ(result.outcome, row.expected);
        if (row.expected == Outcome::upToDate) {
            // The expected message uses the parsed current version's text() rather than the raw
            // row string.
            EXPECT_EQ(result.message, "Corvane Calculator is up to date (version " + v(row.current).text() + ").");
        }
    }
}

TEST_F(UpdateCheckTest, AFeedNotInTheExpectedFormCannotBeChecked) {
    // Each body breaks one rule: not JSON, cut short, not an object, version missing, null, a
    // number, prefixed, with a suffix, or a single part, url missing, plain http even to the
    // loopback address, another scheme, no host, no scheme, a space, or notes that are not a
    // string.
    const char* bodies[] = {
        "",
        "not json",
        R"({"version": "2.0.0", "url": "https://corvane.example/x")",  // cut short
        R"(["2.0.0", "https://corvane.example/x"])",
        R"({"url": "https://corvane.example/x"})",
        R"({"version": null, "url": "https://corvane.example/x"})",
        R"({"version": 2.0, "url": "https://corvane.example/x"})",
        R"({"version": "v2.0.0", "url": "https://corvane.example/x"})",
        R"({"version": "2.0.0-beta", "url": "https://corvane.example/x"})",
        R"({"version": "2", "url": "https://corvane.example/x"})",
        R"({"version": "2.0.0"})",
        R"({"version": "2.0.0", "url": "http://corvane.example/x"})",
        R"({"version": "2.0.0", "url": "http://127.0.0.1/x"})",
        R"({"version": "2.0.0", "url": "file:///etc/passwd"})",
        R"x({"version": "2.0.0", "url": "javascript:alert(1)"})x",
        R"({"version": "2.0.0", "url": "https://"})",
        R"({"version": "2.0.0", "url": "corvane.example/x"})",
        R"({"version": "2.0.0", "url": "https://corvane.example/a b"})",
        R"({"version": "2.0.0", "url": "https://corvane.example/x", "notes": 3})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        const auto result = check(body);
        EXPECT_EQ(result.outcome, Outcome::couldNotCheck);
        EXPECT_EQ(result.failure, Failure::malformed);
        EXPECT_EQ(result.message, "Couldn't check for updates: the update information was not in the expected form.");
        EXPECT_FALSE(result.announcement.has_value());
    }
}

// Missing notes and null notes both give empty notes; an upper-case HTTPS scheme is accepted, and
// the extra "size" key is ignored.
TEST_F(UpdateCheckTest, NotesAreOptionalAndUnknownKeysIgnored) {
    for (const char* body : {R"({"version": "2.0.0", "url": "https://corvane.example/x"})",
                             R"({"version": "2.0.0", "url": "HTTPS://corvane.example/x", "notes": null, "size": 1})"}) {
        SCOPED_TRACE(body);
        const auto result = check(body);
        ASSERT_EQ(result.outcome, Outcome::updateAvailable);
        EXPECT_EQ(result.announcement->notes, "");
    }
}

TEST_F(UpdateCheckTest, AFeedOverSixtyFourKilobytesIsRefused) {
    // The same feed padded with notes to exactly the limit, and one byte past it.
    const std::string empty = feed("2.0.0", "https://corvane.example/x", "");
    // The padding is maxBytes minus the size of the feed with empty notes, which makes the whole
    // body exactly maxBytes long, asserted below to be 65536.
    const std::string atLimit =
        feed("2.0.0", "https://corvane.example/x", std::string(UpdateFeed::maxBytes - empty.size(), 'n'));
    ASSERT_EQ(atLimit.size(), 64u * 1024u);
    EXPECT_EQ(check(atLimit).outcome, Outcome::updateAvailable);

    const auto result =
        check(feed("2.0.0", "https://corvane.example/x", std::string(atLimit.size() - empty.size() + 1, 'n')));
    EXPECT_EQ(result.outcome, Outcome::couldNotCheck);
    EXPECT_EQ(result.failure, Failure::tooLarge);
    EXPECT_EQ(result.message, "Couldn't check for updates: the update information was too large.");
}

TEST_F(UpdateCheckTest, ServerFailuresSayWhy) {
    // The 404 serves a body that is not a feed and the 500 serves a valid one: in both cases the
    // status decides the failure, and the body is not read as a feed.
    server.serve("/gone.json", 404, "not here", "text/plain");
    server.serve("/broken.json", 500, feed("2.0.0"));
    // The redirect points at plain http on a host that is not the loopback address, which the
    // address rule tested last would also refuse; it must fail as badRedirect.
    server.handle("/away.json", [](const httplib::Request&, httplib::Response& r) {
        r.set_redirect("http://updates.corvane.example/feed.json", 302);
    });
    struct Row {
        const char* path;
        Failure failure;
        const char* message;
    };
    const Row rows[] = {
        {"/gone.json", Failure::serverError,
         "Couldn't check for updates: the server answered with an error (HTTP 404)."},
        {"/broken.json", Failure::serverError,
         "Couldn't check for updates: the server answered with an error (HTTP 500)."},
        {"/away.json", Failure::badRedirect,
         "Couldn't check for updates: the server sent the request on to an address that is not allowed."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Scoped to one loop pass, so each row's check reads its own path.
        ScopedEnvironmentVariable to("CORVANE_UPDATE_FEED", server.url(row.path));
        const auto result = checkForUpdate(v("1.0.0"));
        EXPECT_EQ(result.outcome, Outcome::couldNotCheck);
        EXPECT_EQ(result.failure, row.failure);
        EXPECT_EQ(result.message, row.message);
    }
}

TEST(UpdateCheck, AnUnreachableServerCannotBeChecked) {
    int closedPort = 0;
    {
        // The server lives only in this block: once it is destroyed, its port has nothing
        // listening, which gives an address that refuses connections.
        TestServer gone;
        closedPort = gone.port();
    }
    ScopedEnvironmentVariable address("CORVANE_UPDATE_FEED",
                                      "http://127.0.0.1:" + std::to_string(closedPort) + "/feed.json");
    const auto result = checkForUpdate(v("1.0.0"));
    EXPECT_EQ(result.outcome, Outcome::couldNotCheck);
    EXPECT_EQ(result.failure, Failure::unreachable);
    EXPECT_EQ(result.message, "Couldn't check for updates: the server could not be reached.");
    // Besides the fixed message, an unreachable server leaves a non-empty detail.
    EXPECT_FALSE(result.detail.empty());
}

TEST(UpdateCheck, StopsWhenCancelled) {
    TestServer server;
    server.serveAfterRelease("/feed.json", 200);
    ScopedEnvironmentVariable address("CORVANE_UPDATE_FEED", server.url("/feed.json"));

    // A token that is already stopped must return cancelled with zero hits, so the token is
    // checked before any request is sent.
    std::stop_source before;
    before.request_stop();
    EXPECT_EQ(checkForUpdate(v("1.0.0"), before.get_token()).outcome, Outcome::cancelled);
    EXPECT_EQ(server.hits("/feed.json"), 0);

    std::stop_source stop;
    // The canceller waits until the stalled request reaches the server and only then requests a
    // stop, so the stop arrives while the check is mid-request.
    std::thread canceller([&] {
        server.waitForHits("/feed.json", 1, 10s);
        stop.request_stop();
    });
    const auto start = std::chrono::steady_clock::now();
    const auto result = checkForUpdate(v("1.0.0"), stop.get_token());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    canceller.join();
    EXPECT_EQ(result.outcome, Outcome::cancelled);
    EXPECT_EQ(result.message, "The update check was cancelled.");
    // Finishing in under 10 s shows the check gave up on the held response as soon as it was
    // cancelled.
    EXPECT_LT(elapsed, 10s);
}

TEST(UpdateFeedAddress, DefaultsToOurHostAndTakesOnlyASafeOverride) {
    struct Row {
        std::optional<std::string> environment;
        std::optional<std::string> expected;  // none: refused
    };
    const std::string placeholder(UpdateFeed::defaultAddress);
    const Row rows[] = {
        {std::nullopt, placeholder},
        {"", placeholder},
        {"https://mirror.example.org/corvane/feed.json", "https://mirror.example.org/corvane/feed.json"},
        {"http://127.0.0.1:8123/feed.json", "http://127.0.0.1:8123/feed.json"},
        {"http://localhost/feed.json", "http://localhost/feed.json"},
        {"http://[::1]:8080/feed.json", "http://[::1]:8080/feed.json"},
        {"http://mirror.example.org/feed.json", std::nullopt},
        {"http://10.0.0.1/feed.json", std::nullopt},
        {"https://mirror.example.org/feed.json?channel=beta", std::nullopt},
        {"https://mirror.example.org/feed.json#latest", std::nullopt},
        {"file:///tmp/feed.json", std::nullopt},
        {"ftp://127.0.0.1/feed.json", std::nullopt},
        {"mirror.example.org/feed.json", std::nullopt},
    };
    // Pins the default address, so any change to it must also change this test.
    EXPECT_EQ(placeholder, "https://updates.corvane.example/corvane-calculator/feed.json");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.environment.value_or("(unset)"));
        ScopedEnvironmentVariable address("CORVANE_UPDATE_FEED", row.environment);
        if (row.expected) {
            EXPECT_EQ(UpdateFeed::address(), *row.expected);
        } else {
            // A refused override throws UpdateFeedRefused from address(), and checkForUpdate
            // reports it as feedAddressRefused.
            EXPECT_THROW(UpdateFeed::address(), UpdateFeedRefused);
            // The check refuses it too, without going to the network.
            const auto result = checkForUpdate(v("1.0.0"));
            EXPECT_EQ(result.failure, Failure::feedAddressRefused);
            EXPECT_EQ(result.message,
                      "Couldn't check for updates: the address in CORVANE_UPDATE_FEED is not allowed (only https, or "
                      "plain http to this computer).");
        }
    }
}

}  // namespace
}  // namespace corvane
