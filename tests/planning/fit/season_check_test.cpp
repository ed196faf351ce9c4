// The season check on a hand-made season with one of each problem, in both languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_text.h"
#include "planning/fit/season_check.h"
#include "planning/planning_fixture.h"

namespace zolta::planning {
namespace {

// Both tests start from the same ten records. Each then adds or removes single defects, so an
// unexpected line in the result points to one rule of the check.
class SeasonCheckTest : public test_support::PlanningFixture {
protected:
    // Ten matches alike but for the stars of the host, which leave every forecast as it is, so
    // that the real attendance alone sets each match coefficient.
    void storeTenMatches() {
        const std::int32_t reals[] = {50000, 47000, 0,     60500, 52000,
                                      49000, 15000, 55000, 45000, 51000};
        for (int i = 0; i < 10; ++i) {
            season::MatchRecord& r = storeMatch(i);
            // Stars from 40 to 49 keep the ten records distinct; otherwise equal matches would be
            // reported as duplicates of each other.
            r.OwnSZ17 = 40 + i;
            r.RealAttendance = reals[i];
            // The tenth match gets no name here, and its expected text has no brackets after the
            // number.
            if (i < 9)
                season::setNameText(r.OpponentName, "Соперник " + std::to_string(i + 1));
        }
        // Match 10 takes the 45 stars of match 6. Their real attendances still differ, 51000
        // against 49000, so a duplicate is expected despite that.
        app.Season.Matches[9].OwnSZ17 = app.Season.Matches[5].OwnSZ17;
        useMatchCount(10);
    }
};

TEST_F(SeasonCheckTest, OneOfEachProblem) {
    type(app.Form1.Edit25, "30000");
    storeTenMatches();
    moveTo(1);
    // Typed into the match on screen and not stored: the zero forecast of match 1 comes from the
    // window, so this must follow moveTo(1).
    type(app.Form1.Edit7, "0");

    struct Line {
        int match;
        const char* code;
        const char* russian;
        const char* latin;
    };
    // In order of match number. The 12,3 of match 7 can be worked out from attendances, as equal
    // forecasts cancel: matches 2, 5, 6, 8, 9 and 10 average 49833 with a mean absolute deviation
    // of 2833, and 15000 lies 34833 below, 12.3 times that.
    const Line expected[] = {
        {1, "zero-forecast",
         "Матч 1 (Соперник 1): прогноз 0 при константе 30000, множитель K7 равен 0",
         "Match 1 (Соперник 1): prognoz 0 pri konstante 30000, mnozhitel' K7 raven 0"},
        {3, "zero-real", "Матч 3 (Соперник 3): реальная посещаемость 0, матч не учитывается",
         "Match 3 (Соперник 3): real'naia poseschaemost' 0, match ne uchityvaetsia"},
        {4, "real-range", "Матч 4 (Соперник 4): реальная посещаемость 60500 выше предела 60000",
         "Match 4 (Соперник 4): real'naia poseschaemost' 60500 vyshe predela 60000"},
        {7, "outlier",
         "Матч 7 (Соперник 7): коэффициент 0,298 выпадает из ряда, на 12,3 разброса от среднего "
         "остальных",
         "Match 7 (Соперник 7): koefficient 0,298 vypadaet iz riada, na 12,3 razbrosa ot srednego "
         "ostal'nyh"},
        {10, "duplicate", "Матч 10: те же данные, что у матча 6",
         "Match 10: te zhe dannye, chto u matcha 6"},
    };
    const FitInputs inputs = fitInputs();
    for (const bool latin : {false, true}) {
        SCOPED_TRACE(latin);
        const std::vector<SeasonProblem> problems = checkSeason(inputs, app.Season, latin);
        // Stops the test before a surplus problem could index past the end of expected.
        ASSERT_EQ(problems.size(), std::size(expected));
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].match, expected[i].match);
            EXPECT_EQ(problemCodeName(problems[i].code), expected[i].code);
            EXPECT_EQ(problems[i].text, latin ? expected[i].latin : expected[i].russian);
        }
    }
}

TEST_F(SeasonCheckTest, FewMatchesHaveNoOutlierAndSkippedOnesNoProblem) {
    type(app.Form1.Edit25, "9000");
    storeTenMatches();
    // Seven counted matches: too few to call one far from the others.
    app.Season.Matches[1].Skip = 1;
    // Match 3 still has a real attendance of 0, but being skipped it must give no zero-real line.
    app.Season.Matches[2].Skip = 1;
    // Replaces the 60500 that was above the limit, so match 4 gives the one line expected.
    app.Season.Matches[3].RealAttendance = 0;
    // No other match has 30 stars, which ends the likeness to match 6.
    app.Season.Matches[9].OwnSZ17 = 30;
    moveTo(11);
    const std::vector<SeasonProblem> problems = checkSeason(fitInputs(), app.Season, false);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].match, 4);
    EXPECT_EQ(problems[0].code, SeasonProblemCode::ZeroReal);
}

}  // namespace
}  // namespace zolta::planning
