#include "ui/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "ui/file_io.h"

namespace zolta::ui {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR";
constexpr std::string_view kHomePrefix = "$HOME";
// user-dirs.dirs is a few lines; a larger file is not one.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The value of one shell assignment `KEY="VALUE"` as xdg-user-dirs writes it: double quotes,
// with a backslash before any character that is to stand for itself.
std::optional<std::string> quotedValue(std::string_view text) {
    if (text.size() < 2 || text.front() != '"')
        return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return value;
        if (c == '\\' && i + 1 < text.size())
            value += text[++i];
        else
            value += c;
    }
    return std::nullopt;
}

// "$HOME/Documents" against the home folder; an absolute path as it is.
std::optional<std::string> resolved(std::string_view value, std::string_view home) {
    if (value.starts_with(kHomePrefix) &&
        (value.size() == kHomePrefix.size() || value[kHomePrefix.size()] == '/'))
        return std::string(home) + std::string(value.substr(kHomePrefix.size()));
    if (value.starts_with('/'))
        return std::string(value);
    return std::nullopt;
}

}  // namespace

std::string documentsFolderFrom(std::string_view userDirs, std::string_view environmentValue,
                                std::string_view home) {
    // The file is sourced by the shell, so the last assignment counts.
    std::optional<std::string> fromFile;
    while (!userDirs.empty()) {
        const std::size_t end = userDirs.find('\n');
        std::string_view line = userDirs.substr(0, end);
        userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.starts_with(kDocumentsKey) || line.substr(kDocumentsKey.size(), 1) != "=")
            continue;
        if (const auto value = quotedValue(line.substr(kDocumentsKey.size() + 1)))
            if (auto path = resolved(*value, home))
                fromFile = std::move(path);
    }
    if (fromFile)
        return *fromFile;
    if (!environmentValue.empty())
        if (auto path = resolved(environmentValue, home))
            return *path;
    return std::string(home);
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
            home = user->pw_dir;
    return home;
}

std::string documentsFolder() {
    const std::string home = homeFolder();
    // A relative XDG_CONFIG_HOME is invalid by the base-directory rules and is ignored.
    fs::path config(environment("XDG_CONFIG_HOME"));
    if (!config.is_absolute())
        config = home.empty() ? fs::path() : fs::path(home) / ".config";
    const std::string userDirs =
        config.empty() ? std::string()
                       : readFilePrefix(config / "user-dirs.dirs", kMaxUserDirsBytes).value_or("");
    std::string folder = documentsFolderFrom(userDirs, environment("XDG_DOCUMENTS_DIR"), home);
    std::error_code ec;
    return fs::is_directory(folder, ec) ? folder : home;
}

}  // namespace zolta::ui
