#include "ui/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace zolta::ui {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

constexpr const char* kNotARegularFile = "not a regular file";

// Linux gives up on a chain of links after as many.
constexpr int kMaxLinkHops = 40;

// Opens without blocking and checks the opened file itself: a FIFO or a device in the place of
// a season file or a side file would otherwise hang the program on open or on read, and a check
// of the path before opening could be outrun by a swap of the file.
int openRegularFile(const std::filesystem::path& path, struct stat& info, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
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

std::string readReason(int error) {
    return error == ENODEV ? kNotARegularFile : systemReason(error);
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
    struct stat info {};
    const int fd = openRegularFile(path, info, code);
    std::string bytes;
    const bool read = fd >= 0 && readAll(fd, bytes, maxBytes, code);
    if (fd >= 0)
        ::close(fd);
    if (!read) {
        if (error)
            *error = readReason(code);
        return std::nullopt;
    }
    return bytes;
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

std::optional<std::string> readFile(const std::filesystem::path& path, std::string* error) {
    return readRegularFile(path, std::nullopt, error);
}

std::optional<std::string> readFilePrefix(const std::filesystem::path& path, std::size_t maxBytes) {
    return readRegularFile(path, maxBytes, nullptr);
}

BoundedRead readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes) {
    BoundedRead result;
    int code = 0;
    struct stat info {};
    const int fd = openRegularFile(path, info, code);
    if (fd < 0) {
        result.error = readReason(code);
        return result;
    }
    const auto length = static_cast<std::uintmax_t>(info.st_size);
    if (length > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLong;
        result.fileBytes = static_cast<std::size_t>(
            std::min<std::uintmax_t>(length, std::numeric_limits<std::size_t>::max()));
        return result;
    }
    // One byte past the bound shows a file that grew since its length was taken.
    const std::size_t readBound =
        maxBytes < std::numeric_limits<std::size_t>::max() ? maxBytes + 1 : maxBytes;
    const bool read = readAll(fd, result.bytes, readBound, code);
    ::close(fd);
    if (!read) {
        result.bytes.clear();
        result.error = readReason(code);
    } else if (result.bytes.size() > maxBytes) {
        result.status = ReadStatus::TooLong;
        result.fileBytes = result.bytes.size();
        result.bytes.clear();
    } else {
        result.status = ReadStatus::Read;
    }
    return result;
}

namespace {

// A file written in full beside its target under a hidden name, waiting to be renamed over the
// target; one never renamed is removed.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() {
        if (!m_name.empty())
            ::unlink(m_name.data());
    }

    // Empty on success, otherwise the reason in the system's words. A file that is not there
    // yet gets `newFileMode`, or what the umask leaves of 0666 without one.
    std::string stage(const std::filesystem::path& path, std::string_view bytes,
                      Durability durability, std::optional<mode_t> newFileMode = std::nullopt);
    // The file at the end of the chain of links that the staged file replaces.
    const std::filesystem::path& target() const { return m_target; }
    std::string commit();

private:
    std::filesystem::path m_target;
    std::vector<char> m_name;  // the hidden name, zero-terminated; empty once renamed
};

std::string StagedFile::stage(const std::filesystem::path& path, std::string_view bytes,
                              Durability durability, std::optional<mode_t> newFileMode) {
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
        mode = *newFileMode;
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
    m_name = std::move(name);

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

std::string StagedFile::commit() {
    if (::rename(m_name.data(), m_target.c_str()) != 0)
        return systemReason(errno);
    m_name.clear();
    return {};
}

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                Durability durability) {
    StagedFile file;
    std::string error = file.stage(path, bytes, durability);
    if (error.empty())
        error = file.commit();
    return error;
}

WriteFailure writeFileKeepingBackup(const std::filesystem::path& path, std::string_view bytes,
                                    const std::filesystem::path& backup) {
    StagedFile file;
    if (std::string error = file.stage(path, bytes, Durability::Synced); !error.empty())
        return {path, std::move(error)};
    // Nothing to keep where no file is there yet.
    struct stat existing {};
    if (::stat(file.target().c_str(), &existing) != 0)
        return {path, file.commit()};

    std::string readError;
    const std::optional<std::string> previous = readFile(file.target(), &readError);
    if (!previous)
        return {path, std::move(readError)};
    // A first backup is as private as the file it keeps.
    StagedFile kept;
    if (std::string error =
            kept.stage(backup, *previous, Durability::Synced, existing.st_mode & 07777);
        !error.empty())
        return {backup, std::move(error)};
    // Both are whole on the disk before either is renamed: a write refused on the way (a full
    // disk, a locked backup) leaves the file and its older backup as they were.
    if (std::string error = kept.commit(); !error.empty())
        return {backup, std::move(error)};
    return {path, file.commit()};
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
