// The file layer on Windows: the same promises as the POSIX one with the system's own calls. Names
// turn wide at this boundary, so a Cyrillic folder works; a replacement is ReplaceFileW (or a
// move for a file not there yet) after FlushFileBuffers, so the old file stays whole until then.
// Permissions are the folder's, as Windows gives them to a new file, and a symbolic link (which
// only an administrator makes there) is replaced rather than followed.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

#include "ui/file_io.h"
#include "ui/windows_text.h"

namespace zolta::ui {
namespace {

constexpr const char* kNotARegularFile = "not a regular file";

std::string lastReason() {
    return windows::reason(::GetLastError());
}

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    Handle(Handle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle() { close(); }

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    bool close() {
        const bool closed = !valid() || ::CloseHandle(m_handle) != 0;
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle;
};

// Opens for reading and checks the opened file itself: a folder or a device (NUL, CON, a pipe)
// in the place of a season file or a side file is refused with its reason.
Handle openRegularFile(const std::filesystem::path& path, std::uint64_t& length,
                       std::string& error) {
    Handle file(::CreateFileW(windows::wideName(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        error = lastReason();
        return file;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK ||
        ::GetFileInformationByHandle(file.get(), &info) == 0) {
        error = kNotARegularFile;
        file.close();
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = std::strerror(EISDIR);
        file.close();
    } else {
        length = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    }
    return file;
}

// Reads up to `maxBytes` (all of the file when none); false on a read error.
bool readAll(const Handle& file, std::string& bytes, std::optional<std::size_t> maxBytes,
             std::string& error) {
    char buffer[65536];
    while (!maxBytes || bytes.size() < *maxBytes) {
        std::size_t want = sizeof buffer;
        if (maxBytes)
            want = std::min(want, *maxBytes - bytes.size());
        DWORD n = 0;
        if (::ReadFile(file.get(), buffer, static_cast<DWORD>(want), &n, nullptr) == 0) {
            error = lastReason();
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return true;
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::optional<std::size_t> maxBytes,
                                           std::string* error) {
    std::string reason;
    std::uint64_t length = 0;
    const Handle file = openRegularFile(path, length, reason);
    std::string bytes;
    if (!file.valid() || !readAll(file, bytes, maxBytes, reason)) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    return bytes;
}

bool exists(const std::wstring& name) {
    return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The name from the drive down: ReplaceFileW looks for the replaced file's folder in its name.
std::wstring fullName(const std::filesystem::path& path) {
    const std::wstring name = windows::wideName(path);
    const DWORD length = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    full.resize(::GetFullPathNameW(name.c_str(), length, full.data(), nullptr));
    return full.empty() ? name : full;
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
    std::uint64_t length = 0;
    const Handle file = openRegularFile(path, length, result.error);
    if (!file.valid())
        return result;
    if (length > maxBytes) {
        result.status = ReadStatus::TooLong;
        result.fileBytes = static_cast<std::size_t>(
            std::min<std::uint64_t>(length, std::numeric_limits<std::size_t>::max()));
        return result;
    }
    // One byte past the bound shows a file that grew since its length was taken.
    const std::size_t readBound =
        maxBytes < std::numeric_limits<std::size_t>::max() ? maxBytes + 1 : maxBytes;
    if (!readAll(file, result.bytes, readBound, result.error)) {
        result.bytes.clear();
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

// A file written in full beside its target under a hidden name, waiting to replace the target;
// one never committed is removed.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() {
        if (!m_name.empty())
            ::DeleteFileW(m_name.c_str());
    }

    // Empty on success, otherwise the reason in the system's words.
    std::string stage(const std::filesystem::path& path, std::string_view bytes,
                      Durability durability);
    bool targetExists() const { return exists(m_target); }
    std::string commit();

private:
    std::wstring m_target;
    std::wstring m_name;  // the staged file's name; empty once it replaced the target
};

std::string StagedFile::stage(const std::filesystem::path& path, std::string_view bytes,
                              Durability durability) {
    m_target = fullName(path);
    // A replacement would clear the read-only mark, so a marked file is refused; a folder or a
    // device is no file to replace.
    if (const DWORD attributes = ::GetFileAttributesW(m_target.c_str());
        attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return std::strerror(EISDIR);
        if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
            return kNotARegularFile;
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
            return std::strerror(EACCES);
    }

    const std::filesystem::path target(m_target);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
    std::random_device seed;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    HANDLE created = INVALID_HANDLE_VALUE;
    // A fresh name each try, as mkstemp makes one: CREATE_NEW never opens a file already there.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        std::wstring hidden = L"." + target.filename().native() + L".";
        for (int i = 0; i < 6; ++i)
            hidden += static_cast<wchar_t>(kDigits[digit(seed)]);
        m_name = (folder / hidden).native();
        created = ::CreateFileW(m_name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    Handle file(created);
    if (!file.valid()) {
        std::string error = lastReason();
        m_name.clear();
        return error;
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk =
            std::min<std::size_t>(bytes.size() - written, std::size_t{1} << 30);
        DWORD n = 0;
        if (::WriteFile(file.get(), bytes.data() + written, static_cast<DWORD>(chunk), &n,
                        nullptr) == 0)
            return lastReason();
        written += n;
    }
    if (durability == Durability::Synced && ::FlushFileBuffers(file.get()) == 0)
        return lastReason();
    if (!file.close())
        return lastReason();
    return {};
}

std::string StagedFile::commit() {
    // ReplaceFileW keeps the replaced file's attributes and permissions; a file not there yet is
    // moved into place, through to the disk.
    const bool replaced =
        targetExists() ? ::ReplaceFileW(m_target.c_str(), m_name.c_str(), nullptr,
                                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                       : ::MoveFileExW(m_name.c_str(), m_target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        return lastReason();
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
    if (!file.targetExists())
        return {path, file.commit()};

    std::string readError;
    const std::optional<std::string> previous = readFile(path, &readError);
    if (!previous)
        return {path, std::move(readError)};
    StagedFile kept;
    if (std::string error = kept.stage(backup, *previous, Durability::Synced); !error.empty())
        return {backup, std::move(error)};
    // Both are whole on the disk before either replaces anything: a write refused on the way (a
    // full disk, a locked backup) leaves the file and its older backup as they were.
    if (std::string error = kept.commit(); !error.empty())
        return {backup, std::move(error)};
    return {path, file.commit()};
}

std::string currentDirectory() {
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(length, L'\0');
    folder.resize(::GetCurrentDirectoryW(length, folder.data()));
    return windows::utf8(folder);
}

ScratchFile::ScratchFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (::GetTempPathW(MAX_PATH + 1, folder) == 0 ||
        ::GetTempFileNameW(folder, L"zol", 0, name) == 0) {
        m_error = lastReason();
        return;
    }
    m_path = windows::utf8(name);
}

ScratchFile::~ScratchFile() {
    if (!m_path.empty())
        ::DeleteFileW(windows::wide(m_path).c_str());
}

}  // namespace zolta::ui
