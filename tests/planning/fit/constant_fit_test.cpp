// The plain constant fit against the season report itself: typing the fitted constant into
// Edit25 and pressing "HTML" gives the average the fit promised, and no constant near it gives
// one closer to 1; the search agrees with trying every constant in turn.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "model/number_text.h"
#include "planning/fit/censored_fit.h"
#include "planning/fit/constant_fit.h"
#include "planning/fit/fit_points.h"
#include "planning/fit/season_check.h"
#include "planning/planning_fixture.h"
#include "reports/html_writer.h"
#include "reports/season_report.h"
#include "season/season_file_codec.h"

namespace zolta::planning {
namespace {

using test_support::ProgramWindow;

struct Season {
    const char* name;
    std::function<void(ProgramWindow&)> setUp;
};

const Season kSeasons[] = {
    {"FromZero",
     [](ProgramWindow& w) {
         w.storeVariedMatches(9);
         w.moveTo(10);
     }},
    {"FromAFarConstant",
     [](ProgramWindow& w) {
         w.type(w.app.Form1.Edit25, "60000");
         w.storeVariedMatches(9);
         w.moveTo(3);
     }},
    {"WithoutFullHouses",
     [](ProgramWindow& w) {
         w.type(w.app.Form1.Edit25, "9000");
         w.storeVariedMatches(8);
         for (int i : {1, 4, 6}) {
             season::MatchRecord& r = w.app.Season.Matches[static_cast<std::size_t>(i)];
             r.RealAttendance = model::attendanceCeiling(r.StadiumIndex);
         }
         w.app.Form1.CheckBox2.setChecked(true);
         w.moveTo(9);
     }},
    {"SkippedAndZeroAttendanceOnAParabola",
     [](ProgramWindow& w) {
         w.pick(w.app.Form1.ComboBox20, 1);
         w.type(w.app.Form1.Edit25, "7000");
         w.storeVariedMatches(10);
         w.app.Season.Matches[2].Skip = 1;
         w.app.Season.Matches[5].Skip = 1;
         w.app.Season.Matches[3].RealAttendance = 0;
         w.app.Season.Matches[7].RealAttendance = 0;
         w.moveTo(11);
     }},
    // Match 1 on screen with edits not applied: the report reads it as it stands.
    {"ShownFirstMatchWithEdits",
     [](ProgramWindow& w) {
         w.type(w.app.Form1.Edit25, "8000");
         w.storeVariedMatches(6);
         w.moveTo(1);
         w.type(w.app.Form1.Edit6, "1,15");
         w.type(w.app.Form1.Edit27, "41234");
     }},
    // One counted match: many constants give the same average.
    {"OneMatchOnTheLinearShape",
     [](ProgramWindow& w) {
         w.pick(w.app.Form1.ComboBox20, 0);
         w.type(w.app.Form1.Edit25, "12000");
         w.storeVariedMatches(3);
         w.app.Season.Matches[0].Skip = 1;
         w.app.Season.Matches[2].RealAttendance = 0;
         w.moveTo(4);
     }},
};

std::int64_t distanceFromOne(double average) {
    return std::llabs(std::llround(average * 100000) - 100000);
}

class ConstantFit : public test_support::PlanningFixture {
protected:
    // A fresh program with the season, the constant typed into Edit25, "HTML" pressed.
    std::string reportWith(const Season& season, std::int32_t constant) {
        ProgramWindow w;
        w.start();
        season.setUp(w);
        w.type(w.app.Form1.Edit25, model::formatInteger(constant));
        w.user([&w] { w.app.Form1.Button4.click(); });
        EXPECT_TRUE(w.platform.errors.empty());
        return readBytes(folder() / "match.htm");
    }

