// The planner's table as an Excel workbook, read back as a spreadsheet would: the headings as
// bold texts, every figure a number in its column's display format (K4 with every digit its
// field has), the empty range of a row without one, the marked rows' fills, the legend, the
// widths and the frozen heading row, in both caption languages, and the numbers still numbers
// when the process runs under a locale whose decimal mark is a comma. Each through the build's
// writer and the program's own, which show the same sheet.

#include <gtest/gtest.h>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/number_text.h"
#include "planning/price/price_table_csv.h"
#include "planning/price/price_table_xlsx.h"
#include "price_table_sample.h"
#include "support/environment.h"
#include "support/working_folder.h"
#include "support/xlsx_reader.h"
#include "ui/utf8.h"

namespace zolta::planning {
namespace {

using test_support::Sheet;
using test_support::SheetCell;

constexpr const char* kGreen = "C6EFCE";  // best income
constexpr const char* kAmber = "FFEB9C";  // sell-out
constexpr const char* kBlue = "DDEBF7";   // current

struct NamedWriter {
    const char* name;
    WorkbookWriter writer;
};

const NamedWriter kWriters[] = {{"TheBuilds", writeWorkbook}, {"BuiltIn", builtInWorkbook}};

std::string writerName(const testing::TestParamInfo<NamedWriter>& info) {
    return info.param.name;
}

Sheet sheetOf(const PriceTable& table, bool latin, WorkbookWriter writer) {
    std::string error;
    const std::optional<std::string> bytes = priceTableWorkbook(table, latin, writer, &error);
    if (!bytes)
        ADD_FAILURE() << error;
    return test_support::readFirstSheet(bytes.value_or(""));
}

class PriceTableWorkbook : public testing::TestWithParam<NamedWriter> {
protected:
    static Sheet sheetOf(const PriceTable& table, bool latin) {
        return planning::sheetOf(table, latin, GetParam().writer);
    }
};

void expectNumber(const Sheet& sheet, const std::string& ref, double value, const char* format) {
    SCOPED_TRACE(ref);
    const SheetCell cell = sheet.at(ref);
    ASSERT_EQ(cell.type, SheetCell::Type::Number) << cell.value;
    EXPECT_EQ(std::strtod(cell.value.c_str(), nullptr), value) << cell.value;
    EXPECT_EQ(cell.numberFormat, format);
}

TEST_P(PriceTableWorkbook, HoldsEveryFigureAsANumberWithItsDisplayFormat) {
    const PriceTable table = samplePriceTable();
    const Sheet sheet = sheetOf(table, false);

    // 60$: current and best income, with a range.
    expectNumber(sheet, "A2", 60, "0");
    expectNumber(sheet, "B2", model::parseDecimal("0,0473333333333334"), "0.000");
    expectNumber(sheet, "C2", 1979, "#,##0");
    expectNumber(sheet, "D2", 1979, "#,##0");
    expectNumber(sheet, "E2", 4.0, "0.0");
    expectNumber(sheet, "F2", 118740, "#,##0");
    expectNumber(sheet, "G2", 60000, "#,##0");
    expectNumber(sheet, "H2", 180000, "#,##0");
    EXPECT_EQ(sheet.at("I2").type, SheetCell::Type::Text);
    EXPECT_EQ(sheet.at("I2").value, "CO");
    // 59$: no range, so its two range cells hold nothing.
    expectNumber(sheet, "B3", 2.4, "0.000");
    expectNumber(sheet, "E3", 105.5, "0.0");
    EXPECT_EQ(sheet.at("G3").type, SheetCell::Type::Blank);
    EXPECT_EQ(sheet.at("H3").type, SheetCell::Type::Blank);
    EXPECT_EQ(sheet.at("I3").value, "SA");
    // 5$, the last row.
    expectNumber(sheet, "A57", 5, "0");
    expectNumber(sheet, "B57", 1, "0.000");
    EXPECT_EQ(sheet.at("I57").type, SheetCell::Type::Blank);
    EXPECT_EQ(sheet.at("A58").type, SheetCell::Type::Blank) << "one empty line before the legend";
}

TEST_P(PriceTableWorkbook, GivesALeftOutPriceItsReasonInPlaceOfFigures) {
    PriceTable table = samplePriceTable();
    PriceRow& row = table.rows[2];  // 58$
    row.k4Text = "-0,202115384615385";
    row.curveFault = CurveFault::NotPositive;
    row.forecast = -5750;  // what the recalculation would give, never written
    const Sheet sheet = sheetOf(table, false);

    expectNumber(sheet, "A4", 58, "0");
    expectNumber(sheet, "B4", model::parseDecimal("-0,202115384615385"), "0.000");
    EXPECT_EQ(sheet.at("C4").type, SheetCell::Type::Text);
    EXPECT_EQ(sheet.at("C4").value, priceRowFields(row, false)[2]);
    for (const char* ref : {"D4", "E4", "F4", "G4", "H4"})
        EXPECT_EQ(sheet.at(ref).type, SheetCell::Type::Blank) << ref;
}

TEST_P(PriceTableWorkbook, MarksTheCurrentBestIncomeAndSellOutRows) {
    PriceTable table = samplePriceTable();
    table.rows[30].marks.current = true;  // a current row with no other mark
    table.rows[0].marks.current = false;
    const Sheet sheet = sheetOf(table, false);
    struct Case {
        const char* name;
        int row;
        std::string fill;
        bool bold;
    };
    const Case cases[] = {
        {"BestIncome", 2, kGreen, false},
        {"SellOutAndAdvised", 3, kAmber, false},
        {"CurrentOnly", 32, kBlue, true},
        {"Plain", 10, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char column : std::string("ABCDEFGHI")) {
            const SheetCell cell = sheet.at(column + std::to_string(c.row));
            EXPECT_EQ(cell.fill, c.fill) << column;
            EXPECT_EQ(cell.bold, c.bold) << column;
        }
    }

    // Current and best income at once: the best income's colour, and bold for the current.
    const Sheet both = sheetOf(samplePriceTable(), false);
    EXPECT_EQ(both.at("F2").fill, kGreen);
    EXPECT_TRUE(both.at("F2").bold);
}

TEST_P(PriceTableWorkbook, HeadsTheColumnsInBoldAndExplainsTheColours) {
    struct Case {
        const char* name;
        bool latin;
        const char* sheetName;
        const char* firstLegend;
    };
    const Case cases[] = {
        {"Russian", false, "Подбор цены", "C - текущая цена (жирным)"},
        {"Latin", true, "Podbor ceny", "C - tekuschaia cena (zhirnym)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet sheet = sheetOf(samplePriceTable(), c.latin);
        EXPECT_EQ(sheet.name, c.sheetName);
        const auto& headings = priceTableHeadings(c.latin);
        for (std::size_t i = 0; i < headings.size(); ++i) {
            const SheetCell cell = sheet.at(std::string(1, static_cast<char>('A' + i)) + "1");
            EXPECT_EQ(cell.type, SheetCell::Type::Text);
            EXPECT_EQ(cell.value, headings[i]);
            EXPECT_TRUE(cell.bold) << headings[i];
            // Each column is at least as wide as its heading's characters.
            EXPECT_GE(sheet.columnWidths.at(static_cast<int>(i) + 1),
                      static_cast<double>(ui::utf8Length(headings[i])))
                << headings[i];
        }
        EXPECT_EQ(sheet.frozenRows, 1);
        EXPECT_EQ(sheet.at("A59").value, c.firstLegend);
        EXPECT_EQ(sheet.at("A59").fill, kBlue);
        EXPECT_EQ(sheet.at("A60").fill, kGreen);
        EXPECT_EQ(sheet.at("A61").fill, kAmber);
        EXPECT_EQ(sheet.at("A62").fill, "");
    }
}

class PriceTableWorkbookLocale : public test_support::WorkingFolderTest,
                                 public testing::WithParamInterface<NamedWriter> {};

TEST_P(PriceTableWorkbookLocale, WritesNumbersWithAPointUnderACommaLocale) {
    const std::string name = test_support::commaLocale(folder());
    if (name.empty())
        GTEST_SKIP() << "no locale with a decimal comma, and localedef could not make one";
    // The toolkit sets the process's locale from the user's, as this does.
    ASSERT_NE(std::setlocale(LC_NUMERIC, name.c_str()), nullptr);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const std::optional<std::string> bytes =
        priceTableWorkbook(samplePriceTable(), false, GetParam().writer);
    std::setlocale(LC_NUMERIC, "C");
    test_support::unsetVariable("LOCPATH");
    ASSERT_STREQ(probe, "0,5") << "the locale does not write a decimal comma";
    ASSERT_TRUE(bytes);
    const Sheet sheet = test_support::readFirstSheet(*bytes);

    EXPECT_EQ(sheet.at("B3").value, "2.4");
    EXPECT_EQ(sheet.at("E3").value, "105.5");
    EXPECT_GT(sheet.columnWidths.at(1), 8.5) << "a width of 8,71 would read as 8";
    expectNumber(sheet, "B2", model::parseDecimal("0,0473333333333334"), "0.000");
}

INSTANTIATE_TEST_SUITE_P(Writers, PriceTableWorkbook, testing::ValuesIn(kWriters), writerName);
INSTANTIATE_TEST_SUITE_P(Writers, PriceTableWorkbookLocale, testing::ValuesIn(kWriters),
                         writerName);

// Where the build's writer is the library, the program's own shows every cell as it does: the
// same texts, the same numbers (as the library writes more digits, by value), the same looks.
TEST(PriceTableWorkbookWriters, ShowTheSameSheet) {
    PriceTable table = samplePriceTable();
    table.rows[2].curveFault = CurveFault::NotPositive;
    for (const bool latin : {false, true}) {
        SCOPED_TRACE(latin ? "Latin" : "Russian");
        const Sheet build = sheetOf(table, latin, writeWorkbook);
        const Sheet own = sheetOf(table, latin, builtInWorkbook);
        EXPECT_EQ(own.name, build.name);
        EXPECT_EQ(own.columnWidths, build.columnWidths);
        EXPECT_EQ(own.frozenRows, build.frozenRows);
        ASSERT_EQ(own.cells.size(), build.cells.size());
        for (const auto& [ref, cell] : build.cells) {
            SCOPED_TRACE(ref);
            const SheetCell mine = own.at(ref);
            EXPECT_EQ(mine.type, cell.type);
            if (cell.type == SheetCell::Type::Number)
                EXPECT_EQ(std::strtod(mine.value.c_str(), nullptr),
                          std::strtod(cell.value.c_str(), nullptr));
            else
                EXPECT_EQ(mine.value, cell.value);
            EXPECT_EQ(mine.numberFormat, cell.numberFormat);
            EXPECT_EQ(mine.bold, cell.bold);
            EXPECT_EQ(mine.fill, cell.fill);
        }
    }
}

}  // namespace
}  // namespace zolta::planning
