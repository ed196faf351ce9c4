// The data folder: which one the option chooses, that it is made and entered, and where the
// season dialogs start when the program works in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/data_folder.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;

// Follows the data folder from choice to use: a table for the pure choice, then entering the
// folder on a real disk, then a whole Application started inside one. The later tests rely on the
// fixture having made folder() the current directory, since they write relative paths and expect
// to find them under it. The current directory belongs to the whole process, so each test's steps
// depend on where the one before them left it.
TEST(DataFolder, TheOptionChoosesTheFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> dataDir;
        const char* xdgDataHome;
        const char* home;
        // nullopt means stay in the current directory, while an empty path means a folder was
        // asked for and none could be worked out.
        std::optional<fs::path> folder;
    };
    const Case cases[] = {
        {"NoOptionIsTheCurrentDirectory", std::nullopt, "/x", "/home/fan", std::nullopt},
        {"FolderGiven", "/srv/season", "/x", "/home/fan", fs::path("/srv/season")},
        {"RelativeFolderGiven", "run", "", "/home/fan", fs::path("run")},
        {"XdgDataHome", "", "/data", "/home/fan", fs::path("/data/zolta-tickets")},
        {"NoXdgDataHome", "", "", "/home/fan", fs::path("/home/fan/.local/share/zolta-tickets")},
        {"RelativeXdgDataHomeIsIgnored", "", "data", "/home/fan",
         fs::path("/home/fan/.local/share/zolta-tickets")},
        {"NeitherGivesNone", "", "", "", fs::path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseDataFolder(c.dataDir, c.xdgDataHome, c.home), c.folder);
    }
}

class DataFolderTest : public test_support::WorkingFolderTest {
protected:
    // As a fixture member it outlives each Application built on it inside a test body.
    test_support::QueuedPlatform platform;
};

TEST_F(DataFolderTest, EnteringMakesTheFolderAndItsParents) {
    const fs::path data = folder() / "share" / "zolta-tickets";
    // An empty string reports success; a failure returns a non-empty text instead.
    EXPECT_EQ(enterDataFolder(data), "");
    EXPECT_EQ(fs::current_path(), data);
    // Entered again, an existing folder is simply used.
    fs::current_path(folder());
    EXPECT_EQ(enterDataFolder(data), "");
    EXPECT_EQ(fs::current_path(), data);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsRefusedWhereTheProgramWas) {
    // A plain file standing where a parent folder is needed makes creation fail whatever the
    // user's permissions are.
    writeBytes("plain", "a file, not a folder");
    EXPECT_NE(enterDataFolder(folder() / "plain" / "zolta-tickets"), "");
    EXPECT_EQ(fs::current_path(), folder());
}

// The start-up writes its side files where it runs; the dialogs look for seasons elsewhere.
TEST_F(DataFolderTest, SeasonDialogsStartAtTheLastSeasonOrAtHome) {
    fs::create_directories("home/seasons");
    const std::string home = (folder() / "home").string();
    const std::string seasons = (folder() / "home" / "seasons").string();
    struct Case {
        const char* name;
        std::string lastFile;
        std::string seasonHome;
        std::string dialogFolder;
    };
    // The last season's folder counts only when a season home is set: the first two rows share the
    // same lastFile, yet the first stays in the working folder. Only the folder has to exist, as
    // club.kom is never written here. "gone" is never made, so that row falls back to home.
    const Case cases[] = {
        {"TerminalStartStaysHere", seasons + "/club.kom", "", folder().string()},
        {"LastSeasonsFolder", seasons + "/club.kom", home, seasons},
        {"LastFolderGone", folder().string() + "/gone/club.kom", home, home},
        {"NoLastSeason", "", home, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be in place before start(), which takes the last season's path from it. The rows
        // share one folder, so each writes the file anew.
        writeBytes("tools.dat", c.lastFile);
        Application app(platform);
        app.startupShutdown.setSeasonHome(c.seasonHome);
        app.start();
        EXPECT_EQ(app.Form1.OpenDialog1.initialDir(), c.dialogFolder);
        EXPECT_EQ(app.Form1.SaveDialog1.initialDir(), c.dialogFolder);
        // Wherever the dialogs open, the side file's path stays in the folder the program runs in.
        EXPECT_EQ(app.Season.ToolsFilePath, (folder() / "tools.dat").string());
    }
}

}  // namespace
}  // namespace zolta::app
