// The file layer on Windows: the same promises as the POSIX one with the system's own calls. Names
// turn wide at this boundary, so a Cyrillic folder works; a replacement is ReplaceFileW (or a
// move for a file not there yet) after FlushFileBuffers, so the old file stays whole until then.
// Permissions are the folder's, as Windows gives them to a new file, and a symbolic link (which
// only an administrator makes there) is replaced rather than followed.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "ui/file_io.h"
#include "ui/file_system.h"
#include "ui/windows_text.h"

namespace zolta::ui {
namespace {

constexpr const char* kNotARegularFile = "not a regular file";

std::string lastReason() {
    return windows::reason(::GetLastError());
}

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The name from the drive down: ReplaceFileW looks for the replaced file's folder in its name.
std::filesystem::path fullName(const std::filesystem::path& path) {
    const std::wstring name = windows::wideName(path);
    const DWORD length = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    full.resize(::GetFullPathNameW(name.c_str(), length, full.data(), nullptr));
    return full.empty() ? name : full;
}

}  // namespace

namespace file_system {

// A folder or a device (NUL, CON, a pipe) in the place of a season file or a side file is refused
// with its reason once opened.
ReadableFile::ReadableFile(const std::filesystem::path& path) {
    HANDLE file = ::CreateFileW(windows::wideName(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_error = lastReason();
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || ::GetFileInformationByHandle(file, &info) == 0)
        m_error = kNotARegularFile;
    else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        m_error = std::strerror(EISDIR);
    if (!m_error.empty()) {
        ::CloseHandle(file);
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
    m_length = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

ReadableFile::~ReadableFile() {
    if (isOpen())
        ::CloseHandle(handleOf(m_handle));
}

std::optional<std::size_t> ReadableFile::readSome(char* buffer, std::size_t size) {
    DWORD n = 0;
    if (::ReadFile(handleOf(m_handle), buffer, static_cast<DWORD>(size), &n, nullptr) == 0) {
        m_error = lastReason();
        return std::nullopt;
    }
    return n;
}

StagedFile::~StagedFile() {
    if (!m_name.empty())
        ::DeleteFileW(m_name.c_str());
}

std::string StagedFile::stage(const std::filesystem::path& path, std::string_view bytes,
                              Durability durability, std::optional<FileMode>) {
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

    std::random_device seed;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    constexpr std::wstring_view kDigits = L"0123456789abcdefghijklmnopqrstuvwxyz";
    HANDLE file = INVALID_HANDLE_VALUE;
    // A fresh name each try, as mkstemp makes one: CREATE_NEW never opens a file already there.
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        std::wstring hidden = L"." + m_target.filename().native() + L".";
        for (int i = 0; i < 6; ++i)
            hidden += kDigits[digit(seed)];
        m_name = m_target.parent_path() / hidden;
        file = ::CreateFileW(m_name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        std::string error = lastReason();
        m_name.clear();
        return error;
    }

    std::string error;
    for (std::size_t written = 0; written < bytes.size() && error.empty();) {
        const std::size_t chunk =
            std::min<std::size_t>(bytes.size() - written, std::size_t{1} << 30);
        DWORD n = 0;
        if (::WriteFile(file, bytes.data() + written, static_cast<DWORD>(chunk), &n, nullptr) == 0)
            error = lastReason();
        written += n;
    }
    if (error.empty() && durability == Durability::Synced && ::FlushFileBuffers(file) == 0)
        error = lastReason();
    if (::CloseHandle(file) == 0 && error.empty())
        error = lastReason();
    return error;
}

std::optional<FileMode> StagedFile::existingMode() const {
    if (::GetFileAttributesW(m_target.c_str()) == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return FileMode{0};  // Windows has no modes: the backup gets the folder's permissions.
}

std::string StagedFile::commit() {
    // ReplaceFileW keeps the replaced file's attributes and permissions; a file not there yet is
    // moved into place, through to the disk.
    const bool replaced =
        existingMode() ? ::ReplaceFileW(m_target.c_str(), m_name.c_str(), nullptr,
                                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                       : ::MoveFileExW(m_name.c_str(), m_target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        return lastReason();
    m_name.clear();
    return {};
}

}  // namespace file_system

std::filesystem::path pathOf(std::string_view text) {
    return std::filesystem::path(windows::wide(text));
}

std::string textOf(const std::filesystem::path& path) {
    return windows::utf8(windows::wideName(path));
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
