#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace corvane {

// The whole contents of a file; throws std::system_error (with the path) when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file in the destination's folder, flushes it to disk and renames
// it over the destination: a reader sees the old file or the new one, never a part. On failure
// the temporary file is removed, the destination is untouched, and std::system_error is thrown.
void writeFileAtomically(const std::filesystem::path& destination, std::string_view bytes);

}  // namespace corvane
