#pragma once
// Which files a folder holds and what is in them, to tell the page whether a request wrote or
// removed one (its copies in the browser's storage must then follow). The contents are compared,
// not the times: the browser's file system keeps whole seconds, within which a report is written
// again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace zolta::web {

struct FileStamp {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Every regular file under `folder`, by its whole path; none for a folder that cannot be read.
using FolderSnapshot = std::map<std::string, FileStamp>;
FolderSnapshot snapshotFolder(const std::filesystem::path& folder);

// Whether the file at `path` was written, added or removed between the two snapshots.
bool differs(const FolderSnapshot& before, const FolderSnapshot& after, const std::string& path);

}  // namespace zolta::web
