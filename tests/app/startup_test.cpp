// Start-up and shutdown against a fresh working folder: the marker files, the caption sets, the
// last-file memory and what the close writes back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;

// Each test runs in a folder of its own, so side files never leak between tests.
class StartupTest : public test_support::WorkingFolderTest {
protected:
    test_support::QueuedPlatform platform;
};

TEST_F(StartupTest, DebugMarkerDecidesWhichPanelsShow) {
    struct Case {
        const char* name;
        bool present;
        std::string content;
        bool panels12;
        bool panel3;
    };
    const Case cases[] = {
        {"Absent", false, "", false, false},
        {"Empty", true, "", true, false},
        {"One", true, "1", true, true},
        {"Other", true, "2 and more", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("debug.zup");
        if (c.present)
            writeBytes("debug.zup", c.content);
        Application app(platform);
        app.start();
        EXPECT_EQ(app.Form1.Panel1.visible(), c.panels12);
        EXPECT_EQ(app.Form1.Panel2.visible(), c.panels12);
        EXPECT_EQ(app.Form1.Panel3.visible(), c.panel3);
    }
}

TEST_F(StartupTest, CaptionSetFollowsTheLatinMarker) {
    {
        Application app(platform);
        app.start();
        EXPECT_EQ(app.Form1.caption(), "ЗОЛТА - вычисление цены билета.");
        EXPECT_EQ(app.Form1.Label27.caption(), "CC-14");  // two Latin capitals
        EXPECT_EQ(app.Form1.Label48.caption(), "C\u0417-17");
        EXPECT_EQ(app.Form1.Label47.caption(), "по СС-14:");
        EXPECT_EQ(app.Form1.Button5.caption(), "Загрузить");
        EXPECT_EQ(app.Form1.Label41.caption(), "прогноз.");
    }
    writeBytes("lat.dat", "");
    Application app(platform);
    app.start();
    EXPECT_EQ(app.Form1.caption(), "ZOLTA - vychislenie ceny bileta.");
    EXPECT_EQ(app.Form1.Button1.caption(), "Dobavit' match");
    EXPECT_EQ(app.Form1.Label29.caption(), "Turnir");
    EXPECT_EQ(app.Form1.Label37.caption(), "real'naia");
    EXPECT_FALSE(app.Form1.Label44.caption().empty());
}

TEST_F(StartupTest, PlacesTheWindowsAndSeedsTheAnchors) {
    Application app(platform);
    app.start();
    EXPECT_EQ(app.Form1.left(), 5);
    EXPECT_EQ(app.Form1.top(), 35);
    EXPECT_EQ(app.Form2.left(), 420);
    EXPECT_EQ(app.Form3.top(), 358);
    EXPECT_EQ(app.Form4.left(), 415);
    EXPECT_EQ(app.Season.Anchors[0], (model::PricePoint{10, 2.4}));
    EXPECT_EQ(app.Season.Anchors[2], (model::PricePoint{40, 0.375}));
    EXPECT_EQ(app.Season.ShapeAnchors[1], (model::PricePoint{35, 0.588}));
    EXPECT_EQ(app.Form1.OpenDialog1.initialDir(), fs::current_path().string());
}

TEST_F(StartupTest, LastFilePathIsTheFirst255BytesOfToolsDat) {
    writeBytes("tools.dat", std::string(300, 'x'));
    Application app(platform);
    app.start();
    EXPECT_EQ(app.Season.LastFilePath, std::string(255, 'x'));
    EXPECT_EQ(app.Season.ToolsFilePath, (folder() / "tools.dat").string());
}

// Side files are read only as far as they matter, however long they are: a valid start of each
// does what the short file does.
TEST_F(StartupTest, LongSideFilesAreReadOnlyAsFarAsTheyMatter) {
    const std::uintmax_t gigabyte = std::uintmax_t{1} << 30;
    writeBytes("tools.dat", "/some/season.kom");
    writeBytes("debug.zup", "1");
    writeBytes("lat.dat", "");
    for (const char* name : {"tools.dat", "debug.zup", "lat.dat"})
        fs::resize_file(name, gigabyte);
    Application app(platform);
    app.start();
    EXPECT_EQ(app.Season.LastFilePath, "/some/season.kom");
    EXPECT_TRUE(app.Form1.Panel3.visible());
    EXPECT_EQ(app.Form1.Button5.caption(), "Zagruzit'");
}

TEST_F(StartupTest, WithoutToolsDatTheOpenDialogComesAtOnce) {
    Application app(platform);
    app.start();
    EXPECT_EQ(platform.dialogs, (std::vector<std::string>{"OpenDialog1"}));
    EXPECT_EQ(app.Season.LastFilePath, "");
    EXPECT_EQ(app.Form1.Edit26.text(), "1");
    EXPECT_EQ(app.Season.MatchCount, 0);
}

TEST_F(StartupTest, CloseWritesTheLastPathBackAndRemovesTheManual) {
    Application app(platform);
    app.start();
    ASSERT_TRUE(app.close());
    EXPECT_EQ(app.exitStatus(), 0);
    EXPECT_TRUE(fs::exists("tools.dat"));
    EXPECT_EQ(fs::file_size("tools.dat"), 0u);
    EXPECT_FALSE(fs::exists("helpzv.htm"));
}

TEST_F(StartupTest, ToolsDatFollowsTheStartFolderNotTheCurrentOne) {
    Application app(platform);
    app.start();
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    app.Season.LastFilePath = "/some/season.kom";
    ASSERT_TRUE(app.close());
    fs::current_path(folder());
    EXPECT_EQ(readBytes("tools.dat"), "/some/season.kom");
    EXPECT_FALSE(fs::exists("elsewhere/tools.dat"));
}

// A tools.dat that is a link keeps being one: the close writes the file it names, creates the file
// a dangling link names, and refuses a device with the message and status 1.
TEST_F(StartupTest, CloseWritesToolsDatThroughItsLink) {
    struct Case {
        const char* name;
        fs::path names;
        int status;
    };
    fs::create_directory("memory");
    writeBytes("memory/tools.dat", "/old/season.kom");
    const Case cases[] = {
        {"LinkToAFile", "memory/tools.dat", 0},
        {"DanglingLink", "memory/new.dat", 0},
        {"LinkToADevice", "/dev/null", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("tools.dat");
        fs::create_symlink(c.names, "tools.dat");
        platform.errors.clear();
        Application app(platform);
        app.start();
        app.Season.LastFilePath = "/some/season.kom";
        ASSERT_TRUE(app.close());
        EXPECT_EQ(app.exitStatus(), c.status);
        ASSERT_TRUE(fs::is_symlink("tools.dat"));
        EXPECT_EQ(fs::read_symlink("tools.dat"), c.names);
        if (c.status == 0) {
            EXPECT_TRUE(platform.errors.empty());
            EXPECT_EQ(readBytes(c.names), "/some/season.kom");
        } else {
            EXPECT_EQ(platform.errors, (std::vector<std::string>{"Не удалось записать файл " +
                                                                 (folder() / "tools.dat").string() +
                                                                 ": not a regular file"}));
        }
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(StartupTest, UnwritableToolsDatEndsWithStatusOneAndSaysSo) {
    Application app(platform);
    app.start();
    fs::create_directory("tools.dat");  // a folder in its place cannot be written as a file
    ASSERT_TRUE(app.close());
    EXPECT_EQ(app.exitStatus(), 1);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find("tools.dat"), std::string::npos);
}

}  // namespace
}  // namespace zolta::app
