// The program's own workbook: a zip whose stored parts are the seven a spreadsheet needs, each
// with its CRC; its cells hold texts escaped as XML with their Cyrillic letters kept, numbers with
// a point and every digit the program shows, and the looks, widths and frozen rows it was given.

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "planning/price/stored_zip.h"
#include "planning/price/workbook_sheet.h"
#include "support/xlsx_reader.h"

namespace zolta::planning {
namespace {

using test_support::Sheet;
using test_support::SheetCell;

// Builds workbooks in memory through `builtInWorkbook` and checks them on two levels: the raw zip
// bytes, read by offset with `little`, and the parsed sheet or unzipped parts that the xlsx reader
// returns. Each sheet is filled by a callback, so a test states only the cells it needs, while
// titles fall back to plain defaults. The tests go from the CRC alone to the zip layout, then to
// texts, numbers and looks. They share no state and need no order.
std::string workbookOf(const SheetContent& content,
                       WorkbookTexts texts = {.title = "Title", .sheet = "Sheet"}) {
    std::string error;
    const std::optional<std::string> bytes = builtInWorkbook(texts, content, &error);
    // A gtest `ASSERT_` needs a function returning void, so failure is only recorded here; the
    // empty string returned below then stands in for the missing workbook.
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

// Reads `width` bytes, at most 4, as a little-endian number: 50 4B 03 04 gives 0x04034B50. `at()`
// throws when a wrong offset runs past the end.
std::uint32_t little(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one. The cast to
    // unsigned char keeps bytes from 0x80 up from being sign-extended over the bits already
    // gathered.
    for (int i = width - 1; i >= 0; --i)
        value =
            value << 8U | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

TEST(StoredZip, ComputesTheCrcOfZip) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::uint32_t crc;
    };
    // "123456789" is the customary check input for CRC-32. The bytes above 0x7F would give another
    // result if they were taken as negative chars.
    const Case cases[] = {
        {"Empty", "", 0},
        {"CheckValue", "123456789", 0xCBF43926U},
        {"HighBytes", "\xFF\x80", 0x3F456CADU},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crc32(c.bytes), c.crc) << c.name;
}

TEST(BuiltInWorkbook, StoresTheSevenPartsInOrderEachWithItsCrc) {
    const std::string bytes = workbookOf([](WorkbookSheet& sheet) { sheet.write(0, 0, 1.0, {}); });
    // The local headers one after another: each entry stored, as large as its data.
    const std::vector<std::string> expected = {
        "[Content_Types].xml",      "_rels/.rels",
        "xl/workbook.xml",          "xl/_rels/workbook.xml.rels",
        "xl/worksheets/sheet1.xml", "xl/styles.xml",
        "docProps/core.xml"};
    std::size_t at = 0;
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        // Asserted because every later offset in this entry counts from `at`; without the
        // signature there, the remaining reads mean nothing.
        ASSERT_EQ(little(bytes, at, 4), 0x04034B50U);
        EXPECT_EQ(little(bytes, at + 8, 2), 0U) << "stored";
        // Compressed and uncompressed size must agree, since method 0 copies the data as it is.
        EXPECT_EQ(little(bytes, at + 18, 4), little(bytes, at + 22, 4));
        const std::uint32_t nameLength = little(bytes, at + 26, 2);
        EXPECT_EQ(bytes.substr(at + 30, nameLength), name);
        // A local header has 30 fixed bytes, then the name, the extra field and the data; skipping
        // all four lands on the next entry.
        at += 30 + nameLength + little(bytes, at + 28, 2) + little(bytes, at + 18, 4);
    }
    // After seven steps `at` stands just past the last entry, so this also shows that no eighth
    // one comes before the directory.
    EXPECT_EQ(little(bytes, at, 4), 0x02014B50U) << "the central directory follows";

    // The reader checks every CRC and size against the data.
    const auto parts = test_support::unzipParts(bytes);
    ASSERT_EQ(parts.size(), expected.size());
    for (const std::string& name : expected) {
        ASSERT_TRUE(parts.contains(name)) << name;
        EXPECT_TRUE(parts.at(name).starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"")) << name;
    }
    // Stored parts are readable in the raw bytes, so the tag can be found there. Swapping one
    // character leaves all sizes and offsets right, and only the CRC can give the damage away.
    std::string damaged = bytes;
    damaged[bytes.find("<sheetData>")] = '{';
    EXPECT_THROW(test_support::unzipParts(damaged), std::runtime_error);

    EXPECT_EQ(workbookOf([](WorkbookSheet& sheet) { sheet.write(0, 0, 1.0, {}); }), bytes)
        << "the same sheet gives the same bytes";
}

TEST(BuiltInWorkbook, EscapesTextsAndKeepsTheirLetters) {
    constexpr std::string_view kText = " Спартак & \"Динамо\" <2:1> ";
    const std::string bytes =
        workbookOf([&](WorkbookSheet& sheet) { sheet.write(0, 0, kText, {}); },
                   {.title = "Цена & <доход> \"1\"", .sheet = "Лист & \"1\""});
    const Sheet sheet = test_support::readFirstSheet(bytes);
    EXPECT_EQ(sheet.name, "Лист & \"1\"");
    EXPECT_EQ(sheet.at("A1").type, SheetCell::Type::Text);
    EXPECT_EQ(sheet.at("A1").value, kText) << "blanks at the ends kept";

    const auto parts = test_support::unzipParts(bytes);
    // The search runs from the tag's closing `>` to `</t>`, so it covers both outer blanks and
    // leaves the tag's attributes open.
    EXPECT_NE(parts.at("xl/worksheets/sheet1.xml")
                  .find("> Спартак &amp; &quot;Динамо&quot; &lt;2:1&gt; </t>"),
              std::string::npos);
    // The sheet name sits inside a quoted attribute, where a bare quote would end the value early.
    EXPECT_NE(parts.at("xl/workbook.xml").find("name=\"Лист &amp; &quot;1&quot;\""),
              std::string::npos);
    EXPECT_NE(parts.at("docProps/core.xml")
                  .find("<dc:title>Цена &amp; &lt;доход&gt; &quot;1&quot;</dc:title>"),
              std::string::npos);
}

