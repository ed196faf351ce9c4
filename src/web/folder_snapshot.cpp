#include "web/folder_snapshot.h"

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "ui/file_io.h"

namespace zolta::web {
namespace {

// FNV-1a over the file's eight-byte words and then its last bytes: a change that keeps the size
// still changes this. Every event hashes the folder twice, and a report of a long season is
// half a megabyte, so the file is read in large blocks and hashed a word at a time.
std::uint64_t contentHash(const std::filesystem::path& path) {
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = 14695981039346656037ULL;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(std::size_t{1} << 16);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        const auto count = static_cast<std::size_t>(in.gcount());
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= count; at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, block.data() + at, sizeof word);
            hash = (hash ^ word) * kPrime;
        }
        for (; at < count; ++at)
            hash = (hash ^ static_cast<unsigned char>(block[at])) * kPrime;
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
