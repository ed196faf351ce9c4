// The season walk against the season report itself: for hand-made and random seasons and window
// states, the walk's coefficients are the ones the "HTML" button lists in its chart points, and
// its counted matches give the report's own footer.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "planning/planning_fixture.h"
#include "reports/html_writer.h"
#include "reports/season_report.h"

namespace zolta::planning {
namespace {

class SeasonWalk : public test_support::PlanningFixture {
protected:
    // Walks first, then presses "HTML" on the same window, and compares.
    void expectTheReportsNumbers() {
        ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
        const std::vector<WalkedMatch> walked = walk();
        const bool withoutFullHouses = app.Form1.CheckBox2.checked();
        user([this] { app.Form1.Button4.click(); });
        ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();

        std::size_t point = 0;
        double sum = 0.0;
        int count = 0;
        for (const WalkedMatch& match : walked) {
            SCOPED_TRACE(match.number);
            if (!match.listed) {
                EXPECT_FALSE(match.counted);
                continue;
            }
            ASSERT_LT(point, app.ChartPoints.size());
            EXPECT_EQ(match.coefficient, app.ChartPoints[point++].coefficient);
            if (match.counted) {
                sum += match.coefficient;
                ++count;
            }
        }
        EXPECT_EQ(app.ChartPoints[point].price, 0) << "the report lists more matches";

        reports::HtmlWriter footer;
        reports::appendFooter(footer, reports::averageCoefficient(sum, count), count,
                              withoutFullHouses);
        EXPECT_TRUE(readBytes(folder() / "match.htm").ends_with(footer.bytes()));
    }
};

TEST_F(SeasonWalk, FollowsTheReportFromTheOpenSlot) {
    type(app.Form1.Edit25, "9500");
    storeVariedMatches(7);
    moveTo(8);
    expectTheReportsNumbers();
}

// The first move of the walk does nothing when match 1 is shown, so the report reads the window
// as it stands, edits not applied included; later matches keep the typed K6.
TEST_F(SeasonWalk, ReadsTheShownFirstMatchAsItStands) {
    type(app.Form1.Edit25, "8000");
    storeVariedMatches(5);
    moveTo(1);
    type(app.Form1.Edit6, "1,15");
    type(app.Form1.Edit27, "41234");
    expectTheReportsNumbers();
}

TEST_F(SeasonWalk, SkipsFullHousesZeroAttendanceAndSkippedMatches) {
    type(app.Form1.Edit25, "10000");
    storeVariedMatches(6);
    app.Season.Matches[1].RealAttendance = 1200 * (100 - app.Season.Matches[1].StadiumIndex);
    app.Season.Matches[2].RealAttendance = 0;
    app.Season.Matches[3].Skip = 1;
    moveTo(7);
    for (bool withoutFullHouses : {false, true}) {
        SCOPED_TRACE(withoutFullHouses);
        app.Form1.CheckBox2.setChecked(withoutFullHouses);
        expectTheReportsNumbers();
    }
}

// Selections outside their lists leave the factors of the match restored before, and an
// unfilled record restores as the open slot.
TEST_F(SeasonWalk, CarriesFactorsOverWhereTheRestoreLeavesThem) {
    type(app.Form1.Edit25, "9000");
    storeVariedMatches(6);
    app.Season.Matches[1].LastHomeResult = 3;  // an extra factor of 0,75 before the odd match
    season::MatchRecord& odd = app.Season.Matches[2];
    odd.Tournament = 100;
    odd.LastTactic = 120;
    odd.Status = -1;
    odd.LastHomeResult = 50;
    odd.PriceIndex = 90;
    odd.StadiumIndex = 95;
    odd.LastResults = {7, -3, 1, 1, 1};
    odd.OwnRank = 0;
    odd.OpponentRank = 99;
    app.Season.Matches[4].OpponentSS14 = 0;
    moveTo(7);
    expectTheReportsNumbers();
}

TEST_F(SeasonWalk, RandomSeasonsAndWindows) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto number = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        // Mostly good selections, now and then one outside the list or none at all.
        const auto selection = [&](int items) {
            return static_cast<std::int8_t>(number(0, 9) == 0 ? number(-1, 127)
                                                              : number(0, items - 1));
        };
        pick(app.Form1.ComboBox20, number(0, 2));
        type(app.Form1.Edit25, model::formatInteger(number(0, 4) * 2500));
        pick(app.Form1.ComboBox6, number(0, 3));
        const int count = number(0, 12);
        for (int i = 0; i < count; ++i) {
            season::MatchRecord& r = storeMatch(i);
            r.OwnRank = number(-2, 70);
            r.OpponentRank = number(-2, 70);
            r.OwnSS14 = number(0, 5) == 0 ? 0.0 : number(300, 900) / 10.0;
            r.OpponentSS14 = number(300, 900) / 10.0;
            r.LeagueSS14 = number(400, 700) / 10.0;
            r.OwnSZ17 = number(0, 80);
            r.OpponentSZ17 = number(0, 80);
            r.LastHomeResult = selection(9);
            for (std::int8_t& result : r.LastResults)
                result = selection(3);
            r.PriceIndex = selection(56);
            r.Tournament = selection(28);
            r.OpponentSuccess = selection(64);
            r.StadiumIndex = selection(91);
            r.LastTactic = selection(15);
            r.MarketingIndex = selection(9);
            r.FanClubIndex = selection(9);
            r.OpponentFanClubIndex = selection(9);
            r.Status = selection(4);
            r.RealAttendance = number(0, 3) == 0 ? 0 : number(1000, 130000);
            r.Skip = number(0, 6) == 0 ? 1 : 0;
        }
        useMatchCount(count);
        moveTo(number(1, count + 1));
        if (number(0, 2) == 0)
            type(app.Form1.Edit6, model::formatGeneral(number(75, 125) / 100.0));
        app.Form1.CheckBox2.setChecked(number(0, 1) == 1);
        expectTheReportsNumbers();
    }
}

}  // namespace
}  // namespace zolta::planning
