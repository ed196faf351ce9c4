// The stadium what-if against the main window itself: at a match's own size its figures are what
// restoring the match shows, at another size what choosing that size in ComboBox8 shows, and
// looking at any size changes nothing in the season or the main window. The window opens at the
// main window's stadium and follows every change within the event that made it.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/forecast.h"
#include "model/number_text.h"
#include "planning/planning_fixture.h"
#include "planning/stadium/stadium_chart.h"
#include "season/season_file_codec.h"
#include "zolta-script/control_properties.h"

namespace zolta::planning {
namespace {

class StadiumWhatIfTest : public test_support::PlanningFixture {
protected:
    // A season of `count` matches with random settings the restore takes as they are, played
    // at stadiums from 40.000 to 60.000, and the window on the open slot.
    void storeRandomSeason(unsigned seed, int count) {
        std::mt19937 random(seed);
        const auto number = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        storeVariedMatches(count);
        for (int i = 0; i < count; ++i) {
            season::MatchRecord& r = app.Season.Matches[static_cast<std::size_t>(i)];
            r.PriceIndex = static_cast<std::int8_t>(number(0, 55));
            r.StadiumIndex = static_cast<std::int8_t>(number(40, 60));
            r.OwnSS14 = number(300, 900) / 10.0;
            r.OpponentSS14 = number(300, 900) / 10.0;
            // Now and then no real attendance or a full house, which the report may leave out.
            const int ceiling = model::attendanceCeiling(r.StadiumIndex);
            const int kind = number(0, 7);
            r.RealAttendance = kind == 0 ? 0 : kind == 1 ? ceiling : number(10000, ceiling - 1);
        }
        moveTo(count + 1);
    }

    StadiumInputs stadiumInputs() {
        return collectStadiumInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                    app.priceCurve.coefficients());
    }

    // Restores the match through the spinner, by way of the open slot, so that it is restored
    // afresh even when it is the match on screen.
    void restore(int match) {
        moveTo(app.Season.MatchCount + 1);
        moveTo(match);
    }

    void openWindow() {
        user([this] { app.Form1.ButtonStadium.click(); });
    }

    // Every property of every control of the main window, and the season's bytes.
    std::string mainWindowAndSeason() {
        std::string state;
        for (const ui::Control* control : app.Form1.controls())
            for (const tools::Property& property : tools::propertiesOf(*control))
                for (const std::string& line : property.lines)
                    state += control->name() + "." + property.name + "=" + line + "\n";
        return state + "season=" + season::encodeSeason(app.Season);
    }
};

TEST_F(StadiumWhatIfTest, AtItsOwnSizeEachMatchShowsWhatRestoringItShows) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        type(app.Form1.Edit25, model::formatInteger(20000 + 5000 * static_cast<int>(seed % 3)));
        app.Form1.CheckBox2.setChecked(seed % 2 == 0);
        storeRandomSeason(seed, 9);
        std::vector<int> counted;
        for (const WalkedMatch& match : walk())
            if (match.counted)
                counted.push_back(match.number);

        const StadiumInputs inputs = stadiumInputs();
        const StadiumWhatIf whatIf = stadiumWhatIf(inputs, 0);
        ASSERT_EQ(whatIf.rows.size(), counted.size());
        std::int64_t income = 0;
        int fullHouses = 0;
        for (std::size_t i = 0; i < whatIf.rows.size(); ++i) {
            const StadiumRow& row = whatIf.rows[i];
            SCOPED_TRACE(row.match);
            EXPECT_EQ(row.match, counted[i]);
            restore(row.match);
            EXPECT_EQ(row.ownStadium, app.Form1.ComboBox8.index());
            EXPECT_EQ(model::formatInteger(row.own.forecast), app.Form1.Edit22.text());
            EXPECT_EQ(model::formatInteger(row.own.income), app.Form1.Edit21.text());
            EXPECT_EQ(row.own.fullHouse,
                      row.own.forecast >= model::attendanceCeiling(row.ownStadium));
            income += row.own.income;
            fullHouses += row.own.fullHouse ? 1 : 0;
            // The same size chosen again writes the same K8: nothing moves.
            EXPECT_EQ(forecastAtStadium(inputs.matches[i], row.ownStadium), row.own);
        }
        EXPECT_EQ(whatIf.totals.incomeOwn, income);
        EXPECT_EQ(whatIf.totals.fullHousesOwn, fullHouses);
    }
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(StadiumWhatIfTest, AtAnotherSizeEachMatchShowsWhatChoosingThatSizeShows) {
    for (unsigned seed = 11; seed <= 14; ++seed) {
        SCOPED_TRACE(seed);
        type(app.Form1.Edit25, "30000");
        storeRandomSeason(seed, 6);
        // 100.000, 63.000 and 10.000 seats: from no full house to a full house in every match.
        const int sizes[] = {0, 37, 90};
        std::vector<StadiumWhatIf> whatIfs;
        for (const int size : sizes)
            whatIfs.push_back(stadiumWhatIf(stadiumInputs(), size));

        for (const StadiumWhatIf& whatIf : whatIfs) {
            SCOPED_TRACE(whatIf.stadiumIndex);
            std::int64_t income = 0;
            int fullHouses = 0;
            for (const StadiumRow& row : whatIf.rows) {
                SCOPED_TRACE(row.match);
                restore(row.match);
                pick(app.Form1.ComboBox8, whatIf.stadiumIndex);
                const std::int32_t ceiling = model::attendanceCeiling(whatIf.stadiumIndex);
                EXPECT_EQ(model::formatInteger(row.chosen.forecast), app.Form1.Edit22.text());
                EXPECT_EQ(model::formatInteger(row.chosen.income), app.Form1.Edit21.text());
                EXPECT_EQ(row.chosen.expected, std::min(row.chosen.forecast, ceiling));
                EXPECT_EQ(row.chosen.fullHouse, row.chosen.forecast >= ceiling);
                income += row.chosen.income;
                fullHouses += row.chosen.fullHouse ? 1 : 0;
            }
            EXPECT_EQ(whatIf.totals.incomeChosen, income);
            EXPECT_EQ(whatIf.totals.fullHousesChosen, fullHouses);
            // The chart's point at the chosen size is the table's total.
            const StadiumPoint& point = whatIf.curve[static_cast<std::size_t>(whatIf.stadiumIndex)];
            EXPECT_EQ(point.income, income);
            EXPECT_EQ(point.fullHouses, fullHouses);
        }
        EXPECT_LT(whatIfs.front().totals.fullHousesChosen, whatIfs.back().totals.fullHousesChosen)
            << "the seasons reach the ceiling only at some sizes";
    }
    EXPECT_TRUE(platform.errors.empty());
}

