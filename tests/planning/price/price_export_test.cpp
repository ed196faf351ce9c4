// Which type a chosen file gets and the name the save dialog suggests: the extension decides in
// any case, the dialog's type only for a name without a known one; the opponent's name made safe
// for every common file system.

#include <gtest/gtest.h>

#include "planning/price/price_export.h"

namespace zolta::planning {
namespace {

// Runs tables of inputs through exportTypeFor and suggestedExportName and compares each result
// with a literal, so a new rule needs only a new row. The calls share no state, and rows can stand
// in any order.
TEST(PriceExport, TakesTheTypeFromTheExtensionElseFromTheDialog) {
    struct Case {
        const char* name;
        const char* fileName;
        // Counts from 1: the two plan.txt rows show 1 giving the workbook and 2 giving CSV.
        int filterIndex;
        ExportType expected;
    };
    const Case cases[] = {
        {"Workbook", "/home/u/plan.xlsx", 1, ExportType::Workbook},
        {"CsvUnderTheWorkbookType", "plan.csv", 1, ExportType::Csv},
        {"WorkbookUnderTheCsvType", "plan.xlsx", 2, ExportType::Workbook},
        {"CapitalExtension", "PLAN.CSV", 1, ExportType::Csv},
        {"OtherExtensionCsvType", "plan.txt", 2, ExportType::Csv},
        {"OtherExtensionWorkbookType", "plan.txt", 1, ExportType::Workbook},
        {"DotInTheFolderOnly", "/home/u/v1.csv/plan", 2, ExportType::Csv},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; EXPECT_EQ then lets the remaining rows run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exportTypeFor(c.fileName, c.filterIndex), c.expected);
    }
}

TEST(PriceExport, SuggestsANameFromTheOpponentAndTheDate) {
    struct Case {
        const char* name;
        const char* opponent;
        // Chooses the prefix, "Cena" when true and "Цена" when false.
        bool latin;
        const char* expected;
    };
    // Each forbidden character becomes one underscore, so "x\ty\nz" gives "x_y_z", while blanks
    // inside a name stay. " /.. " counts as empty despite its slash, and an empty name drops its
    // hyphen too.
    const Case cases[] = {
        {"Plain", "Спартак", false, "Цена-Спартак-2026-12-26.xlsx"},
        {"Latin", "Spartak", true, "Cena-Spartak-2026-12-26.xlsx"},
        {"BlanksKept", "Динамо Москва", false, "Цена-Динамо Москва-2026-12-26.xlsx"},
        {"FolderSeparators", "ЦСКА/Москва\\2", false, "Цена-ЦСКА_Москва_2-2026-12-26.xlsx"},
        {"WindowsForbidden", "a:b*c?d\"e<f>g|h", false, "Цена-a_b_c_d_e_f_g_h-2026-12-26.xlsx"},
        {"ControlCharacters", "x\ty\nz", false, "Цена-x_y_z-2026-12-26.xlsx"},
        {"DotsAndBlanksAtTheEnds", " ..Зенит.. ", false, "Цена-Зенит-2026-12-26.xlsx"},
        {"NoOpponent", "", false, "Цена-2026-12-26.xlsx"},
        {"NothingLeft", " /.. ", false, "Цена-2026-12-26.xlsx"},
        {"ParentFolder", "..", false, "Цена-2026-12-26.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(suggestedExportName(c.opponent, {2026, 12, 26}, "xlsx", c.latin), c.expected);
    }
    // Month and day are padded to two digits, 1 and 5 becoming "01-05", and the extension is
    // passed without its dot.
    EXPECT_EQ(suggestedExportName("Торпедо", {2027, 1, 5}, "csv", false),
              "Цена-Торпедо-2027-01-05.csv");
}

}  // namespace
}  // namespace zolta::planning
