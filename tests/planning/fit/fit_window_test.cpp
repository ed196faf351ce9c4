// The constant fit's window in the whole program: it follows every change of the main window
// within the event that made it and changes nothing there until Apply; Apply leaves the program
// as typing the constant into Edit25 does; a point of the chart and a line of the check move the
// main window to their match; a field that does not parse leaves no fit and no second box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/forecast.h"
#include "model/number_text.h"
#include "planning/fit/constant_fit.h"
#include "planning/planning_fixture.h"
#include "season/season_file_codec.h"

namespace zolta::planning {
namespace {

using test_support::ProgramWindow;

// Nine varied matches, two of them sold out and one without real attendance, the window after
// the last with a constant far from the fitted ones.
void setUpSeason(ProgramWindow& w) {
    w.type(w.app.Form1.Edit25, "20000");
    w.storeVariedMatches(9);
    for (const int i : {2, 6}) {
        season::MatchRecord& r = w.app.Season.Matches[static_cast<std::size_t>(i)];
        r.RealAttendance = model::attendanceCeiling(r.StadiumIndex);
    }
    w.app.Season.Matches[4].RealAttendance = 0;
    w.moveTo(10);
}

void openFit(ProgramWindow& w) {
    w.user([&w] { w.app.Form1.ButtonFit.click(); });
}

// What a person sees of the main window and what the season holds, for comparing two runs.
std::vector<std::string> stateOf(ProgramWindow& w) {
    std::vector<std::string> state;
    for (ui::Control* control : w.app.Form1.controls()) {
        if (auto* edit = dynamic_cast<ui::EditField*>(control))
            state.push_back(edit->name() + "=" + edit->text() + "|" + edit->textBeforeEdit());
        else if (auto* list = dynamic_cast<ui::ListBox*>(control))
            state.push_back(list->name() + "=" + model::formatInteger(list->index()));
        else if (auto* label = dynamic_cast<ui::Label*>(control))
            state.push_back(label->name() + "=" + label->caption());
    }
    state.push_back(season::encodeSeason(w.app.Season));
    state.push_back(model::formatGeneral(w.app.forecast.k9Value()));
    state.push_back(w.app.seasonFile.hasUnsavedChanges() ? "unsaved" : "saved");
    return state;
}

class CountingObserver : public ui::StateObserver {
public:
    void controlChanged(ui::Control&) override { ++changes; }
    int changes = 0;
};

class FitWindowTest : public test_support::PlanningFixture {
protected:
    void SetUp() override {
        PlanningFixture::SetUp();
        setUpSeason(*this);
    }
    const FitResults& results() {
        EXPECT_TRUE(app.fit.results());
        return *app.fit.results();
    }
};

TEST_F(FitWindowTest, ApplyLeavesTheProgramAsTypingTheConstantDoes) {
    struct Case {
        const char* name;
        ui::Button ui::TFormFit::*button;
    };
    for (const Case& c : {Case{"Plain", &ui::TFormFit::ApplyPlain},
                          Case{"Censored", &ui::TFormFit::ApplyCensored}}) {
        SCOPED_TRACE(c.name);
        ProgramWindow applied;
        applied.start();
        setUpSeason(applied);
        openFit(applied);
        ASSERT_TRUE(applied.app.fit.results());
        const FitResults fits = *applied.app.fit.results();
        ASSERT_FALSE(fits.censored.failure);
        const std::int32_t constant =
            c.button == &ui::TFormFit::ApplyPlain ? fits.plain.constant : fits.censored.constant;
        ASSERT_NE(constant, 20000);
        ui::Button& button = applied.app.FormFit.*c.button;
        EXPECT_EQ(button.caption(), "Применить " + model::formatInteger(constant));
        applied.user([&button] { button.click(); });

        ProgramWindow typed;
        typed.start();
        setUpSeason(typed);
        typed.type(typed.app.Form1.Edit25, model::formatInteger(constant));

        EXPECT_EQ(stateOf(applied), stateOf(typed));
        EXPECT_TRUE(applied.app.seasonFile.hasUnsavedChanges());
        EXPECT_EQ(applied.app.Season.CorrectionConstants[2], constant);
        // The window follows at once: the constant is the present one, so Apply has no more to do.
        EXPECT_EQ(applied.app.fit.results()->plain.presentConstant, constant);
        EXPECT_FALSE(button.enabled());
        EXPECT_TRUE(applied.platform.errors.empty());
    }
}

TEST_F(FitWindowTest, NothingChangesBeforeApply) {
    CountingObserver observer;
    for (ui::Control* control : app.Form1.controls())
        control->setObserver(&observer);
    const std::vector<std::string> before = stateOf(*this);

    openFit(*this);
    for (const int choice : {0, 2, 1})
        user([this, choice] { app.FormFit.chartConstant.userPick(choice); });
    // A click beside every point chooses no match.
    user([this] { app.FormFit.chart.userClick(1, 1); });

    EXPECT_EQ(observer.changes, 0);
    EXPECT_EQ(stateOf(*this), before);
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(FitWindowTest, FollowsTheMainWindowWithinTheEvent) {
    openFit(*this);
    std::string plainAtEventEnd;
    app.setAfterEvent([&] { plainAtEventEnd = app.FormFit.plainLine.caption(); });
    type(app.Form1.Edit25, "25000");
    EXPECT_EQ(plainAtEventEnd.rfind("Простой подбор: сейчас 25000, ", 0), 0u) << plainAtEventEnd;
    EXPECT_EQ(results().plain, fitPlainConstant(fitInputs()));

    // The chart at each of the three constants.
    const struct {
        int choice;
        std::int32_t constant;
    } choices[] = {{0, 25000}, {1, results().plain.constant}, {2, results().censored.constant}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice);
        user([this, &c] { app.FormFit.chartConstant.userPick(c.choice); });
        EXPECT_EQ(results().chartConstant, c.constant);
        EXPECT_EQ(results().points, fitPoints(fitInputs(), c.constant));
        EXPECT_EQ(app.FormFit.chart.hotSpots().size(), results().points.size());
    }
}

TEST_F(FitWindowTest, APointAndACheckLineMoveToTheirMatch) {
    // A stored twin of match 2 gives the check a line for match 9.
    app.Season.Matches[8] = app.Season.Matches[1];
    moveTo(10);
    openFit(*this);
    const ui::HotSpot spot = app.FormFit.chart.hotSpots().at(2);
    user([this, &spot] { app.FormFit.chart.userClick(spot.x1 + 1, spot.y2 - 1); });
    EXPECT_EQ(app.Form1.UpDown1.position(), results().points[2].match);
    EXPECT_EQ(app.Form1.Edit26.text(), model::formatInteger(results().points[2].match));

    const std::vector<SeasonProblem>& problems = results().problems;
    ASSERT_GE(problems.size(), 2u);
    const int last = static_cast<int>(problems.size()) - 1;
    EXPECT_EQ(problems[static_cast<std::size_t>(last)].match, 9);
    user([this, last] { app.FormFit.checkList.userSelect(last); });
    EXPECT_EQ(app.Form1.UpDown1.position(), 9);
    EXPECT_EQ(app.FormFit.checkList.selectedRow(), last);
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(FitWindowTest, AFieldThatDoesNotParseLeavesNoFitAndNoSecondBox) {
    openFit(*this);
    type(app.Form1.Edit6, "abc");
    ASSERT_EQ(platform.errors.size(), 1u) << "the main window's own box alone";
    EXPECT_FALSE(app.fit.results());
    EXPECT_EQ(app.FormFit.plainLine.caption(),
              "Подбора нет: 'abc' is not a valid floating point value");
    EXPECT_FALSE(app.FormFit.ApplyPlain.enabled());
    EXPECT_FALSE(app.FormFit.ApplyCensored.enabled());
    EXPECT_TRUE(app.FormFit.checkList.rows().empty());
    EXPECT_TRUE(app.FormFit.chart.hotSpots().empty());

    type(app.Form1.Edit6, "1");
    EXPECT_TRUE(app.fit.results());
    EXPECT_TRUE(app.FormFit.ApplyPlain.enabled());
}

}  // namespace
}  // namespace zolta::planning
