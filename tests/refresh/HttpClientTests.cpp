/*
 * Checks the download side of the data refresh against a real local server. `requireSecureURL` and
 * `DataEndpoint` are checked first, using tables of accepted and refused addresses and environment
 * overrides. Then each `HttpClient::get` test sets up a `TestServer` route, makes one request and
 * checks either the response or the `HttpError::Kind` it throws. The behaviours covered are the
 * no-cache request headers, statuses passed back as-is, the body size cap, the stall timeout,
 * cancellation through a `std::stop_token`, the redirect limit, an unreachable port and an
 * untrusted certificate.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdlib>
#include <stop_token>
#include <thread>

#include "TestServer.hpp"
#include "data/refresh/DataEndpoint.hpp"
#include "data/refresh/HttpClient.hpp"
#include "support/TestSupport.hpp"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using testing::TestServer;

// Returns the kind of the `HttpError` that `get` throws. If `get` returns normally, a non-fatal
// failure is recorded and `transport` is returned, so a test expecting `transport` still fails
// through the recorded failure.
HttpError::Kind failureOf(const HttpClient& client, const std::string& url) {
    try {
        client.get(url);
    } catch (const HttpError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "expected " << url << " to fail";
    return HttpError::Kind::transport;
}

template <class F>
std::chrono::milliseconds timed(F&& f) {
    // Uses `steady_clock` so a wall-clock change during the call cannot skew the measured time.
    // The result is truncated to whole milliseconds.
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

TEST(SecureURLRule, AcceptsHTTPSAnywhereAndPlainHTTPOnlyToThisComputer) {
    struct Row {
        const char* url;
        bool accepted;
    };
    // Plain http is accepted only for loopback: the whole 127/8 range, `localhost` in any letter
    // case, and `[::1]`. Lookalike hosts that merely start with a loopback name are refused, as
    // are the IPv4-mapped IPv6 form, other schemes, a missing scheme, empty text and a scheme with
    // no host. The scheme is matched case-insensitively.
    const Row rows[] = {
        {"https://data.corvane.example/data/nsw.cpi-quarterly.json", true},
        {"HTTPS://data.corvane.example", true},
        {"https://203.0.113.5:8443/x", true},
        {"http://127.0.0.1:8080/data", true},
        {"http://127.200.3.4/", true},
        {"http://localhost:9000", true},
        {"http://LocalHost/", true},
        {"http://[::1]:8080/", true},
        {"http://data.corvane.example/", false},
        {"http://128.0.0.1/", false},
        {"http://10.0.0.1/", false},
        {"http://[::2]/", false},
        {"http://[::ffff:8.8.8.8]/", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://localhost.evil.example/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"data.corvane.example/data", false},
        {"", false},
        {"https://", false},
    };
    for (const Row& row : rows) {
        // Tags any failure in this iteration with the URL, so the failing row can be identified.
        SCOPED_TRACE(row.url);
        if (row.accepted) {
            EXPECT_NO_THROW(requireSecureURL(row.url));
        } else {
            try {
                requireSecureURL(row.url);
                ADD_FAILURE() << "accepted";
            } catch (const HttpError& error) {
                // A refusal must be an `HttpError` of kind `refusedURL`. Any other exception type
                // escapes the loop and fails the test as uncaught.
                EXPECT_EQ(error.kind(), HttpError::Kind::refusedURL);
            }
        }
    }
}

using ScopedEnv = testing::ScopedEnvironmentVariable;

// Each block scopes its own override, so the variable is restored before the next case. An empty
// value falls back to the default base like an unset one. A trailing slash on the override does
// not double the slash before the data path. Plain http is allowed only to loopback, and a query,
// fragment, missing scheme or non-http scheme makes `baseAddress` throw `DataEndpointRefused`.
TEST(DataEndpointAddress, DefaultsToOurHostAndHonoursASafeOverride) {
    {
        ScopedEnv unset("CORVANE_DATA_ENDPOINT", std::nullopt);
        EXPECT_EQ(DataEndpoint::url(DataEndpoint::cpiPath), "https://data.corvane.example/data/nsw.cpi-quarterly.json");
        EXPECT_EQ(DataEndpoint::url(DataEndpoint::rbaPath), "https://data.corvane.example/data/nsw.rba-cash-rate.json");
    }
    {
        ScopedEnv empty("CORVANE_DATA_ENDPOINT", "");
        EXPECT_EQ(DataEndpoint::baseAddress(), "https://data.corvane.example");
    }
    {
        ScopedEnv mirror("CORVANE_DATA_ENDPOINT", "https://mirror.example.org/corvane/");
        EXPECT_EQ(DataEndpoint::url(DataEndpoint::cpiPath),
                  "https://mirror.example.org/corvane/data/nsw.cpi-quarterly.json");
    }
    {
        ScopedEnv local("CORVANE_DATA_ENDPOINT", "http://127.0.0.1:8123");
        EXPECT_EQ(DataEndpoint::url(DataEndpoint::rbaPath), "http://127.0.0.1:8123/data/nsw.rba-cash-rate.json");
    }
    for (const char* refused : {"http://mirror.example.org", "https://mirror.example.org/?a=1",
                                "https://mirror.example.org/#x", "mirror.example.org", "ftp://127.0.0.1"}) {
        SCOPED_TRACE(refused);
        ScopedEnv bad("CORVANE_DATA_ENDPOINT", refused);
        EXPECT_THROW(DataEndpoint::baseAddress(), DataEndpointRefused);
    }
}

TEST(HttpClientGet, AsksEveryCacheForAFreshCopy) {
    TestServer server;
    server.serve("/data/a.json", 200, R"({"dataVersion": 1})");
    const HttpResponse response = HttpClient(5s).get(server.url("/data/a.json"));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"dataVersion": 1})");
    // `lastHeader` reads the headers of the most recent request for this path, so these lines
    // check the request the client just sent.
    EXPECT_EQ(server.lastHeader("/data/a.json", "Cache-Control"), "no-cache");
    EXPECT_EQ(server.lastHeader("/data/a.json", "Pragma"), "no-cache");
}

TEST(HttpClientGet, ReturnsOtherStatusesForTheCallerToJudge) {
    TestServer server;
    server.serve("/gone", 500, "oops", "text/plain");
    EXPECT_EQ(HttpClient(5s).get(server.url("/gone")).status, 500);
    // `/missing` has no handler, so the server's default 404 comes back as an ordinary response
    // rather than an exception.
    EXPECT_EQ(HttpClient(5s).get(server.url("/missing")).status, 404);
}

TEST(HttpClientGet, RefusesABodyOverTheCap) {
    TestServer server;
    // Announced up front: refused before the body arrives.
    server.serve("/huge", 200, std::string(HttpClient::defaultMaxBodyBytes + 1, ' '));
    // `set_content` sends a Content-Length of the cap plus one. That announced length alone is
    // enough for the refusal.
    EXPECT_EQ(failureOf(HttpClient(10s), server.url("/huge")), HttpError::Kind::bodyTooLarge);

    // Length unknown until the end (chunked): refused as the bytes pass the cap.
    const std::size_t cap = 1000;
    // Builds a handler that streams `total` bytes in pieces of at most 300. For 1000 the pieces
    // are 300, 300, 300 and 100, and then `done()` is called when the offset reaches 1000. For
    // 1001 the last piece is 101.
    auto chunked = [&](std::size_t total) {
        return [total](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("application/json", [total](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                const std::string piece(std::min<std::size_t>(300, total - offset), 'x');
                return sink.write(piece.data(), piece.size());
            });
        };
    };
    server.handle("/exact", chunked(cap));
    server.handle("/over", chunked(cap + 1));
    // A client capped at 1000 bytes accepts exactly 1000 and refuses 1001, so the cap is
    // inclusive.
    const HttpClient small(5s, cap);
    EXPECT_EQ(small.get(server.url("/exact")).body.size(), cap);
    EXPECT_EQ(failureOf(small, server.url("/over")), HttpError::Kind::bodyTooLarge);
}

TEST(HttpClientGet, GivesUpOnAServerThatStallsMidBody) {
    TestServer server;
    // The server announces 2000 bytes, sends 1000, then blocks until released. The 500 ms timeout
    // must fire on the missing second half. The 5 s bound shows the client did not wait for the
    // server's own 30 s release limit.
    server.serveStallingHalfway("/stall", std::string(2000, ' '));
    const auto elapsed =
        timed([&] { EXPECT_EQ(failureOf(HttpClient(500ms), server.url("/stall")), HttpError::Kind::timedOut); });
    EXPECT_LT(elapsed, 5s);
}

TEST(HttpClientGet, StopsWhenCancelled) {
    TestServer server;
    // This handler blocks until released. The canceller waits until the request has reached the
    // server before stopping, so the cancellation happens mid-request.
    server.serveAfterRelease("/slow");
    std::stop_source stop;
    std::thread canceller([&] {
        server.waitForHits("/slow", 1, 10s);
        stop.request_stop();
    });
    const auto elapsed = timed([&] {
        try {
            // The 20 s timeout is far above the 10 s bound checked below, so only the stop token
            // can end this call in time.
            HttpClient(20s).get(server.url("/slow"), stop.get_token());
            ADD_FAILURE() << "not cancelled";
        } catch (const HttpError& error) {
            EXPECT_EQ(error.kind(), HttpError::Kind::cancelled);
        }
    });
    // Joined before the checks so the canceller thread never outlives the `stop_source` it
    // captures by reference.
    canceller.join();
    EXPECT_LT(elapsed, 10s);
}

// The chain /r4 → /r3 → /r2 → /r1 → /final covers statuses 308, 307, 301 and 302. From /r3 there
// are three hops, and from /r4 there are four.
TEST(HttpClientGet, FollowsAFewRedirectsEachCheckedAgainstTheURLRule) {
    TestServer server;
    server.serve("/final", 200, "done", "text/plain");
    server.handle("/r1", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/final", 302); });
    server.handle("/r2", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/r1", 301); });
    server.handle("/r3", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/r2", 307); });
    server.handle("/r4", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/r3", 308); });
    server.handle("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop", 302); });
    server.handle("/away", [](const httplib::Request&, httplib::Response& r) {
        r.set_redirect("http://data.corvane.example/data/nsw.cpi-quarterly.json", 302);
    });

    const HttpClient client(5s);
    EXPECT_EQ(client.get(server.url("/r3")).body, "done");  // three redirects: the most followed
    // A fourth redirect is refused, so three is the limit. The self-loop at /loop runs into the
    // same limit.
    EXPECT_EQ(failureOf(client, server.url("/r4")), HttpError::Kind::tooManyRedirects);
    EXPECT_EQ(failureOf(client, server.url("/loop")), HttpError::Kind::tooManyRedirects);
    // The redirect target is plain http to a non-loopback host. Getting `refusedURL` here shows
    // that every hop is checked against the URL rule, not just the first address.
    EXPECT_EQ(failureOf(client, server.url("/away")), HttpError::Kind::refusedURL);
    EXPECT_EQ(failureOf(client, "http://data.corvane.example/data/nsw.cpi-quarterly.json"),
              HttpError::Kind::refusedURL);
}

TEST(HttpClientGet, ReportsAnUnreachableServerAsATransportFailure) {
    // Takes the port of a server that is then destroyed, so nothing listens there when the client
    // connects.
    int port = 0;
    {
        TestServer closed;
        port = closed.port();
    }
    EXPECT_EQ(failureOf(HttpClient(5s), "http://127.0.0.1:" + std::to_string(port) + "/x"), HttpError::Kind::transport);
}

// A certificate nobody vouches for: the download must fail, not go ahead unverified.
TEST(HttpClientGet, RefusesAServerWhoseCertificateIsNotTrusted) {
    // Builds a self-signed certificate. Its issuer equals its subject, and it is valid from a
    // minute ago until an hour ahead. The version value 2 means X.509 v3, since the field is
    // zero-based.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    ASSERT_NE(key, nullptr);
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    ASSERT_GT(X509_sign(cert, key, EVP_sha256()), 0);

    {
        // Passing an `SSLServer` makes the same `TestServer` serve over TLS, using the certificate
        // built above.
        TestServer server(std::make_unique<httplib::SSLServer>(cert, key));
        server.serve("/data/a.json", 200, R"({"dataVersion": 1})");
        // Uses `localhost` so the host name matches the certificate's CN. That way the failure can
        // only come from the certificate not being trusted.
        const std::string url = "https://localhost:" + std::to_string(server.port()) + "/data/a.json";
        try {
            HttpClient(5s).get(url);
            ADD_FAILURE() << "an untrusted certificate was accepted";
        } catch (const HttpError& error) {
            EXPECT_EQ(error.kind(), HttpError::Kind::transport);
            EXPECT_NE(std::string(error.what()).find("certificate"), std::string::npos) << error.what();
        }
        // No request reached the handler, so the TLS handshake failed before any HTTP was
        // exchanged.
        EXPECT_EQ(server.totalHits(), 0);
    }
    // The certificate and key are freed only after the server's block has closed, so the server
    // has stopped before they go.
    X509_free(cert);
    EVP_PKEY_free(key);
}

}  // namespace
}  // namespace corvane
