// The documents folder as xdg-user-dir finds it: the user-dirs.dirs line (the last of several),
// "$HOME/…" and absolute values, shell quoting, values the desktop would not take, then the
// environment, then the home folder.

#include <gtest/gtest.h>

#include "ui/user_folders.h"

namespace zolta::ui {
namespace {

TEST(UserFolders, FindsTheDocumentsFolderAsXdgUserDirDoes) {
    struct Case {
        const char* name;
        const char* userDirs;
        const char* environment;
        const char* expected;
    };
    const Case cases[] = {
        {"UnderHome",
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n",
         "", "/home/u/Документы"},
        {"Absolute", "XDG_DOCUMENTS_DIR=\"/data/docs\"\n", "", "/data/docs"},
        {"EscapedQuote", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"", "", "/home/u/My \"Docs\""},
        {"LastAssignmentCounts",
         "XDG_DOCUMENTS_DIR=\"$HOME/Old\"\nXDG_DOCUMENTS_DIR=\"$HOME/New\"\n", "", "/home/u/New"},
        {"IndentedLine", "  XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", "", "/home/u/Docs"},
        {"HomeItselfMeansNone", "XDG_DOCUMENTS_DIR=\"$HOME/\"", "", "/home/u/"},
        {"RelativeIgnored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", "", "/home/u"},
        {"OtherVariableOnly", "XDG_DOCUMENTS_DIRS=\"/x\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", "",
         "/home/u"},
        {"UnclosedQuoteIgnored", "XDG_DOCUMENTS_DIR=\"$HOME/Docs", "", "/home/u"},
        {"HomeLookalikeIgnored", "XDG_DOCUMENTS_DIR=\"$HOMEDocs\"", "", "/home/u"},
        {"EnvironmentWithoutFile", "", "/env/docs", "/env/docs"},
        {"FileBeforeEnvironment", "XDG_DOCUMENTS_DIR=\"/file/docs\"", "/env/docs", "/file/docs"},
        {"NothingGiven", "", "", "/home/u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(documentsFolderFrom(c.userDirs, c.environment, "/home/u"), c.expected);
    }
}

}  // namespace
}  // namespace zolta::ui
