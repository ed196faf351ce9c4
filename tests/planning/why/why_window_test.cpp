// The factor waterfall's window in the whole program: its values are what restoring each match
// shows in the main window's fields through the real handlers, the shares add up to the
// forecasts' difference, it changes nothing in the main window or the season, and it follows
// the season and the match on screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/factor_table.h"
#include "model/number_text.h"
#include "planning/planning_fixture.h"
#include "planning/why/factor_waterfall.h"
#include "season/season_file_codec.h"

namespace zolta::planning {
namespace {

class CountingObserver : public ui::StateObserver {
public:
    void controlChanged(ui::Control&) override { ++changes; }
    int changes = 0;
};

class WhyWindowTest : public test_support::PlanningFixture {
protected:
    // Seven varied matches, the window on the sixth with a constant of its own.
    void SetUp() override {
        PlanningFixture::SetUp();
        type(app.Form1.Edit25, "27000");
        storeVariedMatches(7);
        app.Season.Matches[1].OpponentName = {'Z', 'e', 'n', 'i', 't'};
        moveTo(6);
    }

    void openWindow() {
        user([this] { app.Form1.ButtonWhy.click(); });
    }
    void compare(int a, int b) {
        pick(app.FormWhy.MatchA, a - 1);
        pick(app.FormWhy.MatchB, b - 1);
    }

