#pragma once

#include <filesystem>

namespace corvane::DataCachePaths {

// $XDG_DATA_HOME (else ~/.local/share, else the temporary directory) + "CorvaneCalculator/data".
// Computed on every call; nothing is created on disk.
std::filesystem::path cacheDirectory();
std::filesystem::path cachedCPIFile();  // cacheDirectory() / "nsw.cpi-quarterly.json"
std::filesystem::path cachedRBAFile();  // cacheDirectory() / "nsw.rba-cash-rate.json"

}  // namespace corvane::DataCachePaths
