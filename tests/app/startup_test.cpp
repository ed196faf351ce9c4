// Start-up and shutdown against a fresh working folder: the marker files, the caption sets, the
// last-file memory and what the close writes back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;

class RecordingPlatform : public ui::Platform {
public:
    bool runFileDialog(ui::FileDialog& dialog) override {
        dialogs.push_back(dialog.name());
        return false;
    }
    void showError(std::string_view message) override { errors.emplace_back(message); }
    void showMessage(std::string_view message) override { messages.emplace_back(message); }
    ui::CloseAnswer askSaveChanges(std::string_view question) override {
        questions.emplace_back(question);
        return answer;
    }

    std::vector<std::string> dialogs;
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    ui::CloseAnswer answer = ui::CloseAnswer::No;
};

// Each test runs in a folder of its own, so side files never leak between tests.
class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() /
                   ("zolta-startup-" + std::to_string(::getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    void TearDown() override {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }
    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_folder;
    fs::path m_previous;
    RecordingPlatform platform;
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
            writeFile("debug.zup", c.content);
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
    writeFile("lat.dat", "");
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
    writeFile("tools.dat", std::string(300, 'x'));
    Application app(platform);
    app.start();
    EXPECT_EQ(app.Season.LastFilePath, std::string(255, 'x'));
    EXPECT_EQ(app.Season.ToolsFilePath, (m_folder / "tools.dat").string());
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
    fs::current_path(m_folder);
    EXPECT_EQ(readFile("tools.dat"), "/some/season.kom");
    EXPECT_FALSE(fs::exists("elsewhere/tools.dat"));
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
