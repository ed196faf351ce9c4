// "HTML" walks the season by moving the current match, and then puts the window back as the press
// found it: every property of every control of the main and the planning windows, the inputs
// typed and not applied included, whether the report ends or a refusal stops it half-way.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "app/application.h"
#include "model/number_text.h"
#include "support/file_bytes.h"
#include "support/queued_platform.h"
#include "support/sample_match.h"
#include "support/working_folder.h"
#include "ui/controls.h"
#include "walk_fixture.h"

namespace zolta::reports {
namespace {

using namespace walk_fixture;

// The state without what a report press is meant to change: the report window, the chart
// points, the boxes shown and the extended report's check box.
std::string withoutReportOutputs(const std::string& state) {
    std::istringstream lines(state);
    std::string kept;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("Form2.") || line.starts_with("point=") ||
            line.starts_with("error=") || line.starts_with("Form1.CheckBox1.checked="))
            continue;
        kept += line + "\n";
    }
    return kept;
}

class ReportPutBack : public test_support::WorkingFolderTest {
protected:
    // With the text each field of the main window puts back when it refuses an edit.
    std::string state() { return withoutReportOutputs(everything()); }
    // The report's outputs included.
    std::string everything() {
        std::string text = windowState(app, platform);
        for (const ui::Control* control : app.Form1.controls())
            if (const auto* edit = dynamic_cast<const ui::EditField*>(control))
                text += edit->name() + ".beforeedit=" + edit->textBeforeEdit() + "\n";
        return text;
    }
    void user(const std::function<void()>& action) { app.perform(action); }
    void pressHtml(bool extended) {
        app.Form1.CheckBox1.setChecked(extended);
        user([this] { app.Form1.Button4.click(); });
    }
    void openPlanningWindows() {
        user([this] { app.Form1.ButtonPlan.click(); });
        user([this] { app.Form1.ButtonFit.click(); });
        user([this] { app.Form1.ButtonWhy.click(); });
        user([this] { app.Form1.ButtonStadium.click(); });
    }

    test_support::QueuedPlatform platform;
    app::Application app{platform};
};

// Four matches at other prices, stadiums and attendances than the inputs typed below.
season::SeasonData fourMatches() {
    season::SeasonData s;
    season::setNameText(s.TeamName, "Динамо");
    s.ShapeAnchors = season::kDefaultShapeAnchors;
    s.CorrectionConstants = {10000, 10000, 10000};
    s.MatchCount = 4;
    const int prices[] = {30, 20, 35, 25};
    const int attendances[] = {45000, 60000, 75600, 52000};
    for (std::size_t i = 0; i < 4; ++i) {
        season::MatchRecord& r = s.Matches[i];
        r = test_support::sampleMatch("Соперник " + model::formatInteger(i + 1), attendances[i]);
        r.OwnRank = 5;
        r.OpponentRank = static_cast<std::int32_t>(9 + i);
        r.OpponentSS14 = 55;
        r.PriceIndex = static_cast<std::int8_t>(prices[i]);
        r.StadiumIndex = 37;
    }
    return s;
}

