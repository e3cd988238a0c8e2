#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace corvane {

// The whole contents of a file; throws std::system_error (with the path) when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

// Why a destination was refused before anything was written (std::system_error codes of
// fileSaveCategory()).
// A folder is refused with EISDIR and an endless chain of links with ELOOP.
enum class FileSaveError {
    isDevice = 1,
    isNamedPipe,
    isSocket,
    readOnly,  // the user may not write the file, or it grants nobody write permission
};
const std::error_category& fileSaveCategory();
std::error_code make_error_code(FileSaveError error);

// Writes `bytes` to a temporary file in the destination's folder, flushes it to disk and renames
// it over the destination: a reader sees the old file or the new one, never a part. On failure
// the temporary file is removed, the destination is untouched, and std::system_error is thrown
// ("Cannot write PATH: reason").
//
// The destination is looked at first: one that exists and is not a regular file (a device, a
// named pipe, a socket, a folder) is refused, and so is a file the user may not write or one
// without any write permission. A symbolic link is followed: the file it points to is replaced,
// in that file's folder, and the link stays. A replaced file keeps its permission bits (and its
// owner and group where the process may set them).
void writeFileAtomically(const std::filesystem::path& destination, std::string_view bytes);

}  // namespace corvane

template <>
struct std::is_error_code_enum<corvane::FileSaveError> : std::true_type {};
