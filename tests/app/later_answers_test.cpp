// The season dialogs and the close question answered later, as a web page answers them: the
// handler that asks stops at the question, and once the answer comes the program ends where the
// answer given at once leaves it, with the same window, season, files and boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "planning/price/price_table_csv.h"
#include "reports/walk_fixture.h"
#include "season/season_file_codec.h"
#include "support/later_platform.h"
#include "support/queued_platform.h"
#include "support/sample_match.h"
#include "support/working_folder.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;

// One user action, with the answers it will be given queued first.
using Step = std::function<void(Application&, test_support::QueuedPlatform&)>;

season::SeasonData seasonOf(int matches) {
    season::SeasonData season;
    season.ShapeAnchors = season::kDefaultShapeAnchors;
    season.MatchCount = matches;
    for (int i = 0; i < matches; ++i)
        season.Matches[i] = test_support::sampleMatch(i % 2 == 0 ? "Динамо" : "Зенит", 30000 + i);
    return season;
}

Step opening(std::optional<std::string> path) {
    return [path](Application& app, test_support::QueuedPlatform& platform) {
        platform.answerOpen(path);
        app.perform([&] { app.Form1.Button5.click(); });
    };
}

Step saving(std::optional<std::string> path) {
    return [path](Application& app, test_support::QueuedPlatform& platform) {
        platform.answerSave(path);
        app.perform([&] { app.Form1.Button3.click(); });
    };
}

Step closing(ui::CloseAnswer answer, std::optional<std::string> savePath = std::nullopt) {
    return [answer, savePath](Application& app, test_support::QueuedPlatform& platform) {
        platform.answerClose(answer);
        if (savePath)
            platform.answerSave(savePath);
        app.close();
    };
}

Step typingName(std::string name) {
    return [name](Application& app, test_support::QueuedPlatform&) {
        app.perform([&] { app.Form1.Edit23.userSetText(name); });
    };
}

Step applying() {
    return [](Application& app, test_support::QueuedPlatform&) {
        app.perform([&] { app.Form1.Button2.click(); });
    };
}

class LaterAnswers : public test_support::WorkingFolderTest {
protected:
    fs::path at(const char* name) const { return folder() / name; }

    // A folder that holds only the seasons the sessions open, one of them damaged, and no
    // last-file memory: start-up asks.
    void freshFolder() {
        for (const auto& entry : fs::directory_iterator(folder()))
            fs::remove_all(entry.path());
        writeBytes(at("one.kom"), season::encodeSeason(seasonOf(1)));
        writeBytes(at("three.kom"), season::encodeSeason(seasonOf(3)));
        writeBytes(at("damaged.kom"), std::string(3, '\xFF'));
    }

    // Everything the program shows and keeps: every window's controls, the season, the boxes, the
    // questions and dialogs, whether the program ended, and every file of the folder.
    static std::string endState(Application& app, const test_support::QueuedPlatform& platform) {
        std::string state = reports::walk_fixture::windowState(app, platform);
        for (const std::string& message : platform.messages)
            state += "message=" + message + "\n";
        for (const std::string& question : platform.questions)
            state += "question=" + question + "\n";
        for (std::size_t i = 0; i < platform.dialogs.size(); ++i)
            state += "dialog=" + platform.dialogs[i] + " " + platform.dialogFileNames[i] + "\n";
        state += "finished=" + std::to_string(app.finished()) + " " +
                 std::to_string(app.exitStatus()) + "\n";
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
            if (entry.is_regular_file())
                files[fs::relative(entry.path()).string()] = test_support::readBytes(entry.path());
        for (const auto& [name, bytes] : files)
            state += "file " + name + "=" + bytes + "\n";
        return state;
    }

    // What the session leaves after the start and after each step, with the start-up's open
    // dialog answered `startupOpen`; each question answered at once, or by the later platform
    // after the step that asked it.
    std::string run(test_support::QueuedPlatform& platform, const std::vector<Step>& steps,
                    std::optional<std::string> startupOpen) {
        freshFolder();
        auto* later = dynamic_cast<test_support::LaterPlatform*>(&platform);
        Application app(platform);
        platform.answerOpen(std::move(startupOpen));
        app.start();
        if (later != nullptr)
            later->answerWaiting(app);
        std::string states = endState(app, platform);
        for (const Step& step : steps) {
            step(app, platform);
            if (later != nullptr)
                later->answerWaiting(app);
            states += "after the step\n" + endState(app, platform);
        }
        return states;
    }
};