    // The factors, forecast and real attendance the main window shows after moving to the
    // match through its own handlers, against one side of the comparison.
    void expectRestoreShows(int match, const FactorWaterfall& w, bool sideA) {
        SCOPED_TRACE("match " + std::to_string(match));
        moveTo(match);
        for (std::size_t i = 0; i < kWaterfallFactorCount; ++i) {
            SCOPED_TRACE(std::string(waterfallFactorName(i)));
            const model::Factor factor = model::kFactors[i].factor;
            const double shown = factor == model::Factor::K9
                                     ? app.forecast.k9Value()
                                     : model::parseDecimal(model::factorField(app.Form1, factor));
            EXPECT_EQ(sideA ? w.factors[i].a : w.factors[i].b, shown);
        }
        EXPECT_EQ(model::formatInteger(sideA ? w.forecastA : w.forecastB), app.Form1.Edit22.text());
        EXPECT_EQ(model::formatInteger(sideA ? w.realA : w.realB), app.Form1.Edit27.text());
    }
};

TEST_F(WhyWindowTest, ValuesAreWhatRestoringEachMatchShows) {
    openWindow();
    // Each pair from the window as the last move left it, A on screen in the second, fourth
    // and last pair.
    for (const auto& [a, b] :
         {std::pair{1, 4}, std::pair{4, 2}, std::pair{7, 3}, std::pair{3, 6}, std::pair{6, 6}}) {
        SCOPED_TRACE(std::to_string(a) + " to " + std::to_string(b));
        compare(a, b);
        ASSERT_TRUE(app.why.waterfall());
        const FactorWaterfall w = *app.why.waterfall();
        EXPECT_NE(w.problem, SplitProblem::FactorNotPositive);
        expectRestoreShows(a, w, true);
        expectRestoreShows(b, w, false);
    }
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(WhyWindowTest, SharesAddUpToTheForecastDifference) {
    openWindow();
    int split = 0;
    for (int a = 1; a <= 7; ++a) {
        for (int b = 1; b <= 7; ++b) {
            SCOPED_TRACE(std::to_string(a) + " to " + std::to_string(b));
            compare(a, b);
            const FactorWaterfall& w = *app.why.waterfall();
            if (w.problem != SplitProblem::None)
                continue;
            ++split;
            double logSum = 0.0;
            for (const WaterfallFactor& f : w.factors)
                logSum += *f.logShare;
            std::int64_t sum = 0;
            for (const WaterfallFactor& f : w.factors) {
                // Each share within one spectator of its exact part of the difference.
                const double exact =
                    a == b ? 0.0 : static_cast<double>(w.difference()) * *f.logShare / logSum;
                EXPECT_LT(std::abs(static_cast<double>(*f.spectators) - exact), 1.0);
                if (!f.changed()) {
                    EXPECT_EQ(f.spectators, 0);
                }
                sum += *f.spectators;
            }
            EXPECT_EQ(sum, w.difference());
        }
    }
    EXPECT_GT(split, 40) << "most pairs split";
}

// K6 is the user's own guess, which no restore writes: typed as 0 it is 0 in both matches.
TEST_F(WhyWindowTest, AFactorAtZeroShowsTheValuesAndWhy) {
    type(app.Form1.Edit6, "0");
    openWindow();
    compare(3, 4);
    const FactorWaterfall& w = *app.why.waterfall();
    ASSERT_EQ(w.problem, SplitProblem::FactorNotPositive);
    EXPECT_EQ(waterfallFactorName(w.problemFactor), "K6");
    EXPECT_TRUE(w.problemInA);
    EXPECT_EQ(app.FormWhy.splitLabel.caption(),
              "Разложить разницу по множителям нельзя: K6 в матче A равен 0, а логарифм есть "
              "только у числа больше 0");
    const auto& rows = app.FormWhy.factorTable.rows();
    EXPECT_EQ(rows[5].cells, (std::vector<std::string>{"K6", "0", "0", "", ""}));
    EXPECT_EQ(rows[3].cells[4], "") << "no spectators for any factor";
    EXPECT_FALSE(rows[3].cells[3].empty()) << "K4 keeps its logarithm";
    EXPECT_EQ(app.FormWhy.unexplainedLabel.caption(),
              "Модель не объясняет: не определить, коэффициент матча A равен 0");
    EXPECT_EQ(app.FormWhy.chart.hotSpots().size(), 2u) << "the two forecasts alone";
}

TEST_F(WhyWindowTest, EqualMatchesGiveNoBars) {
    app.Season.Matches[3] = app.Season.Matches[0];
    openWindow();
    compare(1, 4);
    const FactorWaterfall& w = *app.why.waterfall();
    EXPECT_EQ(w.problem, SplitProblem::None);
    EXPECT_EQ(w.difference(), 0);
    EXPECT_EQ(app.FormWhy.chart.hotSpots().size(), 2u);
    EXPECT_EQ(
        app.FormWhy.splitLabel.caption(),
        "Множители обоих матчей одинаковы: прогноз тот же, " + model::formatInteger(w.forecastA));
}

TEST_F(WhyWindowTest, ChangesNothingInTheMainWindowOrTheSeason) {
    const std::string season = season::encodeSeason(app.Season);
    CountingObserver observer;
    for (ui::Control* control : app.Form1.controls())
        control->setObserver(&observer);
    openWindow();
    compare(2, 7);
    compare(6, 1);
    user([this] { app.FormWhy.factorTable.userSelect(4); });
    EXPECT_EQ(observer.changes, 0);
    EXPECT_EQ(season::encodeSeason(app.Season), season);
    EXPECT_FALSE(app.Form1.Button3.visible()) << "no unsaved change";
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(WhyWindowTest, FollowsTheMatchOnScreenUntilTheUserPicks) {
    openWindow();
    EXPECT_EQ(app.FormWhy.MatchA.items().size(), 7u);
    EXPECT_EQ(app.FormWhy.MatchA.items()[1], "2: Zenit");
    EXPECT_EQ(app.FormWhy.MatchA.items()[0], "1:");
    EXPECT_EQ(app.FormWhy.MatchB.text(), "6:") << "the match on screen";
    EXPECT_EQ(app.FormWhy.MatchA.text(), "5:") << "and the one before";
    moveTo(8);  // the open slot: the last stored match stands for it
    EXPECT_EQ(app.FormWhy.MatchB.index(), 6);
    EXPECT_EQ(app.FormWhy.MatchA.index(), 5);

    compare(2, 3);
    moveTo(1);
    EXPECT_EQ(app.FormWhy.MatchA.index(), 1) << "the user's pick stays";
    EXPECT_EQ(app.FormWhy.MatchB.index(), 2);

    // A shorter season drops the pick: back to the match on screen.
    user([this] {
        useMatchCount(2);
        app.Form1.UpDown1.setPosition(2);
    });
    EXPECT_EQ(app.FormWhy.MatchA.items().size(), 2u);
    EXPECT_EQ(app.FormWhy.MatchA.index(), 0);
    EXPECT_EQ(app.FormWhy.MatchB.index(), 1);

    // Opened afresh, it starts from the match on screen again.
    compare(2, 1);
    app.FormWhy.hide();
    openWindow();
    EXPECT_EQ(app.FormWhy.MatchA.index(), 0);
    EXPECT_EQ(app.FormWhy.MatchB.index(), 1);

    user([this] { useMatchCount(0); });
    EXPECT_TRUE(app.FormWhy.MatchA.items().empty());
    EXPECT_FALSE(app.why.waterfall());
    EXPECT_EQ(app.FormWhy.splitLabel.caption(),
              "Сравнения нет: в сезоне нет матчей, добавьте хотя бы один");
}

TEST_F(WhyWindowTest, AFieldThatDoesNotParseLeavesNoComparisonAndNoSecondBox) {
    openWindow();
    type(app.Form1.Edit6, "abc");
    ASSERT_EQ(platform.errors.size(), 1u) << "the main window's own box alone";
    EXPECT_FALSE(app.why.waterfall());
    EXPECT_TRUE(app.FormWhy.factorTable.rows().empty());
    EXPECT_EQ(app.FormWhy.splitLabel.caption(),
              "Сравнения нет: 'abc' is not a valid floating point value");
    type(app.Form1.Edit6, "1");
    EXPECT_TRUE(app.why.waterfall());
    EXPECT_EQ(app.FormWhy.factorTable.rows().size(), kWaterfallFactorCount + 1);
}

}  // namespace
}  // namespace zolta::planning
