/*
 * Locates the folder of bundled JSON resources: candidateDirectories derives possible places from
 * the executable's location and the build settings, main keeps the first that exists for the whole
 * process, and resource finds files inside it.
 */
#include "data/DataBundle.hpp"

#include <system_error>

#ifndef CORVANE_INSTALL_DATA_DIR
#define CORVANE_INSTALL_DATA_DIR "share/corvane"
#endif
#ifndef CORVANE_BUILD_DATA_DIR
#define CORVANE_BUILD_DATA_DIR ""
#endif

namespace corvane {

namespace {

std::filesystem::path executableDirectory() {
    std::error_code ec;
    // The Linux /proc link to the running executable; on any error the result is empty, leaving
    // only the build-tree candidate.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> DataBundle::candidateDirectories() {
    const auto exeDir = executableDirectory();
    std::vector<std::filesystem::path> candidates;
    if (!exeDir.empty()) {
        // With the default prefix, an executable at /usr/bin/x gives
        // /usr/share/corvane/CorvaneCore_CorvaneData.bundle.
        candidates.push_back((exeDir.parent_path() / CORVANE_INSTALL_DATA_DIR / folderName).lexically_normal());
    }
    if (std::string_view(CORVANE_BUILD_DATA_DIR).size() > 0) {
        candidates.push_back(std::filesystem::path(CORVANE_BUILD_DATA_DIR) / folderName);
    }
    if (!exeDir.empty()) candidates.push_back(exeDir / folderName);
    return candidates;
}

const DataBundle& DataBundle::main() {
    // If the lambda throws BundleNotFound, the static stays uninitialized and a later call
    // searches again.
    static const DataBundle bundle = [] {
        for (const auto& candidate : candidateDirectories()) {
            std::error_code ec;
            if (std::filesystem::is_directory(candidate, ec)) return DataBundle(candidate);
        }
        throw BundleNotFound();
    }();
    return bundle;
}

std::optional<std::filesystem::path> DataBundle::resource(std::string_view name, std::string_view extension) const {
    auto path = directory_ / (std::string(name) + "." + std::string(extension));
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
    return std::nullopt;
}

}  // namespace corvane
