#pragma once
// The whole program in a fresh working folder, for checking the planner against what the main
// window and the season report show through their own handlers.

#include <cstdint>
#include <functional>
#include <string>

#include "app/application.h"
#include "planning/plan_inputs.h"
#include "planning/season_walk.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"

namespace zolta::test_support {

class PlanningFixture : public test_support::WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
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
        r = season::MatchRecord{};
        r.OwnRank = 5;
        r.OpponentRank = 9;
        r.OwnSS14 = 60;
        r.OwnSZ17 = 40;
        r.OpponentSS14 = 55;
        r.OpponentSZ17 = 30;
        r.LeagueSS14 = 50;
        r.LastHomeResult = 1;
        r.LastResults = {1, 1, 1, 1, 1};
        r.PriceIndex = 20;
        r.StadiumIndex = 50;
        r.LastTactic = 6;
        r.MarketingIndex = 8;
        r.FanClubIndex = 8;
        r.OpponentFanClubIndex = 8;
        r.Status = 1;
        r.RealAttendance = 45000;
        return r;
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
    std::vector<planning::WalkedMatch> walk() {
        return planning::walkSeasonReport(app.Form1, app.Season, app.forecast.k9Value(),
                                          app.priceCurve.coefficients());
    }

    QueuedPlatform platform;
    app::Application app{platform};
};

}  // namespace zolta::test_support
