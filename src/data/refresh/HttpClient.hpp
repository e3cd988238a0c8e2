#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace corvane {

// Why a GET produced no response.
class HttpError : public std::runtime_error {
public:
    enum class Kind {
        refusedURL,        // not HTTPS, and not plain HTTP to a loopback address; or not a URL at all
        transport,         // name resolution, connection, TLS or protocol failure
        timedOut,          // the exchange did not finish in time (a stalled server included)
        bodyTooLarge,      // the body is longer than the client accepts
        tooManyRedirects,  // more redirects than the client follows
        cancelled,         // the caller asked to stop
    };

    HttpError(Kind kind, std::string message) : std::runtime_error(std::move(message)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// A complete answer of the server, whatever its status.
struct HttpResponse {
    long status = 0;
    std::string body;
};

// Throws HttpError(refusedURL) unless `url` is an absolute https URL, or an http URL whose host
// is a loopback address (127.0.0.0/8, ::1 or "localhost"). Plain HTTP anywhere else would let
// anyone on the path substitute the reference data.
void requireSecureURL(std::string_view url);

// HTTP GET over libcurl for small documents. Every request asks caches for a fresh copy
// ("Cache-Control: no-cache", "Pragma: no-cache"), verifies the server's certificate and host
// name, follows at most `maxRedirects` redirects (each target passing requireSecureURL), refuses
// a body over `maxBodyBytes`, and gives up when the whole exchange, redirects included, takes
// longer than `timeout`: a server that stalls in the middle of the body is abandoned then.
// A client holds only its settings: one instance may serve several threads at once.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{15'000};
    static constexpr std::size_t defaultMaxBodyBytes = 4 * 1024 * 1024;
    static constexpr int defaultMaxRedirects = 3;

    explicit HttpClient(std::chrono::milliseconds timeout = defaultTimeout,
                        std::size_t maxBodyBytes = defaultMaxBodyBytes, int maxRedirects = defaultMaxRedirects);

    std::chrono::milliseconds timeout() const { return timeout_; }
    std::size_t maxBodyBytes() const { return maxBodyBytes_; }
    int maxRedirects() const { return maxRedirects_; }

    // The final response (redirects followed), any status. Throws HttpError. A stop requested
    // through `stop` ends the transfer within about a second with HttpError(cancelled).
    HttpResponse get(std::string_view url, std::stop_token stop = {}) const;

private:
    std::chrono::milliseconds timeout_;
    std::size_t maxBodyBytes_;
    int maxRedirects_;
};

}  // namespace corvane
