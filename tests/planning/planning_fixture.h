#pragma once
// The whole program in a fresh working folder, for checking the planner against what the main
// window and the season report show through their own handlers.

#include <cstdint>
#include <functional>
#include <string>

#include "app/application.h"
#include "planning/fit/fit_inputs.h"
#include "planning/price/plan_inputs.h"
#include "planning/season_walk.h"
#include "support/queued_platform.h"
#include "support/sample_match.h"
#include "support/working_folder.h"

namespace zolta::test_support {

// The program with the helpers that drive it; a test may open several, one after another, in
// its working folder.
class ProgramWindow {
public:
    void start() {
        app.start();
        platform.dialogs.clear();
    }

    // One user event, run to completion as the front-end would.
    void user(const std::function<void()>& action) { app.perform(action); }
    void type(ui::EditField& field, const std::string& text) {
        user([&] {
            field.userSetText(text);
            field.exit();
        });
    }
    void pick(ui::ListBox& list, int index) {
        user([&] { list.userPick(index); });
    }

    // A filled record (all three key figures set) with plain settings; tests vary the rest.
    season::MatchRecord& storeMatch(int index) {
        season::MatchRecord& r = app.Season.Matches[static_cast<std::size_t>(index)];
        r = sampleMatch("", 45000);
        r.OwnRank = 5;
        r.OpponentRank = 9;
        r.OwnSS14 = 60;
        r.OwnSZ17 = 40;
        r.OpponentSS14 = 55;
        r.OpponentSZ17 = 30;
        r.StadiumIndex = 50;
        return r;
    }
    // Matches 1 to `count`, each with other selections, strengths and real attendance.
    void storeVariedMatches(int count) {
        for (int i = 0; i < count; ++i) {
            season::MatchRecord& r = storeMatch(i);
            r.OwnRank = 1 + (i * 11) % 64;
            r.OpponentRank = 1 + (i * 5) % 64;
            r.OwnSS14 = 50 + i * 3.3;
            r.OpponentSS14 = 45 + i * 1.7;
            r.LeagueSS14 = 52.5;
            r.OwnSZ17 = 40 + i;
            r.LastHomeResult = static_cast<std::int8_t>(i % 9);
            r.LastResults = {static_cast<std::int8_t>(i % 3), 0, 2, 1,
                             static_cast<std::int8_t>((i + 1) % 3)};
            r.PriceIndex = static_cast<std::int8_t>(5 + i * 4);
            r.Tournament = static_cast<std::int8_t>(i % 4 == 3 ? 9 : 0);
            r.OpponentSuccess = static_cast<std::int8_t>(i * 3);
            r.StadiumIndex = static_cast<std::int8_t>(40 + i);
            r.LastTactic = static_cast<std::int8_t>(i % 15);
            r.MarketingIndex = static_cast<std::int8_t>(i % 9);
            r.Status = static_cast<std::int8_t>(i % 4);
            r.RealAttendance = 30000 + 2500 * i;
        }
        useMatchCount(count);
    }
    // Makes the first `count` records the season's matches; the window stays where it is.
    void useMatchCount(int count) {
        app.Season.MatchCount = count;
        app.Form1.UpDown1.setMax(count + 1);
    }
    void moveTo(int match) {
        user([&] { app.Form1.UpDown1.setPosition(match); });
    }

    planning::PlanInputs inputs() {
        return planning::collectPlanInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                           app.priceCurve.coefficients());
    }
    planning::FitInputs fitInputs() {
        return planning::collectFitInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                          app.priceCurve.coefficients());
    }
    std::vector<planning::WalkedMatch> walk() {
        return planning::walkSeasonReport(app.Form1, app.Season, app.forecast.k9Value(),
                                          app.priceCurve.coefficients());
    }

    QueuedPlatform platform;
    app::Application app{platform};
};

class PlanningFixture : public WorkingFolderTest, public ProgramWindow {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        start();
    }
};

}  // namespace zolta::test_support
