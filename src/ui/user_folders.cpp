#include "ui/user_folders.h"

#include <optional>

namespace zolta::ui {
namespace {

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR";
constexpr std::string_view kHomePrefix = "$HOME";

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

}  // namespace zolta::ui