TEST(BuiltInWorkbook, WritesNumbersWithAPointAndEveryDigitShown) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    // The expected texts carry up to 15 significant digits, and exponents have neither a plus sign
    // nor leading zeros.
    const Case cases[] = {
        {"FifteenDigits", 0.0473333333333334, "0.0473333333333334"},
        {"Tenths", 83 / 10.0, "8.3"},
        {"Negative", -5, "-5"},
        {"Whole", 118740, "118740"},
        {"Large", 1.5e20, "1.5E20"},
        {"Small", 1e-6, "1E-6"},
    };
    const Sheet sheet = test_support::readFirstSheet(workbookOf([&](WorkbookSheet& s) {
        for (std::size_t i = 0; i < std::size(cases); ++i)
            s.write(static_cast<int>(i), 0, cases[i].value, {});
    }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const SheetCell cell = sheet.at("A" + std::to_string(i + 1));
        EXPECT_EQ(cell.type, SheetCell::Type::Number);
        EXPECT_EQ(cell.value, cases[i].text);
        // Compared exactly: the text must read back as the very same double, not merely a near
        // one.
        EXPECT_EQ(std::strtod(cell.value.c_str(), nullptr), cases[i].value);
    }
}

TEST(BuiltInWorkbook, GivesEachCellItsLookAndTheSheetItsLayout) {
    const CellFormat heading{.bold = true, .centred = true, .bottomBorder = true};
    const CellFormat green{.numberFormat = "#,##0", .fill = 0xC6EFCE};
    const CellFormat amber{.numberFormat = "0.000", .fill = 0xFFEB9C};
    // Written out of order: the file lists rows and cells in order, as Excel needs.
    const std::string bytes = workbookOf([&](WorkbookSheet& sheet) {
        // Indexes count from 0: row 2 is the sheet's row 3, and column 27 is AB, as 25 is Z and 26
        // is AA.
        sheet.write(2, 27, 3.0, amber);
        // A cell without a value must still be written, or its fill would be lost. The empty text
        // in C2 is expected to come out as the same kind of blank.
        sheet.write(1, 1, std::monostate{}, green);
        sheet.write(1, 0, 1.0, green);
        sheet.write(1, 2, std::string_view(), green);
        sheet.write(0, 0, std::string_view("A"), heading);
        sheet.write(0, 1, std::string_view("B"), {});
        // Width 8 is 8 * 7 + 5 = 61 pixels; 61 / 7 cut down to 1/256 gives 8.7109375. Below 1 the
        // padding scales too: 0.5 is 6 pixels, and 6 / 7 gives 0.85546875.
        sheet.setColumnWidth(0, 8);
        sheet.setColumnWidth(1, 15);
        sheet.setColumnWidth(2, 0.5);
        sheet.freezeRows(1);
    });
    const Sheet sheet = test_support::readFirstSheet(bytes);
    struct Case {
        const char* ref;
        SheetCell::Type type;
        const char* numberFormat;
        bool bold;
        const char* fill;
    };
    const Case cases[] = {
        {"A1", SheetCell::Type::Text, "General", true, ""},
        {"B1", SheetCell::Type::Text, "General", false, ""},
        {"A2", SheetCell::Type::Number, "#,##0", false, "C6EFCE"},
        {"B2", SheetCell::Type::Blank, "#,##0", false, "C6EFCE"},
        {"C2", SheetCell::Type::Blank, "#,##0", false, "C6EFCE"},
        {"AB3", SheetCell::Type::Number, "0.000", false, "FFEB9C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        ASSERT_TRUE(sheet.cells.contains(c.ref));
        const SheetCell cell = sheet.at(c.ref);
        EXPECT_EQ(cell.type, c.type);
        EXPECT_EQ(cell.numberFormat, c.numberFormat);
        EXPECT_EQ(cell.bold, c.bold);
        EXPECT_EQ(cell.fill, c.fill);
    }
    // Excel's widths with the cell padding in, as libxlsxwriter stores them.
    EXPECT_EQ(sheet.columnWidths,
              (std::map<int, double>{{1, 8.7109375}, {2, 15.7109375}, {3, 0.85546875}}));
    EXPECT_EQ(sheet.frozenRows, 1);

    const auto parts = test_support::unzipParts(bytes);
    const std::string& xml = parts.at("xl/worksheets/sheet1.xml");
    EXPECT_LT(xml.find("<row r=\"1\"><c r=\"A1\""), xml.find("<c r=\"B1\""));
    EXPECT_LT(xml.find("<c r=\"B1\""), xml.find("<row r=\"2\"><c r=\"A2\""));
    EXPECT_LT(xml.find("<c r=\"B2\""), xml.find("<row r=\"3\"><c r=\"AB3\""));
    // With one row frozen, the scrolling pane begins at row 2.
    EXPECT_NE(xml.find("topLeftCell=\"A2\""), std::string::npos);
    const std::string& styles = parts.at("xl/styles.xml");
    // Four looks: the default one, heading, green and amber. Green is used by three cells but
    // counted once.
    EXPECT_NE(styles.find("<cellXfs count=\"4\">"), std::string::npos) << "one style a look";
    EXPECT_NE(styles.find("borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" "
                          "applyAlignment=\"1\"><alignment horizontal=\"center\"/>"),
              std::string::npos);
}

}  // namespace
}  // namespace zolta::planning
