#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "ui/file_io.h"
#include "ui/file_system.h"

namespace zolta::ui {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

constexpr const char* kNotARegularFile = "not a regular file";

// Linux gives up on a chain of links after as many.
constexpr int kMaxLinkHops = 40;

std::string readReason(int error) {
    return error == ENODEV ? kNotARegularFile : systemReason(error);
}

// The end of the chain of symbolic links that starts at `path`, or `path` when it is no link. A
// relative link counts from its own folder. The end may not exist: a link that names no file yet.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& path, int& error) {
    std::filesystem::path target = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            error = ec.value();
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = ELOOP;
    return std::nullopt;
}

}  // namespace

namespace file_system {

// Opens without blocking and checks the opened file itself: a FIFO or a device in the place of
// a season file or a side file would otherwise hang the program on open or on read, and a check
// of the path before opening could be outrun by a swap of the file.
ReadableFile::ReadableFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error = readReason(errno);
        return;
    }
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    if (error != 0) {
        ::close(fd);
        m_error = readReason(error);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_handle = fd;
    m_length = static_cast<std::uint64_t>(info.st_size);
}

ReadableFile::~ReadableFile() {
    if (isOpen())
        ::close(static_cast<int>(m_handle));
}

std::optional<std::size_t> ReadableFile::readSome(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(m_handle), buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR) {
            m_error = readReason(errno);
            return std::nullopt;
        }
    }
}

StagedFile::~StagedFile() {
    if (!m_name.empty())
        ::unlink(m_name.c_str());
}

std::string StagedFile::stage(const std::filesystem::path& path, std::string_view bytes,
                              Durability durability, std::optional<FileMode> newFileMode) {
    // A link stays a link: the file at the end of its chain is the one replaced.
    int linkError = 0;
    const std::optional<std::filesystem::path> resolved = followLinks(path, linkError);
    if (!resolved)
        return systemReason(linkError);
    m_target = *resolved;

    // Keep the permissions of the file being replaced; refuse one that is marked read-only,
    // which a rename would otherwise replace (even for root), and anything that is not a file.
    mode_t mode = 0666;
    struct stat existing {};
    if (::stat(m_target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return systemReason(EISDIR);
        if (!S_ISREG(existing.st_mode))
            return kNotARegularFile;
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(m_target.c_str(), W_OK) != 0)
            return systemReason(EACCES);
        mode = existing.st_mode & 07777;
    } else if (newFileMode) {
        mode = static_cast<mode_t>(*newFileMode);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::filesystem::path folder =
        m_target.has_parent_path() ? m_target.parent_path() : std::filesystem::path(".");
    // Built by appending: GCC 12 warns (-Wrestrict, falsely) on "." + a temporary string.
    std::string hidden = ".";
    hidden += m_target.filename().string();
    hidden += ".XXXXXX";
    const std::string pattern = (folder / hidden).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return systemReason(errno);
    m_name = name.data();

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return systemReason(error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || (durability == Durability::Synced && ::fsync(fd) != 0)) {
        const int error = errno;
        ::close(fd);
        return systemReason(error);
    }
    if (::close(fd) != 0)
        return systemReason(errno);
    return {};
}

std::optional<FileMode> StagedFile::existingMode() const {
    struct stat existing {};
    if (::stat(m_target.c_str(), &existing) != 0)
        return std::nullopt;
    return existing.st_mode & 07777;
}

std::string StagedFile::commit() {
    if (::rename(m_name.c_str(), m_target.c_str()) != 0)
        return systemReason(errno);
    m_name.clear();
    return {};
}

}  // namespace file_system

std::filesystem::path pathOf(std::string_view text) {
    return std::filesystem::path(text);
}

std::string textOf(const std::filesystem::path& path) {
    return path.string();
}

std::string currentDirectory() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

ScratchFile::ScratchFile() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    const std::string pattern =
        ((ec ? std::filesystem::path("/tmp") : folder) / "zolta-price-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        m_error = systemReason(errno);
        return;
    }
    ::close(fd);
    m_path.assign(name.data());
}

ScratchFile::~ScratchFile() {
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

}  // namespace zolta::ui
