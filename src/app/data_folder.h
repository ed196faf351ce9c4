#pragma once
// Where the program keeps its side files, reports and manual. Started from a terminal it works
// in the current directory; with --data-dir (which the menu entry passes) it works in a folder
// of its own, by default the per-user one, and then the season dialogs start elsewhere.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zolta::app {

inline constexpr std::string_view kDataFolderName = "zolta-tickets";

// $XDG_DATA_HOME/zolta-tickets, or ~/.local/share/zolta-tickets when XDG_DATA_HOME is unset or
// not an absolute path; empty when neither gives a folder.
std::filesystem::path defaultDataFolder(std::string_view xdgDataHome, std::string_view home);

// None without --data-dir (the current directory); the folder given; the default folder for
// --data-dir without one.
std::optional<std::filesystem::path> chooseDataFolder(const std::optional<std::string>& dataDir,
                                                      std::string_view xdgDataHome,
                                                      std::string_view home);

// Creates the folder (and its parents) when missing and makes it the current directory; the
// reason on failure, empty on success.
std::string enterDataFolder(const std::filesystem::path& folder);

// With a data folder the working directory holds the program's files, not the user's seasons:
// the season dialogs start in the last season's folder while it exists, otherwise at home.
std::string seasonDialogFolder(const std::string& lastFilePath, const std::string& home);

}  // namespace zolta::app
