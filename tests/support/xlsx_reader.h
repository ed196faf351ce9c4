#pragma once
// Just enough of a workbook reader for the tests to see what a spreadsheet would: the first
// sheet's cells with their types and values, each cell's number format, font weight and fill,
// the column widths and the frozen rows. An .xlsx file is a zip of XML parts; the zip is read
// with zlib and the XML by its few fixed shapes, which the tests assert as they go.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zolta::test_support {

// The parts of a zip archive by name, inflated; throws std::runtime_error on a damaged archive.
std::map<std::string, std::string> unzipParts(std::string_view archive);

struct SheetCell {
    enum class Type { Number, Text, Blank };
    Type type = Type::Blank;
    std::string value;         // the number as written in the file, or the text
    std::string numberFormat;  // the format code, "General" for none
    bool bold = false;
    std::string fill;  // "RRGGBB" of a solid fill, empty without one
};

struct Sheet {
    std::map<std::string, SheetCell> cells;  // by reference, "A1"
    std::map<int, double> columnWidths;      // by column, 1 for A
    int frozenRows = 0;
    std::string name;

    // The cell, or a blank one when the file has none there.
    SheetCell at(const std::string& reference) const;
};

// The first sheet of the workbook; throws std::runtime_error when a part it needs is missing.
Sheet readFirstSheet(std::string_view workbookBytes);

}  // namespace zolta::test_support