// With match 1 on screen the report reads it off the window as it stands, edits not applied
// included, and so does the what-if.
TEST_F(StadiumWhatIfTest, ReadsTheShownFirstMatchAsItStands) {
    type(app.Form1.Edit25, "30000");
    storeRandomSeason(51, 5);
    app.Season.Matches[0].RealAttendance = 30000;
    moveTo(1);
    pick(app.Form1.ComboBox4, 7);
    pick(app.Form1.ComboBox8, 55);
    const StadiumWhatIf whatIf = stadiumWhatIf(stadiumInputs(), 80);
    ASSERT_FALSE(whatIf.rows.empty());
    const StadiumRow& first = whatIf.rows.front();
    ASSERT_EQ(first.match, 1);
    EXPECT_EQ(first.ownStadium, 55);
    EXPECT_EQ(model::formatInteger(first.own.forecast), app.Form1.Edit22.text());
    EXPECT_EQ(model::formatInteger(first.own.income), app.Form1.Edit21.text());
    pick(app.Form1.ComboBox8, 80);
    EXPECT_EQ(model::formatInteger(first.chosen.forecast), app.Form1.Edit22.text());
    EXPECT_EQ(model::formatInteger(first.chosen.income), app.Form1.Edit21.text());
    EXPECT_TRUE(platform.errors.empty());
}

