#pragma once

// Whether a newer release of the program has been published.
//
// The check reads a small JSON document, the update feed, over HTTPS:
//     {"version": "1.2.0", "url": "https://…/download", "notes": "What changed."}
// "version" is a release number (Version::parse), "url" the https page that offers the release,
// "notes" optional text; other keys are ignored. Nothing is ever downloaded besides the feed, and
// nothing is run: the most the program does with an answer is open "url" in the browser.
//
// How a caller uses it (the desktop application):
//   - Call checkForUpdate(applicationVersion(), token) on a worker thread, never on the user
//     interface thread: it blocks for up to UpdateFeed::timeout (15 s) while it fetches.
//   - To abandon a check (the window closes, the program quits), request a stop on the
//     std::stop_source whose token was passed: the call returns within about a second with the
//     outcome `cancelled`, which should be shown to nobody.
//   - The result never throws out of the call. Show `message` as plain text (never as rich text:
//     "notes" comes from the network):
//       upToDate         "Corvane Calculator is up to date (version 0.1.0)."
//       updateAvailable  "Version 1.2.0 is available (you have 0.1.0)." — offer a button that
//                        opens `url` (always https) in the browser, and show `notes` when not
//                        empty.
//       couldNotCheck    "Couldn't check for updates: …" with the reason; `failure` says which.
//       cancelled        "The update check was cancelled."
//   - The automatic check and the user's switch for it are in UpdateSchedule.hpp.

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "update/Version.hpp"

namespace corvane {

// CORVANE_UPDATE_FEED holds an address the check may not use.
class UpdateFeedRefused : public std::runtime_error {
public:
    explicit UpdateFeedRefused(const std::string& message) : std::runtime_error(message) {}
};

namespace UpdateFeed {

// Where the feed is published. A placeholder under the reserved ".example" domain until the real
// host is fixed for release: it never resolves, so until then a check says the server could not
// be reached unless CORVANE_UPDATE_FEED names another feed.
inline constexpr std::string_view defaultAddress = "https://updates.corvane.example/corvane-calculator/feed.json";

// Overrides the address, for testing a release and for tests (empty counts as unset).
inline constexpr std::string_view environmentVariable = "CORVANE_UPDATE_FEED";

// A longer feed is refused unread.
inline constexpr std::size_t maxBytes = 64 * 1024;

// The whole exchange, redirects included.
inline constexpr std::chrono::milliseconds timeout{15'000};

// The feed address in use: CORVANE_UPDATE_FEED when set, else defaultAddress. Throws
// UpdateFeedRefused unless it is an https URL, or an http URL to this computer, without a query
// or fragment (the rule of every address the program fetches from).
std::string address();

}  // namespace UpdateFeed

// What the feed announces.
struct UpdateAnnouncement {
    Version version;
    std::string url;    // https
    std::string notes;  // empty when the feed has none

    friend bool operator==(const UpdateAnnouncement&, const UpdateAnnouncement&) = default;
    friend void hashAppend(Hasher& h, const UpdateAnnouncement& a) { hashAll(h, a.version, a.url, a.notes); }
};

// Reads a feed document; no value when it is not in the form above.
std::optional<UpdateAnnouncement> parseUpdateFeed(std::string_view bytes);

struct UpdateCheckResult {
    enum class Outcome { upToDate, updateAvailable, couldNotCheck, cancelled };

    // Why a check could not be made (`none` unless the outcome is couldNotCheck).
    enum class Failure {
        none,
        feedAddressRefused,  // CORVANE_UPDATE_FEED holds an address that may not be used
        unreachable,         // name resolution, connection or TLS failure
        timedOut,            // no complete answer within UpdateFeed::timeout
        badRedirect,         // redirected too often, or to an address that may not be used
        serverError,         // an HTTP status other than 200 (in `httpStatus`)
        tooLarge,            // more than UpdateFeed::maxBytes
        malformed,           // not the feed's form
    };

    Outcome outcome = Outcome::couldNotCheck;
    Failure failure = Failure::none;
    Version current;                                 // the version that was checked
    std::optional<UpdateAnnouncement> announcement;  // what the feed said, when it was read
    long httpStatus = 0;                             // the server's status, when it answered
    std::string message;                             // the sentence to show the user
    std::string detail;                              // technical account for a log; may be empty

    friend bool operator==(const UpdateCheckResult&, const UpdateCheckResult&) = default;
};

// Fetches the feed at UpdateFeed::address() and compares its version with `current`: a feed
// version greater than `current` is an update; an equal or older one means up to date. Blocks;
// never throws.
UpdateCheckResult checkForUpdate(const Version& current, std::stop_token stop = {});

}  // namespace corvane
