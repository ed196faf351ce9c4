// The planner's window in the whole program: it follows every change of the main window within
// the event that made it, a row chosen there picks its price and changes nothing else, a field
// that does not parse leaves no table and no second box, and the export writes the table.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "planning/price_table_csv.h"
#include "planning_fixture.h"
#include "season/season_file_codec.h"

namespace zolta::planning {
namespace {

class PlannerWindow : public test_support::PlanningFixture {
protected:
    // Six counted matches, the window on the third with a constant that fits them.
    void SetUp() override {
        PlanningFixture::SetUp();
        for (int i = 0; i < 6; ++i)
            storeMatch(i).RealAttendance = 30000 + 3000 * i;
        useMatchCount(6);
        moveTo(3);
        type(app.Form1.Edit25, "30000");
    }

    void openPlanner() {
        user([this] { app.Form1.ButtonPlan.click(); });
    }
    void choose(int row) {
        user([this, row] { app.FormPlan.priceTable.userSelect(row); });
    }

    // What the grid must show for the main window as it is now.
    std::vector<std::vector<std::string>> expectedCells() {
        std::vector<std::vector<std::string>> cells;
        for (const PriceRow& row : planPrices(inputs()).rows) {
            const PriceRowFields fields = priceRowFields(row, app.Form1.latinCaptions);
            cells.emplace_back(fields.begin(), fields.end());
        }
        return cells;
    }
    static std::vector<std::vector<std::string>> cellsOf(const ui::StringGrid& grid) {
        std::vector<std::vector<std::string>> cells;
        for (const ui::StringGrid::Row& row : grid.rows())
            cells.push_back(row.cells);
        return cells;
    }
};

TEST_F(PlannerWindow, ChoosingRowsChangesNothingButThePricePicked) {
    // Store the match as the window shows it, so that only the planner's doing can differ.
    user([this] { app.Form1.Button2.click(); });
    const season::MatchRecord shown = app.Season.Matches[2];
    const std::string before = season::encodeSeason(app.Season);

    openPlanner();
    for (const int row : {10, 45, 30}) {
        choose(row);
        // As if picked in ComboBox4: its handler has run and the forecast rippled.
        const ui::StringGrid::Row& chosen = app.FormPlan.priceTable.rows()[row];
        EXPECT_EQ(app.Form1.ComboBox4.index(), row);
        EXPECT_EQ(app.Form1.Edit4.text(), chosen.cells[1]);
        EXPECT_EQ(app.Form1.Edit22.text(), chosen.cells[2]);
        EXPECT_EQ(app.FormPlan.priceTable.selectedRow(), row);
    }
    EXPECT_EQ(season::encodeSeason(app.Season), before) << "choosing stores nothing";

    user([this] { app.Form1.Button2.click(); });
    season::MatchRecord expected = shown;
    expected.PriceIndex = 30;
    EXPECT_EQ(app.Season.Matches[2], expected);
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(PlannerWindow, FollowsEveryChangeBeforeTheEventEnds) {
    openPlanner();
    std::vector<std::vector<std::string>> shownAtEventEnd;
    app.setAfterEvent([&] { shownAtEventEnd = cellsOf(app.FormPlan.priceTable); });
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Constant", [this] { type(app.Form1.Edit25, "20000"); }},
        {"Stadium", [this] { pick(app.Form1.ComboBox8, 70); }},
        {"Price", [this] { pick(app.Form1.ComboBox4, 35); }},
        {"Factor", [this] { type(app.Form1.Edit6, "1,2"); }},
        {"Match", [this] { moveTo(5); }},
        // Last: the linear shape brings its own constant, 0 here, and nothing sells after it.
        {"Shape", [this] { pick(app.Form1.ComboBox20, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto previous = cellsOf(app.FormPlan.priceTable);
        c.change();
        EXPECT_NE(shownAtEventEnd, previous);
        EXPECT_EQ(shownAtEventEnd, expectedCells());
        EXPECT_EQ(app.FormPlan.priceTable.selectedRow(), app.Form1.ComboBox4.index());
    }
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(PlannerWindow, AFieldThatDoesNotParseLeavesNoTableAndNoSecondBox) {
    openPlanner();
    type(app.Form1.Edit6, "abc");
    ASSERT_EQ(platform.errors.size(), 1u) << "the main window's own box alone";
    EXPECT_FALSE(app.plan.table());
    EXPECT_TRUE(app.FormPlan.priceTable.rows().empty());
    EXPECT_EQ(app.FormPlan.rangeLabel.caption(),
              "Таблицы нет: 'abc' is not a valid floating point value");
    EXPECT_FALSE(app.FormPlan.exportButton.enabled());

    type(app.Form1.Edit6, "1");
    EXPECT_EQ(cellsOf(app.FormPlan.priceTable), expectedCells());
    EXPECT_TRUE(app.FormPlan.exportButton.enabled());
}

TEST_F(PlannerWindow, ExportWritesTheTableAndShowsAFailedWrite) {
    openPlanner();
    platform.answerSave("plan.csv");
    user([this] { app.FormPlan.exportButton.click(); });
    ASSERT_TRUE(app.plan.table());
    EXPECT_EQ(readBytes("plan.csv"), priceTableCsv(*app.plan.table(), false));
    EXPECT_TRUE(platform.errors.empty());

    platform.answerSave("missing/plan.csv");
    user([this] { app.FormPlan.exportButton.click(); });
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors.front().rfind("Не удалось записать файл missing/plan.csv: ", 0), 0u)
        << platform.errors.front();
}

}  // namespace
}  // namespace zolta::planning
