/*
 * Builds the cache paths for downloaded data series under the XDG data home, else the home folder
 * from HOME or the password database, falling back to the temporary directory when no absolute
 * user folder is found.
 */
#include "data/DataCachePaths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace corvane::DataCachePaths {

namespace {

std::filesystem::path userDataDirectory() {
    // The XDG base directory rules: only an absolute XDG_DATA_HOME counts.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        // An unset or relative HOME is replaced by the account's home folder from the password
        // database.
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
            home = entry->pw_dir;
    }
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".local" / "share";
    return {};
}

std::filesystem::path temporaryDirectory() {
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    // Should temp_directory_path fail, "/tmp" is used.
    return ec ? std::filesystem::path("/tmp") : tmp;
}

}  // namespace

std::filesystem::path cacheDirectory() {
    auto base = userDataDirectory();
    if (base.empty()) base = temporaryDirectory();
    // With HOME=/home/u and no XDG_DATA_HOME: /home/u/.local/share/CorvaneCalculator/data.
    return base / "CorvaneCalculator" / "data";
}

std::filesystem::path cachedCPIFile() {
    return cacheDirectory() / "nsw.cpi-quarterly.json";
}

std::filesystem::path cachedRBAFile() {
    return cacheDirectory() / "nsw.rba-cash-rate.json";
}

}  // namespace corvane::DataCachePaths