struct TypedCase {
    const char* name;
    int shown;  // the match on screen when the inputs are typed; 5 is the slot after the last
    bool extended;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

class ReportPutBackTyped : public ReportPutBack, public testing::WithParamInterface<TypedCase> {};

// The coming match typed as a manager plans it: 45$, own fan club 3, a guessed attendance, a
// strength typed and not yet left, K6 guessed; none of it applied.
TEST_P(ReportPutBackTyped, InputsTypedAndNotAppliedComeBack) {
    const TypedCase& c = GetParam();
    ui::TForm1& f = app.Form1;
    loadSeason(app, platform, fourMatches());
    openPlanningWindows();
    user([&] { f.UpDown1.setPosition(c.shown); });
    user([&] { f.ComboBox4.userPick(60 - 45); });
    user([&] { f.ComboBox12.userPick(8 - 3); });
    user([&] { f.Edit27.userSetText("41000"); });
    user([&] { f.Edit6.userSetText("1,3"); });
    user([&] { f.Edit18.userSetText("61,5"); });
    ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
    const std::string before = state();
    const bool unsavedBefore = app.seasonFile.hasUnsavedChanges();

    pressHtml(c.extended);
    ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
    const std::string after = state();
    EXPECT_TRUE(after == before) << differingLines(before, after);
    EXPECT_EQ(app.seasonFile.hasUnsavedChanges(), unsavedBefore);
    EXPECT_FALSE(f.CheckBox1.checked());
    EXPECT_EQ(f.ComboBox4.text(), "45$");
    EXPECT_EQ(f.Edit18.text(), "61,5");
    EXPECT_EQ(app.Form2.CppWebBrowser1.url(), (folder() / "match.htm").string());

    // The window goes on as if the report had not run: applying stores the typed inputs.
    user([&] { f.Edit18.exit(); });
    user([&] { f.Button2.click(); });
    const season::MatchRecord& stored = app.Season.Matches[static_cast<std::size_t>(c.shown - 1)];
    EXPECT_EQ(stored.PriceIndex, 60 - 45);
    EXPECT_EQ(stored.FanClubIndex, 8 - 3);
    EXPECT_EQ(stored.RealAttendance, 41000);
    EXPECT_EQ(stored.OwnSS14, 61.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPutBackTyped,
                         testing::Values(TypedCase{"SlotAfterTheLastMatch", 5, false},
                                         TypedCase{"SlotAfterTheLastMatchExtended", 5, true},
                                         TypedCase{"StoredMatch", 2, false},
                                         TypedCase{"StoredMatchExtended", 2, true},
                                         // The walk's first move restores nothing here.
                                         TypedCase{"FirstMatch", 1, false},
                                         TypedCase{"LastMatchExtended", 4, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// 100 000 000 spectators fit at 5$, not at 60$: with the third match on screen the walk's move to
// the first is refused, and with the second on screen the extended report's walk back from the
// last match is.
season::SeasonData refusingSeason() {
    season::SeasonData s = fourMatches();
    s.MatchCount = 3;
    s.Matches[0].PriceIndex = 0;
    s.Matches[2].PriceIndex = 55;
    s.Matches[2].RealAttendance = 100000000;
    return s;
}

struct RefusedCase {
    const char* name;
    int shown;
    bool extended;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class ReportPutBackRefused : public ReportPutBack,
                             public testing::WithParamInterface<RefusedCase> {};

TEST_P(ReportPutBackRefused, RefusalHalfWayLeavesTheWindowAsItWas) {
    const RefusedCase& c = GetParam();
    ui::TForm1& f = app.Form1;
    loadSeason(app, platform, refusingSeason());
    openPlanningWindows();
    user([&] { f.UpDown1.setPosition(c.shown); });
    user([&] { f.Edit6.userSetText("1,3"); });
    platform.errors.clear();
    const std::string before = state();

    pressHtml(c.extended);
    ASSERT_EQ(platform.errors.size(), 1U);
    const std::string after = state();
    EXPECT_TRUE(after == before) << differingLines(before, after);
    // The report stopped before it was shown; the extended report is asked for again.
    EXPECT_EQ(f.CheckBox1.checked(), c.extended);
    EXPECT_EQ(app.Form2.visible(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPutBackRefused,
                         testing::Values(RefusedCase{"ReportWalk", 3, false},
                                         RefusedCase{"MatrixWalk", 2, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The page the browser lays out before the press: the bytes the press then writes, and not a
// property of any window, the last report's chart points and window included, nor the season
// changed by it; where the walk is refused, no page and no box, the press left to say it.
struct PreviewCase {
    const char* name;
    int shown;
    bool refused;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
    *out << c.name;
}

class ReportPreview : public ReportPutBack, public testing::WithParamInterface<PreviewCase> {};

TEST_P(ReportPreview, IsThePagePressWritesAndChangesNothing) {
    const PreviewCase& c = GetParam();
    ui::TForm1& f = app.Form1;
    loadSeason(app, platform, c.refused ? refusingSeason() : fourMatches());
    openPlanningWindows();
    if (!c.refused) {
        pressHtml(false);
        user([&] { f.ComboBox20.userPick(1); });
    }
    user([&] { f.UpDown1.setPosition(c.shown); });
    user([&] { f.Edit27.userSetText("41000"); });
    user([&] { f.Edit6.userSetText("1,3"); });
    platform.errors.clear();
    const std::string before = everything();
    const bool unsavedBefore = app.seasonFile.hasUnsavedChanges();

    const std::optional<std::string> page = app.reports.previewReport();
    const std::string after = everything();
    EXPECT_TRUE(after == before) << differingLines(before, after);
    EXPECT_EQ(app.seasonFile.hasUnsavedChanges(), unsavedBefore);

    pressHtml(false);
    if (c.refused) {
        EXPECT_FALSE(page);
        EXPECT_EQ(platform.errors.size(), 1U);
        return;
    }
    ASSERT_TRUE(page);
    ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
    EXPECT_EQ(*page, test_support::fileBytes(folder() / "match.htm"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPreview,
                         testing::Values(PreviewCase{"SlotAfterTheLastMatch", 5, false},
                                         PreviewCase{"StoredMatch", 2, false},
                                         PreviewCase{"Refused", 3, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Seeded users (a season of up to 12 matches, a shape, a constant, a match looked at, figures
// typed or applied): the window after the press is the window before it, and what the next
// move leaves (which shows state no control holds, such as the constant of the last
// forecast) is what it leaves without the press.
TEST_F(ReportPutBack, SeededUsersFindTheirWindowAsTheyLeftIt) {
    for (int seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + model::formatInteger(seed));
        const bool extended = seed % 3 != 0;
        std::string withoutPress;
        {
            test_support::QueuedPlatform quiet;
            app::Application other(quiet);
            prepareRandomly(other, quiet, static_cast<std::uint64_t>(seed));
            other.perform([&] { other.Form1.UpDown1.setPosition(1); });
            withoutPress = withoutReportOutputs(windowState(other, quiet));
        }
        test_support::QueuedPlatform seeded;
        app::Application pressed(seeded);
        prepareRandomly(pressed, seeded, static_cast<std::uint64_t>(seed));
        // A preview first on every other seed: it leaves nothing the press or the move meets.
        const std::string previewed = windowState(pressed, seeded);
        const std::optional<std::string> page =
            seed % 2 == 0 ? pressed.reports.previewReport() : std::nullopt;
        const std::string afterPreview = windowState(pressed, seeded);
        EXPECT_TRUE(afterPreview == previewed) << differingLines(previewed, afterPreview);
        const std::string before = withoutReportOutputs(windowState(pressed, seeded));
        pressed.Form1.CheckBox1.setChecked(extended);
        pressed.perform([&] { pressed.Form1.Button4.click(); });
        const std::string after = withoutReportOutputs(windowState(pressed, seeded));
        EXPECT_TRUE(after == before) << differingLines(before, after);
        if (page) {
            EXPECT_EQ(*page, test_support::fileBytes(folder() / "match.htm"));
        }
        pressed.perform([&] { pressed.Form1.UpDown1.setPosition(1); });
        const std::string moved = withoutReportOutputs(windowState(pressed, seeded));
        EXPECT_TRUE(moved == withoutPress) << differingLines(withoutPress, moved);
        if (HasFailure())
            return;
    }
}

}  // namespace
}  // namespace zolta::reports
