/*
 * Performs GET requests through libcurl's easy interface, one transfer per hop, and follows
 * redirects itself so that each target is parsed and vetted by requireSecureURL before it is
 * contacted. get fixes one deadline, then loops: vet the URL, work out the time left, run
 * performOnce, and either move to the Location target or return the final status and body.
 * performOnce turns libcurl result codes into HttpError kinds. Its Sink gathers the body under a
 * byte cap and carries the stop token that the progress callback polls. libcurl's global state is
 * initialised once per process before any handle is made.
 */
#include "data/refresh/HttpClient.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace corvane {

namespace {

// curl_global_init must run before any other libcurl call, and call_once makes concurrent first
// callers wait for it. If the lambda throws, std::call_once leaves the flag unset, so the next
// request tries the initialisation again.
void ensureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw HttpError(HttpError::Kind::transport, "The HTTP library could not be initialised.");
        }
    });
}

struct CurlURLDeleter {
    void operator()(CURLU* h) const { curl_url_cleanup(h); }
};
struct CurlStringDeleter {
    void operator()(char* s) const { curl_free(s); }
};
struct CurlEasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct CurlListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Copies one component out of the parsed handle and frees libcurl's buffer. A component the URL
// lacks, such as a host, gives no value.
std::optional<std::string> urlPart(CURLU* handle, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(handle, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
    const std::unique_ptr<char, CurlStringDeleter> owned(raw);
    return std::string(raw);
}

struct URLParts {
    std::string scheme;
    std::string host;
};

// The scheme (lower case) and host of an absolute http or https URL; IPv6 hosts keep their
// brackets, numeric IPv4 hosts come back in dotted-quad form.
std::optional<URLParts> parseHTTPURL(std::string_view url) {
    // c_str() would end the text at an embedded NUL, so libcurl would parse a different URL from
    // the one checked. Such text is refused outright.
    if (url.empty() || url.find('\0') != std::string_view::npos) return std::nullopt;
    const std::unique_ptr<CURLU, CurlURLDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    const std::string text(url);
    // With no flags, curl_url_set rejects text that has no scheme, so a relative URL fails here.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto scheme = urlPart(handle.get(), CURLUPART_SCHEME);
    auto host = urlPart(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) return std::nullopt;
    // Lower-cases ASCII letters by hand, so "HTTPS" compares equal to "https" below.
    for (char& c : *scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (*scheme != "http" && *scheme != "https") return std::nullopt;
    return URLParts{std::move(*scheme), std::move(*host)};
}

bool isLoopbackHost(const std::string& host) {
    if (strcasecmp(host.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    // A size above 2 keeps the text inside the brackets non-empty.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        const std::string inner = host.substr(1, host.size() - 2);
        in6_addr v6{};
        if (inet_pton(AF_INET6, inner.c_str(), &v6) == 1) {
            static const in6_addr loopback = IN6ADDR_LOOPBACK_INIT;
            return std::memcmp(&v6, &loopback, sizeof v6) == 0;
        }
    }
    return false;
}

// Only these statuses are followed. Others such as 300 or 304 reach the caller as final responses.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct Sink {
    std::string body;
    std::size_t limit = 0;
    bool overflow = false;
    std::stop_token stop;
};

size_t writeBody(char* data, size_t size, size_t count, void* userData) {
    auto* sink = static_cast<Sink*>(userData);
    const size_t n = size * count;
    // Subtracting rather than adding cannot overflow, and body.size() never exceeds limit, so the
    // difference never wraps. With a 4 MiB limit and 10 bytes left, a 16-byte chunk sets overflow.
    if (n > sink->limit - sink->body.size()) {
        sink->overflow = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    sink->body.append(data, n);
    return n;
}

// A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which performOnce reports
// as cancelled.
int onProgress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* sink = static_cast<const Sink*>(userData);
    return sink->stop.stop_requested() ? 1 : 0;
}

struct Exchange {
    long status = 0;
    std::string body;
    std::optional<std::string> location;
};

template <class T>
void setOption(CURL* curl, CURLoption option, T value) {
    // Every setting is checked, so a setting the linked libcurl does not support fails the request
    // instead of letting it run without that protection.
    if (curl_easy_setopt(curl, option, value) != CURLE_OK) {
        throw HttpError(HttpError::Kind::transport, "The HTTP library refused a setting it needs.");
    }
}

Exchange performOnce(const std::string& url, bool loopback, std::chrono::milliseconds remaining,
                     std::size_t maxBodyBytes, const std::stop_token& stop) {
    const std::unique_ptr<CURL, CurlEasyDeleter> handle(curl_easy_init());
    if (!handle) throw HttpError(HttpError::Kind::transport, "The HTTP library could not start a request.");
    CURL* curl = handle.get();

    // The list is built by hand so that a failed append can free what was already built. The
    // unique_ptr takes it only once it is complete, and it must outlive curl_easy_perform, which
    // reads it.
    curl_slist* headers = nullptr;
    for (const char* header : {"Cache-Control: no-cache", "Pragma: no-cache", "Accept: application/json"}) {
        curl_slist* extended = curl_slist_append(headers, header);
        if (extended == nullptr) {
            curl_slist_free_all(headers);
            throw HttpError(HttpError::Kind::transport, "Out of memory building the request.");
        }
        headers = extended;
    }
    const std::unique_ptr<curl_slist, CurlListDeleter> headerList(headers);

    Sink sink;
    sink.limit = maxBodyBytes;
    sink.stop = stop;
    // Starts empty so describe can tell whether libcurl wrote a message.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // The same remaining budget bounds both the connection and the whole transfer.
    const long timeoutMs = static_cast<long>(remaining.count());

    setOption(curl, CURLOPT_URL, url.c_str());
    setOption(curl, CURLOPT_HTTPGET, 1L);
    setOption(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    setOption(curl, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed by hand, each one checked
    setOption(curl, CURLOPT_NOSIGNAL, 1L);
    setOption(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    setOption(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    setOption(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // Stops early when the server announces a length over the cap. writeBody catches bodies of
    // unannounced length or longer than announced.
    setOption(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    setOption(curl, CURLOPT_HTTPHEADER, headerList.get());
    setOption(curl, CURLOPT_USERAGENT, "CorvaneCalculator");
    setOption(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    setOption(curl, CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    setOption(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    setOption(curl, CURLOPT_XFERINFODATA, static_cast<void*>(&sink));
    // Progress reporting must be on for onProgress to be called at all.
    setOption(curl, CURLOPT_NOPROGRESS, 0L);
    setOption(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // A loopback address is never reached through a proxy.
    if (loopback) setOption(curl, CURLOPT_NOPROXY, "*");

    const CURLcode rc = curl_easy_perform(curl);
    const auto describe = [&](const char* what) {
        std::string detail = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(rc));
        return std::string(what) + " " + url + ": " + detail;
    };
    switch (rc) {
        case CURLE_OK: break;
        case CURLE_ABORTED_BY_CALLBACK: throw HttpError(HttpError::Kind::cancelled, "Download cancelled: " + url);
        case CURLE_OPERATION_TIMEDOUT: throw HttpError(HttpError::Kind::timedOut, describe("Timed out downloading"));
        case CURLE_FILESIZE_EXCEEDED:
            throw HttpError(HttpError::Kind::bodyTooLarge,
                            "The response from " + url + " is larger than " + std::to_string(maxBodyBytes) + " bytes.");
        default:
            // A refusal from writeBody surfaces as CURLE_WRITE_ERROR, so the overflow flag tells
            // it apart from other failures. A stop requested while another error occurred is still
            // reported as a cancellation.
            if (sink.overflow) {
                throw HttpError(HttpError::Kind::bodyTooLarge, "The response from " + url + " is larger than " +
                                                                   std::to_string(maxBodyBytes) + " bytes.");
            }
            if (stop.stop_requested()) throw HttpError(HttpError::Kind::cancelled, "Download cancelled: " + url);
            throw HttpError(HttpError::Kind::transport, describe("Could not download"));
    }

    Exchange exchange;
    // Reached only after a successful transfer. A 4xx or 5xx status is a response here, not an
    // error.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &exchange.status);
    if (isRedirect(exchange.status)) {
        char* location = nullptr;
        // With FOLLOWLOCATION off, libcurl gives the Location target resolved against the current
        // URL. The string belongs to the handle, so it is copied before cleanup.
        if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
            exchange.location = std::string(location);
        }
    }
    exchange.body = std::move(sink.body);
    return exchange;
}

}  // namespace

void requireSecureURL(std::string_view url) {
    // Initialises libcurl because this can be called directly, before any get, and parseHTTPURL
    // uses libcurl's URL API.
    ensureCurlInitialised();
    const auto parts = parseHTTPURL(url);
    if (!parts) {
        throw HttpError(HttpError::Kind::refusedURL, "Not an absolute http or https URL: '" + std::string(url) + "'");
    }
    if (parts->scheme == "https") return;
    if (isLoopbackHost(parts->host)) return;
    throw HttpError(HttpError::Kind::refusedURL,
                    "Refusing plain HTTP to a host that is not on this computer: '" + std::string(url) + "'");
}

HttpClient::HttpClient(std::chrono::milliseconds timeout, std::size_t maxBodyBytes, int maxRedirects)
    : timeout_(timeout), maxBodyBytes_(maxBodyBytes), maxRedirects_(maxRedirects < 0 ? 0 : maxRedirects) {
    // A timeout of zero or less becomes 1 ms. libcurl would take 0 to mean no limit.
    if (timeout_.count() <= 0) timeout_ = std::chrono::milliseconds(1);
}

HttpResponse HttpClient::get(std::string_view url, std::stop_token stop) const {
    ensureCurlInitialised();
    // One deadline covers every hop. With 15 s and a first hop taking 9 s, the next hop gets about
    // 6 s.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    std::string current(url);
    for (int redirects = 0;; ++redirects) {
        // Every hop, the first included, is vetted, so a redirect from https to plain http on a
        // remote host ends in refusedURL.
        requireSecureURL(current);
        const auto parts = parseHTTPURL(current);
        const bool loopback = parts && isLoopbackHost(parts->host);
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (remaining.count() <= 0) throw HttpError(HttpError::Kind::timedOut, "Timed out downloading " + current);
        if (stop.stop_requested()) throw HttpError(HttpError::Kind::cancelled, "Download cancelled: " + current);

        Exchange exchange = performOnce(current, loopback, remaining, maxBodyBytes_, stop);
        // A redirect status without a Location header is returned as the final response. With
        // maxRedirects 3, the fourth redirect throws. With 0, any redirect throws.
        if (isRedirect(exchange.status) && exchange.location) {
            if (redirects >= maxRedirects_) {
                throw HttpError(HttpError::Kind::tooManyRedirects,
                                "More than " + std::to_string(maxRedirects_) + " redirects from " + std::string(url));
            }
            current = std::move(*exchange.location);
            continue;
        }
        return HttpResponse{exchange.status, std::move(exchange.body)};
    }
}

}  // namespace corvane
