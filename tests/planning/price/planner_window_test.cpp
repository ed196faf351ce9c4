// The planner's window in the whole program: it follows every change of the main window within
// the event that made it, a row chosen there picks its price and changes nothing else, a field
// that does not parse leaves no table and no second box, and the export writes the table as a
// workbook or as CSV, says where, starts where the last one went and keeps a file it cannot
// replace.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "planning/planning_fixture.h"
#include "planning/price/price_export.h"
#include "planning/price/price_table_csv.h"
#include "season/season_file_codec.h"
#include "support/environment.h"
#include "support/xlsx_reader.h"
#include "ui/calendar.h"

namespace zolta::planning {
namespace {

using test_support::ScopedVariable;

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
        // Without a shape, which only a season can leave, every price keeps Edit4's K4.
        {"No shape", [this] { user([this] { app.Form1.ComboBox20.setIndex(-1); }); }},
        {"K4 typed", [this] { type(app.Form1.Edit4, "0,5"); }},
        {"Shape again", [this] { pick(app.Form1.ComboBox20, 1); }},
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

TEST_F(PlannerWindow, ExportWritesAWorkbookOrCsvAndSaysWhere) {
    // The user's documents folder, as the desktop names it.
    std::filesystem::create_directories(folder() / "config");
    std::filesystem::create_directories(folder() / "docs");
    writeBytes(folder() / "config" / "user-dirs.dirs",
               "XDG_DOCUMENTS_DIR=\"" + (folder() / "docs").string() + "\"\n");
    const ScopedVariable config("XDG_CONFIG_HOME", (folder() / "config").string());
    const ui::FileDialog& dialog = app.FormPlan.exportDialog;
    type(app.Form1.Edit24, "Спартак");
    openPlanner();

    // Cancelled: the dialog offered the documents folder and a name; nothing was written.
    user([this] { app.FormPlan.exportButton.click(); });
    EXPECT_EQ(platform.dialogFileNames.back(),
              suggestedExportName("Спартак", ui::today(), "xlsx", false));
    EXPECT_EQ(dialog.initialDir(), (folder() / "docs").string());
    EXPECT_EQ(app.FormPlan.statusLabel.caption(), "");
    EXPECT_FALSE(std::filesystem::exists(kExportMemoryFile));

    // A bare name is a workbook, as the dialog's first type.
    platform.answerSave("docs/plan");
    user([this] { app.FormPlan.exportButton.click(); });
    ASSERT_TRUE(app.plan.table());
    const test_support::Sheet sheet = test_support::readFirstSheet(readBytes("docs/plan"));
    EXPECT_EQ(sheet.at("A2").value, "60");
    EXPECT_EQ(sheet.at("A2").type, test_support::SheetCell::Type::Number);
    EXPECT_EQ(app.FormPlan.statusLabel.caption(),
              "Таблица сохранена: " + (folder() / "docs" / "plan").string());

    // ".csv" writes CSV whatever the type; the next dialog starts where this one wrote.
    std::filesystem::create_directories(folder() / "out");
    platform.answerSave("out/plan.csv");
    user([this] { app.FormPlan.exportButton.click(); });
    EXPECT_EQ(dialog.initialDir(), (folder() / "docs").string());
    EXPECT_EQ(readBytes("out/plan.csv"), priceTableCsv(*app.plan.table(), false));
    user([this] { app.FormPlan.exportButton.click(); });
    EXPECT_EQ(dialog.initialDir(), (folder() / "out").string());
    EXPECT_EQ(readBytes(kExportMemoryFile), (folder() / "out").string());
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(PlannerWindow, AFailedExportLeavesTheOldFileAndSaysWhatToDo) {
    openPlanner();
    writeBytes("plan.xlsx", "old");
    std::filesystem::permissions("plan.xlsx", std::filesystem::perms::owner_read);
    platform.answerSave("plan.xlsx");
    user([this] { app.FormPlan.exportButton.click(); });
    EXPECT_EQ(readBytes("plan.xlsx"), "old");
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors.front(), "Не удалось записать файл plan.xlsx: Permission denied");
    EXPECT_EQ(app.FormPlan.statusLabel.caption(),
              "Таблица не сохранена: не удалось записать " + (folder() / "plan.xlsx").string() +
                  " (Permission denied). Файл, что там был, не тронут. Выберите другую папку "
                  "или другое имя и сохраните снова.");
    EXPECT_FALSE(std::filesystem::exists(kExportMemoryFile)) << "no folder to remember";

    platform.answerSave("missing/plan.csv");
    user([this] { app.FormPlan.exportButton.click(); });
    ASSERT_EQ(platform.errors.size(), 2u);
    EXPECT_EQ(platform.errors.back(),
              "Не удалось записать файл missing/plan.csv: No such file or directory");
}

TEST_F(PlannerWindow, TheNextProgramStartsItsExportWhereTheLastOneWent) {
    std::filesystem::create_directories(folder() / "out");
    openPlanner();
    platform.answerSave("out/plan.xlsx");
    user([this] { app.FormPlan.exportButton.click(); });

    test_support::ProgramWindow next;
    next.start();
    next.user([&next] { next.app.Form1.ButtonPlan.click(); });
    next.user([&next] { next.app.FormPlan.exportButton.click(); });
    EXPECT_EQ(next.app.FormPlan.exportDialog.initialDir(), (folder() / "out").string());

    // A remembered folder that is gone gives the documents folder again, and a documents folder
    // that is gone the home folder.
    std::filesystem::remove_all(folder() / "out");
    const ScopedVariable config("XDG_CONFIG_HOME", (folder() / "none").string());
    const ScopedVariable home("HOME", folder().string());
    const ScopedVariable documents("XDG_DOCUMENTS_DIR", (folder() / "gone").string());
    test_support::ProgramWindow third;
    third.start();
    third.user([&third] { third.app.Form1.ButtonPlan.click(); });
    third.user([&third] { third.app.FormPlan.exportButton.click(); });
    EXPECT_EQ(third.app.FormPlan.exportDialog.initialDir(), folder().string());
}

}  // namespace
}  // namespace zolta::planning
