#include "web/folder_snapshot.h"

#include <fstream>
#include <system_error>

#include "ui/file_io.h"

namespace zolta::web {
namespace {

// FNV-1a over the file's bytes: a change that keeps the size still changes this.
std::uint64_t contentHash(const std::filesystem::path& path) {
    std::uint64_t hash = 14695981039346656037ULL;
    std::ifstream in(path, std::ios::binary);
    char block[4096];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(block[i]);
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

}  // namespace

FolderSnapshot snapshotFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    FolderSnapshot files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code statError;
        if (!entry->is_regular_file(statError))
            continue;
        const FileStamp stamp{entry->file_size(statError), contentHash(entry->path())};
        if (!statError)
            files[ui::textOf(entry->path().lexically_normal())] = stamp;
    }
    return files;
}

bool differs(const FolderSnapshot& before, const FolderSnapshot& after, const std::string& path) {
    const auto old = before.find(path);
    const auto now = after.find(path);
    if (old == before.end() || now == after.end())
        return (old == before.end()) != (now == after.end());
    return old->second != now->second;
}

}  // namespace zolta::web
