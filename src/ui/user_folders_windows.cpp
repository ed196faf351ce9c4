/*
 * Finds the user's folders through the shell's known folders and the profile's environment
 * variables, as UTF-8 texts.
 */
#include <shlobj.h>
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "ui/user_folders.h"
#include "ui/windows_text.h"

namespace zolta::ui {

std::string homeFolder() {
    std::string home = windows::environment(L"USERPROFILE");
    if (home.empty()) {
        const std::string drive = windows::environment(L"HOMEDRIVE");
        const std::string path = windows::environment(L"HOMEPATH");
        // A drive alone is not taken, since "C:" without a path means the current folder on that
        // drive.
        if (!path.empty())
            home = drive + path;
    }
    return home;
}

std::string documentsFolder() {
    std::string folder;
    // The shell allocates this path and the caller frees it, whether or not the call succeeds.
    wchar_t* known = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &known) == S_OK)
        folder = windows::utf8(known);
    ::CoTaskMemFree(known);
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_directory(windows::wide(folder), ec))
        return folder;
    return homeFolder();
}

std::string dataHome() {
    return windows::environment(L"APPDATA");
}

}  // namespace zolta::ui
