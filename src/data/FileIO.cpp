#include "data/FileIO.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

namespace corvane {

namespace {

[[noreturn]] void throwErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// The process's file-creation mask, read without changing it: umask() can only be read by
// setting it, and two threads doing that at once can leave the process with a mask of 0.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        try {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
        } catch (const std::exception&) {
            break;
        }
    }
    return 022;
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, "Cannot read " + path.string());
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throwErrno(error, "Cannot read " + path.string());
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

const std::error_category& fileSaveCategory() {
    class Category : public std::error_category {
    public:
        const char* name() const noexcept override { return "corvane.file-save"; }
        std::string message(int value) const override {
            switch (static_cast<FileSaveError>(value)) {
                case FileSaveError::isDevice: return "it is a device, not a regular file";
                case FileSaveError::isNamedPipe: return "it is a named pipe (FIFO), not a regular file";
                case FileSaveError::isSocket: return "it is a socket, not a regular file";
                case FileSaveError::readOnly: return "the file is read-only";
            }
            return "the destination cannot be replaced";
        }
    };
    static const Category category;
    return category;
}

std::error_code make_error_code(FileSaveError error) {
    return {static_cast<int>(error), fileSaveCategory()};
}

namespace {

struct Destination {
    std::filesystem::path path;           // the file to replace (the end of any chain of symbolic links)
    std::optional<struct stat> existing;  // its status when it exists
};

// Follows symbolic links from `given` to the file they name (which need not exist yet) and checks
// that it may be replaced.
Destination resolveDestination(const std::filesystem::path& given) {
    std::filesystem::path path = given;
    const std::string what = "Cannot write " + given.string();
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return {path, std::nullopt};
            throwErrno(errno, what);
        }
        if (S_ISLNK(status.st_mode)) {
            if (hops >= 40) throwErrno(ELOOP, what);
            std::error_code ec;
            const auto target = std::filesystem::read_symlink(path, ec);
            if (ec) throw std::system_error(ec, what);
            path = target.is_absolute() ? target : path.parent_path() / target;
            continue;
        }
        if (S_ISDIR(status.st_mode)) throwErrno(EISDIR, what);
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) throw std::system_error(FileSaveError::isDevice, what);
        if (S_ISFIFO(status.st_mode)) throw std::system_error(FileSaveError::isNamedPipe, what);
        if (!S_ISREG(status.st_mode)) throw std::system_error(FileSaveError::isSocket, what);
        // access() answers for the kernel's rules (root may write anything); a file that grants
        // nobody write permission was made read-only on purpose and is refused for root too.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno == EACCES || errno == EPERM) throw std::system_error(FileSaveError::readOnly, what);
            throwErrno(errno, what);
        }
        if ((status.st_mode & 0222) == 0) throw std::system_error(FileSaveError::readOnly, what);
        return {path, status};
    }
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& given, std::string_view bytes) {
    const Destination resolved = resolveDestination(given);
    const std::filesystem::path& destination = resolved.path;
    const std::string what = "Cannot write " + given.string();
    const auto folder = destination.has_parent_path() ? destination.parent_path() : std::filesystem::path(".");
    std::string name = ".";
    name.append(destination.filename().string()).append(".XXXXXX");
    std::string tmpl = (folder / name).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) throwErrno(errno, what);
    const std::string temporary = tmpl;
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throwErrno(error, what);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (resolved.existing) {
        // The replacement is the same document to everyone who could read the old one. Taking
        // over the owner is only possible for a privileged process; otherwise it stays ours.
        const struct stat& old = *resolved.existing;
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) fail(errno);
        if (::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
    } else if (::fchmod(fd, 0666 & ~currentUmask()) != 0) {
        // mkstemp creates the file 0600; a new file gets the usual permissions of a user's document.
        fail(errno);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throwErrno(error, what);
    }
    if (::rename(temporary.c_str(), destination.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throwErrno(error, what);
    }
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace corvane
