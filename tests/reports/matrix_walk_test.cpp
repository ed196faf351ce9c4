// The difference matrix gathered the quick way and cell by cell, through the whole program: both
// must write the same bytes and leave the same window (every property of every control that the
// runner's dump shows), the same season and the same chart, over seeded random seasons,
// constants and curve shapes.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "model/forecast.h"
#include "model/number_text.h"
#include "season/season_file_codec.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"
#include "zolta-script/control_properties.h"

namespace zolta::reports {
namespace {

namespace fs = std::filesystem;

// What a user can see and what the next event reads: every property of every window's
// controls, the season as its file holds it, the chart points and the boxes shown.
std::string windowState(app::Application& app, const test_support::QueuedPlatform& platform) {
    std::string state;
    for (ui::Form* form : app.forms()) {
        std::vector<const ui::Control*> controls{form};
        controls.insert(controls.end(), form->controls().begin(), form->controls().end());
        for (const ui::Control* control : controls)
            for (const tools::Property& property : tools::propertiesOf(*control))
                for (const std::string& line : property.lines)
                    state += form->name() + "." + control->name() + "." + property.name + "=" +
                             line + "\n";
    }
    state += "season=" + season::encodeSeason(app.Season) + "\n";
    for (const ChartPoint& point : app.ChartPoints)
        state += "point=" + model::formatInteger(point.price) + " " +
                 model::formatGeneral(point.coefficient) + " " +
                 model::formatInteger(point.fullHouse) + "\n";
    for (const std::string& error : platform.errors)
        state += "error=" + error + "\n";
    return state;
}

// The lines in which two states part, for the failure message.
std::string differingLines(const std::string& cellByCell, const std::string& quick) {
    std::istringstream a(cellByCell);
    std::istringstream b(quick);
    std::string left;
    std::string right;
    std::string text;
    while (std::getline(a, left) && std::getline(b, right))
        if (left != right)
            text += "  cell by cell " + left + "\n  quick        " + right + "\n";
    return text;
}

// Counts the moves of the current match: each change of Edit26 is one restore.
class MoveCounter : public ui::StateObserver {
public:
    void controlChanged(ui::Control&) override { ++moves; }
    int moves = 0;
};

// What the extended report wrote, what it left and how many matches it restored for it.
struct ExtendedRun {
    std::string report;
    std::string extended;
    std::string state;
    int matches = 0;
    int moves = 0;
};

using Preparation = std::function<void(app::Application&, test_support::QueuedPlatform&)>;

// Starts a program, lets `prepare` bring it to where the user presses "HTML" with the extended
// report checked, and presses it.
ExtendedRun runExtendedReport(const Preparation& prepare, MatrixWalk walk) {
    test_support::QueuedPlatform platform;
    app::Application app(platform);
    app.reports.setMatrixWalk(walk);
    prepare(app, platform);
    fs::remove("match.htm");
    fs::remove("matchExt.htm");

    MoveCounter counter;
    app.Form1.Edit26.setObserver(&counter);
    app.Form1.CheckBox1.setChecked(true);
    app.perform([&] { app.Form1.Button4.click(); });
    app.Form1.Edit26.setObserver(nullptr);

    ExtendedRun run;
    run.report = test_support::readBytes("match.htm");
    run.extended = test_support::readBytes("matchExt.htm");
    run.matches = app.Season.MatchCount;
    run.moves = counter.moves;
    run.state = windowState(app, platform);
    // State the window does not show, such as the constant the forecast was last made with,
    // shows in what the next move leaves.
    app.perform([&] { app.Form1.UpDown1.setPosition(1); });
    run.state += "after a move to match 1:\n" + windowState(app, platform);
    return run;
}

void expectSameRuns(const ExtendedRun& quick, const ExtendedRun& cellByCell) {
    EXPECT_EQ(quick.report, cellByCell.report);
    EXPECT_EQ(quick.extended, cellByCell.extended);
    EXPECT_TRUE(quick.state == cellByCell.state) << differingLines(cellByCell.state, quick.state);
}

void loadSeason(app::Application& app, test_support::QueuedPlatform& platform,
                const season::SeasonData& season) {
    const fs::path file = fs::current_path() / "season.kom";
    test_support::writeBytes(file, season::encodeSeason(season));
    app.start();
    platform.answerOpen(file.string());
    app.perform([&] { app.Form1.Button5.click(); });
}

// Through 31$ at 1,176 the parabola goes below 0 above 44$: with a constant of either sign some
// forecasts are positive and some are not.
void moveParabolaAnchor(app::Application& app) {
    ui::TForm1& f = app.Form1;
    app.perform([&] { f.ComboBox20.userPick(static_cast<int>(model::CurveShapeIndex::Parabola)); });
    app.perform([&] {
        f.Edit29.userSetText("31");
        f.Edit30.userSetText("1,176");
        f.Edit29.exit();
    });
}

class MatrixWalkTest : public test_support::WorkingFolderTest {};

// A match whose every record field but these is an ordinary filled one.
struct MatchFigures {
    int priceIndex;
    int stadiumIndex;
    int realAttendance;
    int lastHomeResult = 1;
};

struct ResultsCase {
    const char* name;
    bool parabolaAnchor;  // the anchor moved to 31$ at 1,176, or the linear shape
    const char* constant;
    std::vector<MatchFigures> matches;
    const char* control;  // a control of the main window and what it must show
    const char* property;
    const char* shows;
    bool staysQuick;  // the matrix takes no more restores than the season has matches
};

void PrintTo(const ResultsCase& c, std::ostream* out) {
    *out << c.name;
}

class MatrixWalkResults : public MatrixWalkTest, public testing::WithParamInterface<ResultsCase> {};

TEST_P(MatrixWalkResults, LastMatchShownKeepsItsOwnResults) {
    const ResultsCase& c = GetParam();
    season::SeasonData season;
    season::setNameText(season.TeamName, "Динамо");
    season.CurveShape = static_cast<std::uint8_t>(model::CurveShapeIndex::Linear);
    season.ShapeAnchors = season::kDefaultShapeAnchors;
    season.MatchCount = static_cast<std::int32_t>(c.matches.size());
    for (std::size_t i = 0; i < c.matches.size(); ++i) {
        season::MatchRecord& r = season.Matches[i];
        season::setNameText(r.OpponentName, "Соперник " + model::formatInteger(i + 1));
        r.OwnRank = 5;
        r.OpponentRank = 9;
        r.OwnSS14 = 60;
        r.OpponentSS14 = 55;
        r.LeagueSS14 = 50;
        r.LastHomeResult = static_cast<std::int8_t>(c.matches[i].lastHomeResult);
        r.LastResults = {1, 1, 1, 1, 1};
        r.PriceIndex = static_cast<std::int8_t>(c.matches[i].priceIndex);
        r.StadiumIndex = static_cast<std::int8_t>(c.matches[i].stadiumIndex);
        r.LastTactic = 6;
        r.MarketingIndex = 8;
        r.FanClubIndex = 8;
        r.OpponentFanClubIndex = 8;
        r.Status = 1;
        r.RealAttendance = c.matches[i].realAttendance;
    }
    const Preparation prepare = [&](app::Application& app, test_support::QueuedPlatform& p) {
        loadSeason(app, p, season);
        if (c.parabolaAnchor)
            moveParabolaAnchor(app);
        app.perform([&] { app.Form1.Edit25.userSetText(c.constant); });
    };
    const ExtendedRun quick = runExtendedReport(prepare, MatrixWalk::Quick);
    const ExtendedRun cellByCell = runExtendedReport(prepare, MatrixWalk::CellByCell);
    expectSameRuns(quick, cellByCell);
    EXPECT_NE(quick.state.find(std::string("Form1.") + c.control + "." + c.property + "=" +
                               c.shows + "\n"),
              std::string::npos)
        << c.control << "." << c.property << " should show " << c.shows;
    // The report's own walk and the quick way's: each match once, and two moves more.
    if (c.staysQuick) {
        EXPECT_LE(quick.moves, 2 * quick.matches + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixWalkResults,
    testing::Values(
        // With K9 0 every forecast is 0; the last two are full houses of one stadium, so
        // moving between them changes neither result field: the income is the one the walk
        // wrote last, 75600 x 23$ of the match shown, never 75600 x 25$ of the one before.
        ResultsCase{"FullHousesWithConstantZero",
                    false,
                    "",
                    {{30, 50, 45000}, {35, 37, 75600}, {37, 37, 75600}},
                    "Edit28",
                    "text",
                    "1738800",
                    false},
        // Only the first match has a positive forecast; the colour is that of the last
        // positive forecast the walk met, which the order of the restores decides.
        ResultsCase{"ColourOfTheLastPositiveForecast",
                    true,
                    "-500",
                    {{0, 37, 5000}, {20, 37, 30000, 1}, {20, 37, 30000, 0}},
                    "Label39",
                    "colour",
                    "clRed",
                    false},
        // An ordinary season: the last restore writes the results, so the quick way is kept.
        ResultsCase{"OrdinarySeason",
                    false,
                    "10000",
                    {{30, 50, 45000}, {35, 37, 60000}, {20, 50, 50000}, {37, 37, 61000}},
                    "Edit28",
                    "text",
                    "1403000",
                    true},
        // Sold out twice at one stadium: the real attendance stays, the forecast moves with
        // the price, so the results are written again and the quick way is kept.
        ResultsCase{"SoldOutTwiceWithAPositiveConstant",
                    false,
                    "10000",
                    {{30, 50, 45000}, {35, 37, 75600}, {37, 37, 75600}},
                    "Edit28",
                    "text",
                    "1738800",
                    true},
        // Sold out twice at one stadium at prices above 40$, where the linear K4 stays at its
        // floor: the forecast stays as well, so nothing writes the income again.
        ResultsCase{"SoldOutTwiceAtTheLinearFloor",
                    false,
                    "10000",
                    {{30, 50, 45000}, {10, 37, 75600}, {15, 37, 75600}},
                    "Edit28",
                    "text",
                    "3402000",
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

// A season of n matches with the figures that make restores carry something over: repeated
// stadiums and attendances, full houses, equal ranks; in some seasons one empty record or one
// list index outside its list, which the quick way must not be fooled by either.
season::SeasonData randomSeason(std::mt19937_64& rng, int n) {
    auto number = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    auto oneOf = [&number](std::initializer_list<int> values) {
        return *(values.begin() + number(0, static_cast<int>(values.size()) - 1));
    };
    auto byte = [](int value) { return static_cast<std::int8_t>(value); };
    season::SeasonData s;
    season::setNameText(s.TeamName, "Динамо");
    s.MatchCount = n;
    s.CurveShape = static_cast<std::uint8_t>(number(0, 2));
    s.CorrectionConstants = {oneOf({0, -500, 9000}), oneOf({0, -500, 9500, 10000}),
                             oneOf({0, 1, 10000, 2147483647})};
    s.ShapeAnchors = season::kDefaultShapeAnchors;
    for (int i = 0; i < n; ++i) {
        season::MatchRecord& r = s.Matches[static_cast<std::size_t>(i)];
        season::setNameText(r.OpponentName, "Соперник " + model::formatInteger(i + 1));
        r.OwnRank = oneOf({1, 5, 5, 30, 64, 70});
        r.OpponentRank = oneOf({1, 9, 9, 40, 0});
        r.OwnSS14 = oneOf({50, 60, 60, 120});
        r.OwnSZ17 = oneOf({0, 40, 55});
        r.OpponentSS14 = oneOf({45, 60, 90});
        r.OpponentSZ17 = oneOf({0, 35, 60});
        r.LeagueSS14 = oneOf({50, 55});
        r.LastHomeResult = byte(number(0, 8));
        for (std::int8_t& result : r.LastResults)
            result = byte(number(0, 2));
        r.PriceIndex = byte(oneOf({0, 5, 20, 29, 35, 37, 55}));
        r.Tournament = byte(number(0, 3) == 0 ? number(0, 27) : 0);
        r.OpponentSuccess = byte(number(0, 63));
        r.StadiumIndex = byte(oneOf({0, 37, 37, 50, 90}));
        r.LastTactic = byte(number(0, 14));
        r.MarketingIndex = byte(number(0, 8));
        r.FanClubIndex = byte(number(0, 8));
        r.OpponentFanClubIndex = byte(number(0, 8));
        r.Status = byte(number(0, 3));
        const int ceiling = model::attendanceCeiling(r.StadiumIndex);
        r.RealAttendance = number(0, 1) == 0 ? ceiling : oneOf({0, 30000, 45000, ceiling - 1});
        r.Skip = number(1, 10) == 1 ? 1 : 0;
        // Now and then the previous match again at another price: above 40$ the linear K4
        // stays at its floor, so the forecast may stay the same too.
        if (i > 0 && number(0, 3) == 0) {
            r = s.Matches[static_cast<std::size_t>(i - 1)];
            r.PriceIndex = byte(oneOf({0, 5, 10, 15, 20}));
        }
    }
    if (n > 0 && number(0, 4) == 0) {
        season::MatchRecord& r = s.Matches[static_cast<std::size_t>(number(0, n - 1))];
        switch (number(0, 3)) {
            case 0:
                r.OpponentSS14 = 0.0;
                break;
            case 1:
                r.Status = -1;
                break;
            case 2:
                r.LastTactic = 15;
                break;
            default:
                r.Tournament = 28;
        }
    }
    return s;
}

// What a user does before pressing "HTML": loads the season, perhaps picks a shape and moves its
// anchor, types a constant, looks at a match, types figures without applying them or applies.
// Every other season is on the parabola whose forecasts change sign from match to match.
void prepareRandomly(app::Application& app, test_support::QueuedPlatform& platform,
                     std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    auto number = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    auto pick = [&number](const std::vector<std::string>& texts) {
        return texts[static_cast<std::size_t>(number(0, static_cast<int>(texts.size()) - 1))];
    };
    ui::TForm1& f = app.Form1;
    const int n = number(0, 12);
    loadSeason(app, platform, randomSeason(rng, n));

    std::string constant;
    if (seed % 2 == 0) {
        moveParabolaAnchor(app);
        constant = pick({"-500", "500", "-1"});
    } else {
        if (number(0, 1) == 0)
            app.perform([&] { f.ComboBox20.userPick(number(0, 2)); });
        if (f.Edit29.enabled() && number(0, 1) == 0) {
            const std::string price = pick({"31", "20", "45"});
            const std::string coefficient = pick({"1,176", "0,6", "0,9"});
            app.perform([&] {
                f.Edit29.userSetText(price);
                f.Edit30.userSetText(coefficient);
                f.Edit29.exit();
            });
        }
        constant = pick({"", "0", "-500", "-1", "1", "500", "9000", "10000", "100000", "2147483647",
                         "-2147483648", "0500", f.Edit25.text()});
    }
    app.perform([&] { f.Edit25.userSetText(constant); });
    if (number(0, 1) == 0)
        app.perform([&] { f.UpDown1.setPosition(number(1, n + 1)); });
    if (number(0, 4) == 0) {
        const std::string real = pick({"0", "75600", "30000", ""});
        app.perform([&] { f.Edit27.userSetText(real); });
    }
    if (number(0, 4) == 0) {
        const std::string guess = pick({"1,3", "0", "0,5"});
        app.perform([&] { f.Edit6.userSetText(guess); });
    }
    if (number(0, 5) == 0)
        app.perform([&] { f.Button2.click(); });
    f.CheckBox2.setChecked(number(0, 1) == 0);
}

// Five hundred seeds in blocks of a hundred, which CTest runs side by side.
constexpr int kSeedsPerBlock = 100;

class MatrixWalkSeeds : public MatrixWalkTest, public testing::WithParamInterface<int> {};

TEST_P(MatrixWalkSeeds, QuickWayLeavesWhatTheCellByCellWalkLeaves) {
    int quick = 0;
    int cellByCell = 0;
    const int first = GetParam() * kSeedsPerBlock + 1;
    for (int seed = first; seed < first + kSeedsPerBlock; ++seed) {
        const Preparation prepare = [seed](app::Application& app,
                                           test_support::QueuedPlatform& platform) {
            prepareRandomly(app, platform, static_cast<std::uint64_t>(seed));
        };
        const ExtendedRun reference = runExtendedReport(prepare, MatrixWalk::CellByCell);
        const ExtendedRun run = runExtendedReport(prepare, MatrixWalk::Quick);
        SCOPED_TRACE("seed " + model::formatInteger(seed));
        expectSameRuns(run, reference);
        if (HasFailure())
            return;
        // From three matches on the cell-by-cell walk restores more often than the quick way.
        if (run.matches >= 3)
            ++(run.moves < reference.moves ? quick : cellByCell);
    }
    // Both ways are taken often, so the comparison speaks for each.
    EXPECT_GT(quick, 10);
    EXPECT_GT(cellByCell, 10);
    std::cout << "[ matrix ] seeds " << first << " to " << first + kSeedsPerBlock - 1 << ": "
              << quick << " seasons the quick way, " << cellByCell << " cell by cell\n";
}

INSTANTIATE_TEST_SUITE_P(Blocks, MatrixWalkSeeds, testing::Range(0, 5));

}  // namespace
}  // namespace zolta::reports