    static std::string footer(double average, int count, bool withoutFullHouses) {
        reports::HtmlWriter out;
        reports::appendFooter(out, average, count, withoutFullHouses);
        return out.bytes();
    }
};

TEST_F(ConstantFit, TheReportAgreesAndNoNeighbourIsCloserToOne) {
    for (const Season& season : kSeasons) {
        SCOPED_TRACE(season.name);
        ProgramWindow original;
        original.start();
        season.setUp(original);
        ASSERT_TRUE(original.platform.errors.empty());
        const bool withoutFullHouses = original.app.Form1.CheckBox2.checked();
        const FitInputs inputs = original.fitInputs();
        const PlainFit fit = fitPlainConstant(inputs);
        ASSERT_GT(fit.count, 0);
        EXPECT_NE(fit.constant, fit.presentConstant);

        original.user([&original] { original.app.Form1.Button4.click(); });
        EXPECT_TRUE(readBytes(folder() / "match.htm")
                        .ends_with(footer(fit.presentAverage, fit.count, withoutFullHouses)));

        for (int offset = -2; offset <= 2; ++offset) {
            const std::int32_t constant = fit.constant + offset;
            SCOPED_TRACE(constant);
            const double average = reportAverageAt(inputs, constant);
            EXPECT_TRUE(reportWith(season, constant)
                            .ends_with(footer(average, fit.count, withoutFullHouses)));
            EXPECT_LE(distanceFromOne(fit.average), distanceFromOne(average));
        }
        EXPECT_EQ(fit.average, reportAverageAt(inputs, fit.constant));
    }
}

// Once applied, the fitted constant is the present one and the fit keeps it.
TEST_F(ConstantFit, FittingAgainAfterApplyingKeepsTheConstant) {
    for (const Season& season : kSeasons) {
        SCOPED_TRACE(season.name);
        ProgramWindow w;
        w.start();
        season.setUp(w);
        const PlainFit fit = fitPlainConstant(w.fitInputs());
        w.type(w.app.Form1.Edit25, model::formatInteger(fit.constant));
        const PlainFit again = fitPlainConstant(w.fitInputs());
        EXPECT_EQ(again.presentConstant, fit.constant);
        EXPECT_EQ(again.presentAverage, fit.average);
        EXPECT_EQ(again.constant, fit.constant);
    }
}

// Every constant from 0 to twice the fitted one, each judged as the report writes its average:
// the closest to 1, then the nearest the present constant, then the smaller.
TEST_F(ConstantFit, SearchFindsWhatTryingEveryConstantFinds) {
    const char* const presents[] = {"0", "9000", "12790", "14000", "90000"};
    for (const Season& season : kSeasons) {
        for (const char* present : presents) {
            SCOPED_TRACE(std::string(season.name) + " from " + present);
            ProgramWindow w;
            w.start();
            season.setUp(w);
            w.type(w.app.Form1.Edit25, present);
            const FitInputs inputs = w.fitInputs();
            const PlainFit fit = fitPlainConstant(inputs);
            std::int32_t best = 0;
            std::int64_t bestDistance = distanceFromOne(reportAverageAt(inputs, 0));
            for (std::int32_t c = 1; c <= 2 * fit.constant + 100; ++c) {
                const std::int64_t d = distanceFromOne(reportAverageAt(inputs, c));
                const auto away = [&inputs](std::int32_t k) {
                    return std::llabs(std::int64_t{k} - inputs.presentConstant);
                };
                if (d < bestDistance || (d == bestDistance && away(c) < away(best))) {
                    best = c;
                    bestDistance = d;
                }
            }
            EXPECT_EQ(fit.constant, best);
        }
    }
}

// A shape list without a shape keeps the typed constant nowhere: each restore takes the
// season's own shape's constant again, and only the match on screen takes the typed one.
TEST_F(ConstantFit, WithoutAShapeOnlyTheShownMatchTakesTheTypedConstant) {
    const Season season{"NoShape", [](ProgramWindow& w) {
                            w.type(w.app.Form1.Edit25, "9000");
                            w.storeVariedMatches(5);
                            w.moveTo(1);
                            w.app.Form1.ComboBox20.setIndex(-1);
                        }};
    ProgramWindow w;
    w.start();
    season.setUp(w);
    const FitInputs inputs = w.fitInputs();
    const double first = reportAverageAt(inputs, 5000);
    for (const std::int32_t constant : {0, 5000, 15000, 30000}) {
        SCOPED_TRACE(constant);
        const double average = reportAverageAt(inputs, constant);
        EXPECT_TRUE(reportWith(season, constant).ends_with(footer(average, inputs.counted, false)));
        if (constant > 5000) {
            EXPECT_LT(average, first);
        }
    }
}

// Where every constant gives the same average, the present one stays.
TEST_F(ConstantFit, AFlatAverageKeepsThePresentConstant) {
    type(app.Form1.Edit25, "9500");
    storeVariedMatches(3);
    for (season::MatchRecord& r : app.Season.Matches)
        r.RealAttendance = 0;
    moveTo(4);
    EXPECT_EQ(fitPlainConstant(fitInputs()), (PlainFit{9500, 0.0, 9500, 0.0, 0}));

    // The one counted match has a factor of 0, so its coefficient stays 0.
    app.Season.Matches[0].RealAttendance = 40000;
    moveTo(1);
    type(app.Form1.Edit7, "0");
    EXPECT_EQ(fitPlainConstant(fitInputs()), (PlainFit{9500, 0.0, 9500, 0.0, 1}));
}

// The points at a constant are the forecasts the window shows for each counted match after
// typing it, the real attendance beside them.
TEST_F(ConstantFit, PointsAreTheForecastsTheWindowShowsAtTheConstant) {
    type(app.Form1.Edit25, "9000");
    storeVariedMatches(6);
    app.Season.Matches[1].Skip = 1;
    app.Season.Matches[2].RealAttendance = 0;
    season::MatchRecord& full = app.Season.Matches[4];
    full.RealAttendance = model::attendanceCeiling(full.StadiumIndex);
    moveTo(7);
    const FitInputs inputs = fitInputs();
    const std::vector<FitPoint> points = fitPoints(inputs, 10500);

    type(app.Form1.Edit25, "10500");
    std::vector<FitPoint> shown;
    for (int match : {1, 4, 5, 6}) {
        moveTo(match);
        shown.push_back({match, model::parseInteger(app.Form1.Edit22.text()),
                         model::parseInteger(app.Form1.Edit27.text()), match == 5});
    }
    EXPECT_EQ(points, shown);
}

class CountingObserver : public ui::StateObserver {
public:
    void controlChanged(ui::Control&) override { ++changes; }
    int changes = 0;
};

// The fits, the points and the check read the window and the season; until the user applies a
// constant, no control and no record changes.
TEST_F(ConstantFit, ReadingTheFitsChangesNothing) {
    kSeasons[4].setUp(*this);
    CountingObserver observer;
    for (ui::Control* control : app.Form1.controls())
        control->setObserver(&observer);
    const std::string season = season::encodeSeason(app.Season);
    const double k9 = app.forecast.k9Value();

    const FitInputs inputs = fitInputs();
    const PlainFit plain = fitPlainConstant(inputs);
    const CensoredFit censored = fitCensoredConstant(inputs);
    EXPECT_FALSE(fitPoints(inputs, plain.constant).empty());
    EXPECT_FALSE(fitPoints(inputs, censored.constant).empty());
    checkSeason(inputs, app.Season, false);

    EXPECT_EQ(observer.changes, 0);
    EXPECT_EQ(season::encodeSeason(app.Season), season);
    EXPECT_EQ(app.forecast.k9Value(), k9);
}

}  // namespace
}  // namespace zolta::planning
