#pragma once
// Whole files as byte strings, for tests that write a season or side file and read back what the
// program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zolta::test_support {

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// None when there is no regular file there, so a test can tell "missing" from "empty".
inline std::optional<std::string> fileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's bytes, or "" when there is none.
inline std::string readBytes(const std::filesystem::path& path) {
    return fileBytes(path).value_or(std::string());
}

}  // namespace zolta::test_support
