#pragma once
// Files by name in the working directory or wherever the user points. Writes of user data go to
// a temporary file in the same folder that is then renamed over the target, so a failed write
// never destroys the file that was there. A write through a symbolic link replaces the file the
// link names and leaves the link as it is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zolta::ui {

// The whole file, or nothing when it cannot be opened or read; `error` then gets the reason.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::string* error = nullptr);
// At most `maxBytes` from the start of the file.
std::optional<std::string> readFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

enum class ReadStatus { Read, Unreadable, TooLong };

struct BoundedRead {
    ReadStatus status = ReadStatus::Unreadable;
    std::string bytes;        // the whole file, when read
    std::string error;        // the reason, when unreadable
    std::size_t fileBytes{};  // when too long: its length, or as far as a growing file was read
};

// The whole file when it is at most `maxBytes` long. A longer one is refused by its length before
// anything is read, and the read stops one byte past the bound for a file that grows meanwhile.
BoundedRead readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes);

// Whether the bytes must be on the disk before the file replaces the old one. Season files are;
// the reports, written anew on every press, need not wait for the disk.
enum class Durability { Synced, Unsynced };

// Empty on success, otherwise the reason in the system's words. A read-only target is refused,
// and so is one that is not a regular file (a folder, a device, a FIFO), also behind a link. A link
// that names no file yet gets the file it names.
std::string writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                Durability durability = Durability::Synced);

struct WriteFailure {
    std::filesystem::path file;  // the file that could not be written
    std::string reason;          // empty when both were written
};

// As writeFileAtomically, but an existing file's previous content is first kept in `backup`,
// which is replaced the same way (a first backup gets the file's permissions). A write refused
// on the way leaves the file and the backup as they were.
WriteFailure writeFileKeepingBackup(const std::filesystem::path& path, std::string_view bytes,
                                    const std::filesystem::path& backup);

// The process's current directory as a path text.
std::string currentDirectory();

// The path a text names and the text of a path, both UTF-8 on every system. On Windows the
// standard library reads narrow text byte by byte but writes it as UTF-8, so a path meant for
// the system or a text meant for the user goes through these.
std::filesystem::path pathOf(std::string_view text);
std::string textOf(const std::filesystem::path& path);

// A private file in the temporary folder, for a library that writes only to a named file;
// removed again when it goes.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Empty when none could be made; `error` then says why.
    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_error; }

private:
    std::string m_path;
    std::string m_error;
};

}  // namespace zolta::ui
