// The difference matrix gathered the quick way and cell by cell, through the whole program: both
// must write the same bytes and leave the same window (every property of every control that the
// runner's dump shows, also after the next move), the same season and the same chart, over seeded
// random seasons, constants and curve shapes.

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
#include "support/cell_by_cell_reports.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"
#include "walk_fixture.h"

namespace zolta::reports {
namespace {

namespace fs = std::filesystem;
using namespace walk_fixture;

// Counts the moves of the current match: each change of Edit26 is one restore, and the window
// put back on the match the press found is one more where the walk ended elsewhere.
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

// How the extended report gathers the difference matrix: the program's way, quick where that
// leaves the same window and bytes, or the literal one, restoring both matches of every cell.
enum class MatrixWalk { Quick, CellByCell };

// Starts a program, lets `prepare` bring it to where the user presses "HTML" with the extended
// report checked, and presses it.
ExtendedRun runExtendedReport(const Preparation& prepare, MatrixWalk walk) {
    test_support::QueuedPlatform platform;
    app::Application app(platform);
    test_support::CellByCellReports cellByCell(app.Form1, app.Form2, app.Season, platform,
                                               app.ChartPoints, app.forecast);
    if (walk == MatrixWalk::CellByCell)
        app.Form1.Button4.onClick([&cellByCell] { cellByCell.Button4Click(); });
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

class MatrixWalkTest : public test_support::WorkingFolderTest {};

// A match whose every record field but these is an ordinary filled one.
struct MatchFigures {
    int priceIndex;
    int stadiumIndex;
    int realAttendance;
    int lastHomeResult = 1;
};

// A season of the given matches, every record field but these an ordinary filled one.
season::SeasonData seasonOf(const std::vector<MatchFigures>& matches) {
    season::SeasonData season;
    season::setNameText(season.TeamName, "Динамо");
    season.CurveShape = static_cast<std::uint8_t>(model::CurveShapeIndex::Linear);
    season.ShapeAnchors = season::kDefaultShapeAnchors;
    season.MatchCount = static_cast<std::int32_t>(matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        season::MatchRecord& r = season.Matches[i];
        season::setNameText(r.OpponentName, "Соперник " + model::formatInteger(i + 1));
        r.OwnRank = 5;
        r.OpponentRank = 9;
        r.OwnSS14 = 60;
        r.OpponentSS14 = 55;
        r.LeagueSS14 = 50;
        r.LastHomeResult = static_cast<std::int8_t>(matches[i].lastHomeResult);
        r.LastResults = {1, 1, 1, 1, 1};
        r.PriceIndex = static_cast<std::int8_t>(matches[i].priceIndex);
        r.StadiumIndex = static_cast<std::int8_t>(matches[i].stadiumIndex);
        r.LastTactic = 6;
        r.MarketingIndex = 8;
        r.FanClubIndex = 8;
        r.OpponentFanClubIndex = 8;
        r.Status = 1;
        r.RealAttendance = matches[i].realAttendance;
    }
    return season;
}

struct ResultsCase {
    const char* name;
    bool parabolaAnchor;  // the anchor moved to 31$ at 1,176, or the linear shape
    const char* constant;
    std::vector<MatchFigures> matches;
    bool staysQuick;  // the matrix takes no more restores than the season has matches
};

void PrintTo(const ResultsCase& c, std::ostream* out) {
    *out << c.name;
}

class MatrixWalkResults : public MatrixWalkTest, public testing::WithParamInterface<ResultsCase> {};

TEST_P(MatrixWalkResults, LastMatchsResultsDecideTheWayTaken) {
    const ResultsCase& c = GetParam();
    const season::SeasonData season = seasonOf(c.matches);
    const Preparation prepare = [&](app::Application& app, test_support::QueuedPlatform& p) {
        loadSeason(app, p, season);
        if (c.parabolaAnchor)
            moveParabolaAnchor(app);
        app.perform([&] { app.Form1.Edit25.userSetText(c.constant); });
    };
    const ExtendedRun quick = runExtendedReport(prepare, MatrixWalk::Quick);
    const ExtendedRun cellByCell = runExtendedReport(prepare, MatrixWalk::CellByCell);
    expectSameRuns(quick, cellByCell);
    // The report's own walk and the quick way's: each match once, two moves more and the put-back.
    if (c.staysQuick) {
        EXPECT_LE(quick.moves, 2 * quick.matches + 3);
    } else {
        EXPECT_GT(quick.moves, 2 * quick.matches + 3);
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
                    false},
        // Only the first match has a positive forecast; the colour is that of the last
        // positive forecast the walk met, which the order of the restores decides.
        ResultsCase{"ColourOfTheLastPositiveForecast",
                    true,
                    "-500",
                    {{0, 37, 5000}, {20, 37, 30000, 1}, {20, 37, 30000, 0}},
                    false},
        // An ordinary season: the last restore writes the results, so the quick way is kept.
        ResultsCase{"OrdinarySeason",
                    false,
                    "10000",
                    {{30, 50, 45000}, {35, 37, 60000}, {20, 50, 50000}, {37, 37, 61000}},
                    true},
        // Sold out twice at one stadium: the real attendance stays, the forecast moves with
        // the price, so the results are written again and the quick way is kept.
        ResultsCase{"SoldOutTwiceWithAPositiveConstant",
                    false,
                    "10000",
                    {{30, 50, 45000}, {35, 37, 75600}, {37, 37, 75600}},
                    true},
        // Sold out twice at one stadium at prices above 40$, where the linear K4 stays at its
        // floor: the forecast stays as well, so nothing writes the income again.
        ResultsCase{"SoldOutTwiceAtTheLinearFloor",
                    false,
                    "10000",
                    {{30, 50, 45000}, {10, 37, 75600}, {15, 37, 75600}},
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

// A user who looked at a match and perhaps typed into the window without applying, then asks
// for the extended report: the quick way against the cell-by-cell walk, and how many restores
// it took for n matches.
struct ShownMatchCase {
    const char* name;
    std::vector<MatchFigures> matches;
    int shown;              // the match on screen when "HTML" is pressed
    const char* typedReal;  // typed into Edit27 without applying; none when null
    int quickMoves;         // the restores the quick way makes, and the put-back
    bool refused;           // the walk meets the refusal of an income out of range
};

void PrintTo(const ShownMatchCase& c, std::ostream* out) {
    *out << c.name;
}

class MatrixWalkShown : public MatrixWalkTest,
                        public testing::WithParamInterface<ShownMatchCase> {};

TEST_P(MatrixWalkShown, ReportWalkGivesTheVectorsOnlyWhereASecondWalkWouldReadThem) {
    const ShownMatchCase& c = GetParam();
    const season::SeasonData season = seasonOf(c.matches);
    const Preparation prepare = [&](app::Application& app, test_support::QueuedPlatform& p) {
        loadSeason(app, p, season);
        app.perform([&] { app.Form1.Edit25.userSetText("10000"); });
        app.perform([&] { app.Form1.UpDown1.setPosition(c.shown); });
        if (c.typedReal)
            app.perform([&] { app.Form1.Edit27.userSetText(c.typedReal); });
    };
    const ExtendedRun quick = runExtendedReport(prepare, MatrixWalk::Quick);
    const ExtendedRun cellByCell = runExtendedReport(prepare, MatrixWalk::CellByCell);
    expectSameRuns(quick, cellByCell);
    EXPECT_EQ(quick.moves, c.quickMoves);
    EXPECT_EQ(quick.state.find("error=") != std::string::npos, c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixWalkShown,
    testing::Values(
        // Each match once in the report's own walk, and the two moves that end the matrix.
        ShownMatchCase{"AnotherMatchShown",
                       {{30, 50, 45000}, {35, 37, 60000}, {20, 50, 50000}, {37, 37, 61000}},
                       3,
                       nullptr,
                       4 + 2 + 1,
                       false},
        // The first move restores nothing: the walk's first vector would hold the typed
        // attendance, so the quick way walks the season again.
        ShownMatchCase{"FirstMatchShownWithAnEditNotApplied",
                       {{30, 50, 45000}, {35, 37, 60000}, {20, 50, 50000}, {37, 37, 61000}},
                       1,
                       "70000",
                       3 + 4 + 2 + 1,
                       false},
        // 100 000 000 spectators at 5$ fit, at 60$ they do not: the walk back from the last
        // match to the first is refused in both ways at its change of price.
        ShownMatchCase{"ReturnToTheFirstMatchIsRefused",
                       {{0, 50, 45000}, {20, 50, 50000}, {55, 50, 100000000}},
                       2,
                       nullptr,
                       3 + 1 + 1,
                       true}),
    [](const auto& row) { return std::string(row.param.name); });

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
