#pragma once
// The user's own folders as the desktop names them (the XDG user directories; on Windows the
// profile's known folders), for the dialogs that save something for the user rather than for the
// program, and the folder under which per-user program data goes.

#include <string>
#include <string_view>

namespace zolta::ui {

// The documents folder as `xdg-user-dir DOCUMENTS` gives it: XDG_DOCUMENTS_DIR from the text of
// user-dirs.dirs, else the variable of that name from the environment, else the home folder. A
// "$HOME/…" value counts from `home`; a value that is neither that nor absolute is ignored.
std::string documentsFolderFrom(std::string_view userDirs, std::string_view environmentValue,
                                std::string_view home);

// The home folder ($HOME, else the account's; on Windows %USERPROFILE%), empty when neither
// names one.
std::string homeFolder();

// Where per-user program data goes: $XDG_DATA_HOME as it is set (empty or relative when the
// caller is to count from the home folder), on Windows %APPDATA%.
std::string dataHome();

// The documents folder of this user while it exists as a folder, otherwise the home folder.
std::string documentsFolder();

}  // namespace zolta::ui
