// Start-up and shutdown against a fresh working folder: the marker files, the caption sets, the
// last-file memory, a start-up load that fails, the close question and what the close writes
// back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "season/season_file_codec.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;

// Each test runs in a folder of its own, so side files never leak between tests.
class StartupTest : public test_support::WorkingFolderTest {
protected:
    // Writes `season` as club.kom and names it in tools.dat.
    std::string rememberSeason(season::SeasonData season) {
        const std::string path = (folder() / "club.kom").string();
        writeBytes(path, season::encodeSeason(season));
        writeBytes("tools.dat", path);
        return path;
    }

    test_support::QueuedPlatform platform;
};

// A season of one filled match "Динамо".
season::SeasonData oneMatchSeason() {
    season::SeasonData s;
    s.ShapeAnchors = season::kDefaultShapeAnchors;
    s.MatchCount = 1;
    season::MatchRecord& r = s.Matches[0];
    season::setNameText(r.OpponentName, "Динамо");
    r.OwnSS14 = 40.0;
    r.OpponentSS14 = 45.0;
    r.LeagueSS14 = 50.0;
    r.PriceIndex = 20;
    return s;
}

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

// A last season that loads but whose restore is refused still leaves every window set up: the
// error is shown once, the windows stand where they belong and the manual is written.
TEST_F(StartupTest, StartUpFinishesWhenTheRestoreOfTheLastSeasonIsRefused) {
    season::SeasonData file = oneMatchSeason();
    // K18 of these stars is beyond every double, so it has no text to show.
    file.Matches[0].OwnSZ17 = 1.0;
    file.Matches[0].OpponentSZ17 = 1e308;
    rememberSeason(file);
    Application app(platform);
    app.start();

    EXPECT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(app.Season.MatchCount, 1);
    EXPECT_EQ(app.Form1.left(), 5);
    EXPECT_EQ(app.Form2.left(), 420);
    EXPECT_EQ(app.Form3.top(), 358);
    EXPECT_EQ(app.Form4.left(), 415);
    EXPECT_TRUE(fs::exists("helpzv.htm"));
    EXPECT_EQ(app.Form4.CppWebBrowser1.url(), (folder() / "helpzv.htm").string());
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

// "Да" to the save question writes a season that has its file back to it without a dialog; only
// a season with no file yet asks where. A last file that did not load is not the season's file.
TEST_F(StartupTest, YesOnClosingSavesToTheSeasonsFileOrAsksForOne) {
    struct Case {
        const char* name;
        bool lastFileLoads;
        bool savedBefore;  // saved through "Сохранить в файл" before the change
        bool asks;
    };
    const Case cases[] = {
        {"LoadedAtStartUp", true, false, false},
        {"NewSeason", false, false, true},
        {"NewSeasonSavedOnce", false, true, false},
    };
    const std::string asked = (folder() / "asked.kom").string();
    const std::string savedOnce = (folder() / "saved-once.kom").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(asked);
        fs::remove("tools.dat");
        const std::string club = c.lastFileLoads ? rememberSeason(oneMatchSeason()) : "";
        platform = {};
        Application app(platform);
        app.start();
        if (c.savedBefore) {
            platform.answerSave(savedOnce);
            app.perform([&] { app.Form1.Button3.click(); });
        }
        app.perform([&] { app.Form1.Edit23.userSetText("Changed"); });
        platform.dialogs.clear();
        platform.answerClose(ui::CloseAnswer::Yes);
        platform.answerSave(asked);

        ASSERT_TRUE(app.close());
        EXPECT_TRUE(platform.errors.empty());
        const std::string target = c.asks ? asked : c.savedBefore ? savedOnce : club;
        EXPECT_EQ(platform.dialogs,
                  c.asks ? std::vector<std::string>{"SaveDialog1"} : std::vector<std::string>{});
        EXPECT_EQ(readBytes(target), season::encodeSeason(app.Season));
        EXPECT_EQ(season::nameText(app.Season.TeamName), "Changed");
        EXPECT_EQ(readBytes("tools.dat"), target);
    }
}

// After a damaged last season and a cancelled open dialog, "Да" asks where to save: the damaged
// file is never written over unasked. A save that fails keeps the program running.
TEST_F(StartupTest, YesOnClosingAsksAfterADamagedLastFileAndAFailedSaveStays) {
    const std::string damaged = (folder() / "damaged.kom").string();
    writeBytes(damaged, std::string(3, '\xFF'));
    writeBytes("tools.dat", damaged);
    Application app(platform);
    app.start();
    ASSERT_EQ(platform.errors.size(), 1u);
    app.perform([&] { app.Form1.Edit23.userSetText("Changed"); });
    platform.answerClose(ui::CloseAnswer::Yes);
    EXPECT_FALSE(app.close());  // the save dialog is cancelled
    EXPECT_EQ(platform.dialogs.back(), "SaveDialog1");
    EXPECT_EQ(readBytes(damaged), std::string(3, '\xFF'));

    // Its own file turned into a folder: the write fails, the message shows, the close is off.
    const std::string club = rememberSeason(oneMatchSeason());
    platform = {};
    Application loaded(platform);
    loaded.start();
    loaded.perform([&] { loaded.Form1.Edit23.userSetText("Changed"); });
    fs::remove(club);
    fs::create_directory(club);
    platform.answerClose(ui::CloseAnswer::Yes);
    EXPECT_FALSE(loaded.close());
    EXPECT_FALSE(loaded.finished());
    EXPECT_TRUE(platform.dialogs.empty());
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0].rfind("Не удалось записать файл " + club + ": ", 0), 0u);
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
