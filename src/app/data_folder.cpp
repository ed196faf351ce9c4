/*
 * Picks the folder the program works in, enters it, and picks where the season dialogs open. An
 * empty path or string carries meaning throughout, so callers must tell it from an absent value.
 */
#include "app/data_folder.h"

#include <system_error>

#include "ui/file_io.h"

namespace zolta::app {

namespace fs = std::filesystem;

// "/data" gives "/data/zolta-tickets"; a relative "data" with home "/home/u" gives
// "/home/u/.local/share/zolta-tickets".
fs::path defaultDataFolder(std::string_view xdgDataHome, std::string_view home) {
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const fs::path xdg = ui::pathOf(xdgDataHome); xdg.is_absolute())
        return xdg / kDataFolderName;
    if (home.empty())
        return {};
    return ui::pathOf(home) / ".local" / "share" / kDataFolderName;
}

std::optional<fs::path> chooseDataFolder(const std::optional<std::string>& dataDir,
                                         std::string_view xdgDataHome, std::string_view home) {
    if (!dataDir)
        return std::nullopt;
    if (!dataDir->empty())
        return ui::pathOf(*dataDir);
    return defaultDataFolder(xdgDataHome, home);
}

std::string enterDataFolder(const fs::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error. The folder is entered only if this step succeeded,
    // so ec holds the first failure.
    fs::create_directories(folder, ec);
    if (!ec)
        fs::current_path(folder, ec);
    return ec ? ec.message() : std::string();
}

std::string seasonDialogFolder(const std::string& lastFilePath, const std::string& home) {
    // An empty last path has an empty parent, which is not absolute, so home is returned.
    const fs::path lastFolder = ui::pathOf(lastFilePath).parent_path();
    std::error_code ec;
    if (lastFolder.is_absolute() && fs::is_directory(lastFolder, ec))
        return ui::textOf(lastFolder);
    return home;
}

}  // namespace zolta::app
