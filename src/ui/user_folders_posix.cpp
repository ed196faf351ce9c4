/*
 * Finds the user's folders from the environment, the account database and the desktop's
 * user-dirs.dirs file. documentsFolder gathers these texts, leaves the choice to
 * documentsFolderFrom and then checks the result on disk.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ui/file_io.h"
#include "ui/user_folders.h"

namespace zolta::ui {
namespace {

namespace fs = std::filesystem;

// user-dirs.dirs is a few lines; a larger file is not one.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::string homeFolder() {
    std::string home = environment("HOME");
    // An unset and an empty HOME both arrive here as an empty text. The account record lies in
    // storage the library may reuse, so its path is copied at once.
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
    // Without a configuration folder or a readable file the text is empty, and the environment
    // variable decides next.
    const std::string userDirs =
        config.empty() ? std::string()
                       : readFilePrefix(config / "user-dirs.dirs", kMaxUserDirsBytes).value_or("");
    std::string folder = documentsFolderFrom(userDirs, environment("XDG_DOCUMENTS_DIR"), home);
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    return fs::is_directory(folder, ec) ? folder : home;
}

std::string dataHome() {
    return environment("XDG_DATA_HOME");
}

}  // namespace zolta::ui
