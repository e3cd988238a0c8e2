/*
 * Puts a refresh's FetchOutcome into words. describe picks one sentence for each kind, and failed
 * counts every kind except replaced and alreadyCurrent as a failure. summary joins the
 * descriptions of both series, each after its label, into one line ending in a full stop.
 */
#include "data/refresh/RefreshOutcome.hpp"

namespace corvane::RefreshOutcome {

namespace {

std::string versionText(std::int64_t version) {
    return "dataVersion " + std::to_string(version);
}

}  // namespace

std::string describe(const FetchOutcome& o) {
    using Kind = FetchOutcome::Kind;
    // replaced and alreadyCurrent read downloadedVersion without a check, and alreadyCurrent also
    // reads cachedVersion, so an outcome of either kind must carry them. For replaced, the cached
    // version is added only when present, as in "updated to dataVersion 3 (the cached copy was
    // dataVersion 2)".
    switch (o.kind) {
        case Kind::replaced:
            return "updated to " + versionText(*o.downloadedVersion) +
                   (o.cachedVersion ? " (the cached copy was " + versionText(*o.cachedVersion) + ")" : "");
        case Kind::alreadyCurrent:
            return "unchanged: the cached copy (" + versionText(*o.cachedVersion) + ") is as new as the download (" +
                   versionText(*o.downloadedVersion) + ")";
        case Kind::unexpectedStatus: return "unchanged: the server answered HTTP " + std::to_string(o.httpStatus);
        case Kind::writeFailed: return "unchanged: the cached copy could not be replaced: " + o.detail;
        case Kind::requestFailed:
        case Kind::invalidDownload:
        case Kind::cancelled: return "unchanged: " + o.detail;
        case Kind::notAttempted: return "not attempted";
    }
    // Reached only for a value outside the listed kinds.
    return "unchanged";
}

bool failed(const FetchOutcome& o) {
    return o.kind != FetchOutcome::Kind::replaced && o.kind != FetchOutcome::Kind::alreadyCurrent;
}

std::string summary(const FetchOutcome& cpi, const FetchOutcome& rba) {
    return std::string(cpiLabel) + " " + describe(cpi) + "; " + std::string(rbaLabel) + " " + describe(rba) + ".";
}

}  // namespace corvane::RefreshOutcome