// The main window would overwrite the real attendance with a full house on choosing a stadium;
// the what-if writes nothing at all.
TEST_F(StadiumWhatIfTest, ChangesNothingInTheSeasonOrTheMainWindow) {
    type(app.Form1.Edit25, "30000");
    storeRandomSeason(21, 7);
    moveTo(3);
    type(app.Form1.Edit27, "41234");  // an edit not applied, which the first match keeps too
    const std::string before = mainWindowAndSeason();
    const bool unsaved = app.Form1.Button3.visible();

    openWindow();
    for (const int size : {90, 0, 45, 12})
        pick(app.FormStadium.Size, size);
    ASSERT_TRUE(app.stadium.whatIf());
    EXPECT_EQ(app.stadium.whatIf()->stadiumIndex, 12);
    user([this] { app.FormStadium.hide(); });

    EXPECT_EQ(mainWindowAndSeason(), before);
    EXPECT_EQ(app.Form1.Button3.visible(), unsaved) << "no unsaved change appears";
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(StadiumWhatIfTest, OpensAtThePresentStadiumAndFollowsTheMainWindow) {
    type(app.Form1.Edit25, "30000");
    storeRandomSeason(31, 5);
    app.Season.Matches[0].RealAttendance = 30000;  // counted, so its edits on screen count too
    pick(app.Form1.ComboBox8, 30);
    openWindow();
    EXPECT_TRUE(app.FormStadium.visible());
    EXPECT_EQ(app.FormStadium.Size.index(), 30);
    pick(app.FormStadium.Size, 70);

    std::string shownAtEventEnd;
    app.setAfterEvent([&] { shownAtEventEnd = app.FormStadium.totalLabel.caption(); });
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Constant", [this] { type(app.Form1.Edit25, "24000"); }},
        {"Match", [this] { moveTo(1); }},
        {"Price", [this] { pick(app.Form1.ComboBox4, 10); }},
        {"Stadium", [this] { pick(app.Form1.ComboBox8, 10); }},
        {"WithoutFullHouses", [this] { user([this] { app.Form1.CheckBox2.setChecked(true); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<StadiumWhatIf> previous = app.stadium.whatIf();
        c.change();
        ASSERT_TRUE(app.stadium.whatIf());
        EXPECT_NE(app.stadium.whatIf(), previous);
        EXPECT_EQ(app.stadium.whatIf(), stadiumWhatIf(stadiumInputs(), 70));
        EXPECT_EQ(shownAtEventEnd, app.FormStadium.totalLabel.caption());
        EXPECT_EQ(app.FormStadium.matchTable.rows().size(), app.stadium.whatIf()->rows.size());
    }
    EXPECT_EQ(app.FormStadium.Size.index(), 70) << "the choice stays while the window is open";

    user([this] { app.FormStadium.hide(); });
    openWindow();
    EXPECT_EQ(app.FormStadium.Size.index(), 10) << "opening again starts at the present stadium";
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(StadiumWhatIfTest, SaysWhyThereIsNoTable) {
    openWindow();
    EXPECT_EQ(app.FormStadium.totalLabel.caption(),
              "В сезоне нет матчей, которые учитывает отчет сезона.");
    ASSERT_TRUE(app.stadium.whatIf());
    EXPECT_TRUE(app.FormStadium.matchTable.rows().empty());
    EXPECT_TRUE(app.FormStadium.chart.hotSpots().empty());

    storeRandomSeason(41, 4);
    type(app.Form1.Edit6, "abc");
    ASSERT_EQ(platform.errors.size(), 1u) << "the main window's own box alone";
    EXPECT_FALSE(app.stadium.whatIf());
    EXPECT_TRUE(app.FormStadium.matchTable.rows().empty());
    EXPECT_EQ(app.FormStadium.totalLabel.caption(),
              "Таблицы нет: 'abc' is not a valid floating point value");

    type(app.Form1.Edit6, "1");
    ASSERT_TRUE(app.stadium.whatIf());
    EXPECT_FALSE(app.FormStadium.matchTable.rows().empty());

    // A stadium typed into the main window that is not in its list leaves none to start at.
    user([this] { app.FormStadium.hide(); });
    user([this] { app.Form1.ComboBox8.userType("12345"); });
    openWindow();
    EXPECT_EQ(app.FormStadium.Size.index(), -1);
    EXPECT_FALSE(app.stadium.whatIf());
    EXPECT_EQ(app.FormStadium.totalLabel.caption(), "Выберите размер стадиона.");
    pick(app.FormStadium.Size, 20);
    EXPECT_TRUE(app.stadium.whatIf());
}

// What the window shows of a small season, worked out by hand: one match at 50.000 seats, its
// product 40000 x 1 (all factors 1 but K8 = 1 and K9), at 40$.
TEST_F(StadiumWhatIfTest, TableTotalsAndChartOfOneMatch) {
    StadiumMatch match;
    match.number = 1;
    match.opponent = "Динамо";
    match.factors.fill(1.0);
    match.k9 = 40000.0;
    match.priceIndex = 20;
    match.stadiumIndex = 50;
    const StadiumInputs inputs{{match}, 50, false};

    // 30.000 seats: K8 = 1,1, so 44000 spectators, under the ceiling of 36000 only 36000 paid.
    const StadiumWhatIf whatIf = stadiumWhatIf(inputs, 70);
    ASSERT_EQ(whatIf.rows.size(), 1u);
    const StadiumRow& row = whatIf.rows[0];
    EXPECT_EQ(row.own, (StadiumForecast{40000, 40000, 1600000, false}));
    EXPECT_EQ(row.chosen, (StadiumForecast{44000, 36000, 1440000, true}));
    EXPECT_EQ(whatIf.totals, (StadiumTotals{1600000, 1440000, 0, 1}));
    ASSERT_EQ(whatIf.curve.size(), 91u);
    EXPECT_EQ(whatIf.curve[0], (StadiumPoint{0, 1200000, 0}));  // 100.000: K8 = 0,75

    ui::RecordingCanvas canvas;
    const std::vector<ui::HotSpot> spots = drawStadiumChart(canvas, 700, 240, whatIf, false);
    ASSERT_EQ(spots.size(), 91u);
    EXPECT_EQ(spots[70].hint, "Стадион: 30.000 мест\nДоход сезона: 1440000\nАншлагов: 1 из 1");
    // The sizes run from 10.000 at the left, and their columns tile the plot.
    for (std::size_t i = 1; i < spots.size(); ++i)
        EXPECT_EQ(spots[i].x2, spots[i - 1].x1) << i;
    EXPECT_EQ(stadiumPointHint(StadiumPoint{3, std::nullopt, 0}, 1, true),
              "Stadion: 97.000 mest\nDohod sezona: prognoz vne diapazona");
}

}  // namespace
}  // namespace zolta::planning
