/*
 * Turns one fetch of the update feed into an UpdateCheckResult. checkForUpdate gets and vets the
 * address and fetches it within the feed's time and size limits. It then parses the body with
 * parseUpdateFeed and compares versions. Every exception it catches becomes a couldNotCheck result
 * with a sentence for the user and a technical detail. A stop seen before the fetch and a
 * cancellation raised by the HTTP client give the same cancelled result. isHTTPSPage keeps out of
 * any announcement a url that is not an absolute https address with a host.
 */
#include "update/UpdateCheck.hpp"

#include <curl/curl.h>

#include <memory>

#include "data/refresh/HttpClient.hpp"
#include "data/refresh/ServiceAddress.hpp"
#include "domain/json/Json.hpp"

namespace corvane {

namespace {

using Outcome = UpdateCheckResult::Outcome;
using Failure = UpdateCheckResult::Failure;

// The texts the user sees.
std::string upToDateMessage(const Version& current) {
    return "Corvane Calculator is up to date (version " + current.text() + ").";
}
std::string updateAvailableMessage(const Version& available, const Version& current) {
    return "Version " + available.text() + " is available (you have " + current.text() + ").";
}
constexpr std::string_view cancelledMessage = "The update check was cancelled.";
// Failure::none shares the unreachable sentence, so the reason is never empty. httpStatus appears
// only for serverError, for example a 404 ends with "(HTTP 404).".
std::string couldNotCheckMessage(Failure failure, long httpStatus) {
    std::string reason;
    switch (failure) {
        case Failure::feedAddressRefused:
            reason = "the address in " + std::string(UpdateFeed::environmentVariable) +
                     " is not allowed (only https, or plain http to this computer).";
            break;
        case Failure::none:
        case Failure::unreachable: reason = "the server could not be reached."; break;
        case Failure::timedOut: reason = "the server did not answer in time."; break;
        case Failure::badRedirect: reason = "the server sent the request on to an address that is not allowed."; break;
        case Failure::serverError:
            reason = "the server answered with an error (HTTP " + std::to_string(httpStatus) + ").";
            break;
        case Failure::tooLarge: reason = "the update information was too large."; break;
        case Failure::malformed: reason = "the update information was not in the expected form."; break;
    }
    return "Couldn't check for updates: " + reason;
}

// httpStatus stays 0 for failures in which the server gave no status.
UpdateCheckResult couldNotCheck(const Version& current, Failure failure, std::string detail, long httpStatus = 0) {
    UpdateCheckResult result;
    result.outcome = Outcome::couldNotCheck;
    result.failure = failure;
    result.current = current;
    result.httpStatus = httpStatus;
    result.message = couldNotCheckMessage(failure, httpStatus);
    result.detail = std::move(detail);
    return result;
}

// These deleters let unique_ptr release curl's URL handle and returned strings on every return
// path.
struct CurlURLDeleter {
    void operator()(CURLU* h) const { curl_url_cleanup(h); }
};
struct CurlStringDeleter {
    void operator()(char* s) const { curl_free(s); }
};

// An absolute https URL with a host: the only kind of page the program opens in the browser.
bool isHTTPSPage(const std::string& url) {
    // Any space, tab, carriage return or line feed fails the URL outright, whatever curl's parser
    // would make of it.
    if (url.find_first_of(" \t\r\n") != std::string::npos) return false;
    const std::unique_ptr<CURLU, CurlURLDeleter> handle(curl_url());
    // With flags 0, curl_url_set accepts no relative address and adds no default scheme, so
    // "updates.example/page" is refused here.
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const auto part = [&](CURLUPart which) -> std::string {
        char* raw = nullptr;
        // A missing part yields an empty string, so a URL with no host fails the host test below.
        if (curl_url_get(handle.get(), which, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
        // The string is copied into the return value before owned frees curl's buffer.
        const std::unique_ptr<char, CurlStringDeleter> owned(raw);
        return raw;
    };
    // curl gives the scheme in lower case.
    return part(CURLUPART_SCHEME) == "https" && !part(CURLUPART_HOST).empty();
}

}  // namespace

std::string UpdateFeed::address() {
    std::string feed = ServiceAddress::fromEnvironment(environmentVariable, defaultAddress);
    // The thrown text names the variable, the address and the reason. It becomes the result's
    // detail through the UpdateFeedRefused handler in checkForUpdate.
    if (const auto why = ServiceAddress::refusal(feed)) {
        throw UpdateFeedRefused(std::string(environmentVariable) + " is not a usable update feed ('" + feed +
                                "'): " + *why);
    }
    return feed;
}

std::optional<UpdateAnnouncement> parseUpdateFeed(std::string_view bytes) {
    try {
        // Nesting deeper than 16 levels is not read as a feed.
        const json::Document document = json::Document::parse(bytes, json::ParseLimits{.maxDepth = 16});
        const json::ObjectReader feed = json::Node(document.root(), nullptr, json::DateRule::iso8601).object();
        UpdateAnnouncement announcement;
        const auto version = Version::parse(feed.field<std::string>("version"));
        if (!version) return std::nullopt;
        announcement.version = *version;
        announcement.url = feed.field<std::string>("url");
        // A url that fails isHTTPSPage rejects the whole feed, so an announcement never carries a
        // page that cannot be opened.
        if (!isHTTPSPage(announcement.url)) return std::nullopt;
        // An absent "notes" key gives empty notes rather than a failure.
        announcement.notes = feed.optionalField<std::string>("notes").value_or(std::string());
        return announcement;
    } catch (const json::DecodingError&) {
        return std::nullopt;
    }
}

UpdateCheckResult checkForUpdate(const Version& current, std::stop_token stop) {
    // The cancelled result is built once and returned both by the stop check before the fetch and
    // by a cancelled HttpError.
    UpdateCheckResult cancelled;
    cancelled.outcome = Outcome::cancelled;
    cancelled.current = current;
    cancelled.message = cancelledMessage;

    try {
        const std::string feed = UpdateFeed::address();
        // The stop is tested after the address is settled and before any network traffic.
        if (stop.stop_requested()) return cancelled;
        const HttpResponse response = HttpClient(UpdateFeed::timeout, UpdateFeed::maxBytes).get(feed, stop);
        // Any status but 200 is a serverError carrying the status, including other 2xx codes.
        if (response.status != 200) {
            return couldNotCheck(current, Failure::serverError,
                                 "HTTP " + std::to_string(response.status) + " from " + feed, response.status);
        }
        const auto announcement = parseUpdateFeed(response.body);
        // The server did answer, so 200 is kept as the status of a malformed feed.
        if (!announcement) return couldNotCheck(current, Failure::malformed, "Not an update feed: " + feed, 200);
        UpdateCheckResult result;
        result.current = current;
        result.announcement = announcement;
        result.httpStatus = response.status;
        // Only a strictly greater version is an update. With current 1.2.0, a feed saying 1.2.0 or
        // 1.1.0 gives upToDate.
        if (announcement->version > current) {
            result.outcome = Outcome::updateAvailable;
            result.message = updateAvailableMessage(announcement->version, current);
        } else {
            result.outcome = Outcome::upToDate;
            result.message = upToDateMessage(current);
        }
        return result;
    } catch (const UpdateFeedRefused& refused) {
        // No status is recorded, because no request was made.
        return couldNotCheck(current, Failure::feedAddressRefused, refused.what());
    } catch (const HttpError& error) {
        switch (error.kind()) {
            case HttpError::Kind::cancelled: return cancelled;
            case HttpError::Kind::timedOut: return couldNotCheck(current, Failure::timedOut, error.what());
            case HttpError::Kind::bodyTooLarge: return couldNotCheck(current, Failure::tooLarge, error.what());
            // The feed address itself passed the rule: a refusal is a redirect's target.
            case HttpError::Kind::refusedURL:
            case HttpError::Kind::tooManyRedirects: return couldNotCheck(current, Failure::badRedirect, error.what());
            // A transport error falls through to the unreachable result below.
            case HttpError::Kind::transport: break;
        }
        return couldNotCheck(current, Failure::unreachable, error.what());
    } catch (const std::exception& error) {
        // Any other standard exception is also reported as unreachable, with its text as the
        // detail.
        return couldNotCheck(current, Failure::unreachable, error.what());
    }
}

}  // namespace corvane
