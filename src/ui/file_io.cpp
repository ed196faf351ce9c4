#include "ui/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace zolta::ui {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Opens without blocking and checks the opened file itself: a FIFO or a device in the place of
// a season file or a side file would otherwise hang the program on open or on read, and a check
// of the path before opening could be outrun by a swap of the file.
int openRegularFile(const std::filesystem::path& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads up to `maxBytes` (all of the file when none); false on a read error.
bool readAll(int fd, std::string& bytes, std::optional<std::size_t> maxBytes, int& error) {
    char buffer[65536];
    while (!maxBytes || bytes.size() < *maxBytes) {
        std::size_t want = sizeof buffer;
        if (maxBytes)
            want = std::min(want, *maxBytes - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::optional<std::size_t> maxBytes,
                                           std::string* error) {
    int code = 0;
    const int fd = openRegularFile(path, code);
    std::string bytes;
    const bool read = fd >= 0 && readAll(fd, bytes, maxBytes, code);
    if (fd >= 0)
        ::close(fd);
    if (!read) {
        if (error)
            *error = code == ENODEV ? "not a regular file" : systemReason(code);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::string* error) {
    return readRegularFile(path, std::nullopt, error);
}

std::optional<std::string> readFilePrefix(const std::filesystem::path& path, std::size_t maxBytes) {
    return readRegularFile(path, maxBytes, nullptr);
}

std::string writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                Durability durability) {
    // Keep the permissions of the file being replaced; refuse one that is marked read-only,
    // which a rename would otherwise replace (even for root).
    mode_t mode = 0666;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return systemReason(EISDIR);
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(path.c_str(), W_OK) != 0)
            return systemReason(EACCES);
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return systemReason(errno);

    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(name.data());
        return systemReason(error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || (durability == Durability::Synced && ::fsync(fd) != 0))
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(name.data());
        return systemReason(error);
    }
    if (::rename(name.data(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(name.data());
        return systemReason(error);
    }
    return {};
}

std::string currentDirectory() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

}  // namespace zolta::ui
