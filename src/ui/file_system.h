#pragma once
// What the file layer (file_io.cpp) asks of the system, with one implementation for each
// (file_system_posix.cpp, file_system_windows.cpp): a regular file opened for reading, and a
// file written in full beside its target that then replaces it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/file_io.h"

namespace zolta::ui::file_system {

// A regular file open for reading. A folder, a device or a FIFO is refused when opened, without
// blocking, and so is anything that cannot be opened; `error()` then says why.
class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool isOpen() const { return m_handle != kNoHandle; }
    const std::string& error() const { return m_error; }
    // The length the file had when opened.
    std::uint64_t length() const { return m_length; }
    // Appends up to `maxBytes` (all of the file when none); false on a read error.
    bool readAll(std::string& bytes, std::optional<std::size_t> maxBytes);

private:
    // One read of at most `size` bytes: how many came (0 at the end), none on an error.
    std::optional<std::size_t> readSome(char* buffer, std::size_t size);

    // The descriptor, or the Windows HANDLE; both systems mark none as -1.
    static constexpr std::intptr_t kNoHandle = -1;
    std::intptr_t m_handle = kNoHandle;
    std::uint64_t m_length = 0;
    std::string m_error;
};

// The permission bits of a file, where the system has them.
using FileMode = unsigned;

// A file written in full beside its target under a hidden name, waiting to replace the target;
// one never committed is removed.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Empty on success, otherwise the reason in the system's words. A read-only target is
    // refused, and so is one that is not a regular file. A file that is not there yet gets
    // `newFileMode` where the system has modes, or the system's default without one.
    std::string stage(const std::filesystem::path& path, std::string_view bytes,
                      Durability durability, std::optional<FileMode> newFileMode = std::nullopt);
    // The file the staged one replaces (at the end of a chain of links, where they are followed).
    const std::filesystem::path& target() const { return m_target; }
    // The mode of the file there now; none when there is no file yet.
    std::optional<FileMode> existingMode() const;
    std::string commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_name;  // the staged file; empty once it replaced the target
};

}  // namespace zolta::ui::file_system