TEST_F(LaterAnswers, OpenSaveAndCloseEndAsWhenAnsweredAtOnce) {
    const std::string one = at("one.kom").string();
    const std::string three = at("three.kom").string();
    const std::string damaged = at("damaged.kom").string();
    const std::string fresh = at("fresh.kom").string();
    const std::string nowhere = (folder() / "no" / "such" / "x.kom").string();
    struct Case {
        const char* name;
        std::optional<std::string> startupOpen;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"OpenAtStartThenDamagedCancelledAndAnother",
         one,
         {opening(damaged), opening(std::nullopt), opening(three)}},
        {"StartupOpenCancelledThenCloseWithoutChanges",
         std::nullopt,
         {closing(ui::CloseAnswer::No)}},
        {"SaveAsTwiceKeepsTheBackupAndAFailedSaveKeepsTheButton",
         three,
         {typingName("Ротор"), applying(), saving(fresh), applying(), saving(fresh), applying(),
          saving(nowhere), saving(std::nullopt)}},
        {"CloseCancelledThenYesAsksWhereThenCancelledThenSaved",
         std::nullopt,
         {typingName("Ротор"), closing(ui::CloseAnswer::Cancel),
          closing(ui::CloseAnswer::Yes, std::nullopt), closing(ui::CloseAnswer::Yes, fresh)}},
        {"CloseYesWritesBackToItsFile", one, {typingName("Ротор"), closing(ui::CloseAnswer::Yes)}},
        {"CloseNoLeavesTheFile", one, {typingName("Ротор"), closing(ui::CloseAnswer::No)}},
        {"CloseYesWithAFailedWriteStaysOpen",
         damaged,
         {typingName("Ротор"), closing(ui::CloseAnswer::Yes, nowhere)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::QueuedPlatform atOnce;
        const std::string reference = run(atOnce, c.steps, c.startupOpen);
        test_support::LaterPlatform later;
        const std::string answeredLater = run(later, c.steps, c.startupOpen);
        EXPECT_GT(later.answeredLater(), 0);
        EXPECT_EQ(answeredLater, reference)
            << reports::walk_fixture::differingLines(reference, answeredLater);
    }
}

// Until the answer comes, nothing after the question has run: no file written, the button and
// the program as they were; the answer then finishes the handler.
TEST_F(LaterAnswers, AHandlerThatAsksGoesOnOnlyWithTheAnswer) {
    freshFolder();
    test_support::LaterPlatform platform;
    Application app(platform);
    platform.answerOpen(at("one.kom").string());
    app.start();
    EXPECT_TRUE(platform.waiting());
    EXPECT_NE(app.Form1.Label36.caption(), "1");
    platform.answerWaiting(app);
    EXPECT_EQ(app.Form1.Label36.caption(), "1");

    app.perform([&] { app.Form1.Edit23.userSetText("Ротор"); });
    app.perform([&] { app.Form1.Button2.click(); });
    ASSERT_TRUE(app.Form1.Button3.visible());
    platform.answerSave(at("fresh.kom").string());
    app.perform([&] { app.Form1.Button3.click(); });
    EXPECT_TRUE(platform.waiting());
    EXPECT_FALSE(fs::exists(at("fresh.kom")));
    EXPECT_TRUE(app.Form1.Button3.visible());
    platform.answerWaiting(app);
    EXPECT_EQ(readBytes(at("fresh.kom")), season::encodeSeason(app.Season));
    EXPECT_FALSE(app.Form1.Button3.visible());

    app.perform([&] { app.Form1.Edit23.userSetText("Торпедо"); });
    platform.answerClose(ui::CloseAnswer::Yes);
    EXPECT_FALSE(app.close());
    EXPECT_FALSE(app.finished());
    EXPECT_FALSE(fs::exists("tools.dat"));
    platform.answerWaiting(app);
    EXPECT_TRUE(app.finished());
    EXPECT_EQ(readBytes("tools.dat"), at("fresh.kom").string());
    EXPECT_EQ(season::nameText(season::decodeSeason(readBytes(at("fresh.kom"))).season->TeamName),
              "Торпедо");
}

// The planner's export answered later writes the table the window shows when the answer comes;
// a table gone before then (a field that no longer reads) leaves no file and no second box.
TEST_F(LaterAnswers, ThePlannersExportGoesOnOnlyWithTheAnswerAndATable) {
    freshFolder();
    test_support::LaterPlatform platform;
    Application app(platform);
    platform.answerOpen(at("three.kom").string());
    app.start();
    platform.answerWaiting(app);
    app.perform([&] { app.Form1.ButtonPlan.click(); });
    ASSERT_TRUE(app.plan.table());

    platform.answerSave(at("plan.csv").string());
    app.perform([&] { app.FormPlan.exportButton.click(); });
    EXPECT_TRUE(platform.waiting());
    EXPECT_FALSE(fs::exists(at("plan.csv")));
    EXPECT_EQ(app.FormPlan.statusLabel.caption(), "");
    platform.answerWaiting(app);
    EXPECT_EQ(readBytes(at("plan.csv")), planning::priceTableCsv(*app.plan.table(), false));
    EXPECT_EQ(app.FormPlan.statusLabel.caption(), "Таблица сохранена: " + at("plan.csv").string());

    platform.answerSave(at("later.csv").string());
    app.perform([&] { app.FormPlan.exportButton.click(); });
    app.perform([&] { app.Form1.Edit6.userSetText("abc"); });
    ASSERT_FALSE(app.plan.table());
    platform.answerWaiting(app);
    EXPECT_EQ(platform.answeredLater(), 3);
    EXPECT_FALSE(fs::exists(at("later.csv")));
    EXPECT_EQ(platform.errors.size(), 1u) << "the main window's own box alone";
}

}  // namespace
}  // namespace zolta::app
