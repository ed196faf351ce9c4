/*
 * Reads whole or bounded files through ReadableFile and replaces files through StagedFile. Every
 * read ends in the loop of readAll, and the callers differ in the bound they set and in how they
 * report a failure. A write has two steps, stage and then commit, and commit is called only when
 * stage returned an empty reason.
 */
#include "ui/file_io.h"

#include <algorithm>
#include <limits>

#include "ui/file_system.h"

namespace zolta::ui {

// Appends to `bytes`, and the bound counts what is already in there. On failure the part read so
// far stays in `bytes`, so callers must drop it.
bool file_system::ReadableFile::readAll(std::string& bytes, std::optional<std::size_t> maxBytes) {
    char buffer[65536];
    while (!maxBytes || bytes.size() < *maxBytes) {
        // With a bound of 70000 the first request is for 65536 bytes and, if that is filled, the
        // next for 4464. A short read just leads to another round; only a count of zero ends the
        // file.
        std::size_t want = sizeof buffer;
        if (maxBytes)
            want = std::min(want, *maxBytes - bytes.size());
        const std::optional<std::size_t> n = readSome(buffer, want);
        if (!n)
            return false;
        if (*n == 0)
            break;
        bytes.append(buffer, *n);
    }
    return true;
}

namespace {

using file_system::ReadableFile;
using file_system::StagedFile;

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::optional<std::size_t> maxBytes,
                                           std::string* error) {
    ReadableFile file(path);
    std::string bytes;
    if (!file.isOpen() || !file.readAll(bytes, maxBytes)) {
        if (error)
            *error = file.error();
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

BoundedRead readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes) {
    // The status starts as Unreadable, so the failure paths need to set only the reason.
    BoundedRead result;
    ReadableFile file(path);
    if (!file.isOpen()) {
        result.error = file.error();
        return result;
    }
    const std::uint64_t length = file.length();
    if (length > maxBytes) {
        result.status = ReadStatus::TooLong;
        // Where std::size_t has 32 bits, a plain cast would turn a length of 5 GiB into 1 GiB; the
        // clamp reports the largest value instead.
        result.fileBytes = static_cast<std::size_t>(
            std::min<std::uint64_t>(length, std::numeric_limits<std::size_t>::max()));
        return result;
    }
    // One byte past the bound shows a file that grew since its length was taken.
    const std::size_t readBound =
        maxBytes < std::numeric_limits<std::size_t>::max() ? maxBytes + 1 : maxBytes;
    // With a maxBytes of 100 up to 101 bytes are read, and the 101st means too long. At the
    // largest std::size_t the extra byte is left out, since the sum would wrap to 0 and nothing
    // would be read.
    if (!file.readAll(result.bytes, readBound)) {
        result.bytes.clear();
        result.error = file.error();
    } else if (result.bytes.size() > maxBytes) {
        result.status = ReadStatus::TooLong;
        result.fileBytes = result.bytes.size();
        result.bytes.clear();
    } else {
        result.status = ReadStatus::Read;
    }
    return result;
}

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
    const std::optional<file_system::FileMode> mode = file.existingMode();
    // The result names `path` even on success; only an empty reason tells that the write went
    // through.
    if (!mode)
        return {path, file.commit()};

    std::string readError;
    const std::optional<std::string> previous = readFile(file.target(), &readError);
    if (!previous)
        return {path, std::move(readError)};
    // A first backup is as private as the file it keeps.
    StagedFile kept;
    if (std::string error = kept.stage(backup, *previous, Durability::Synced, *mode);
        !error.empty())
        return {backup, std::move(error)};
    // Both are whole on the disk before either replaces anything: a write refused on the way (a
    // full disk, a locked backup) leaves the file and its older backup as they were.
    if (std::string error = kept.commit(); !error.empty())
        return {backup, std::move(error)};
    // The file goes last: were it replaced first and the backup then refused, its previous content
    // would be left in neither place.
    return {path, file.commit()};
}

}  // namespace zolta::ui
