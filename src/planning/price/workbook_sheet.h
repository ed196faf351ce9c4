#pragma once
// A one-sheet workbook as the price table fills it, whoever writes the file: column widths,
// frozen heading rows, and cells that hold a text, a number or nothing, each with its look.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zolta::planning {

struct CellFormat {
    bool bold = false;
    bool centred = false;
    bool bottomBorder = false;          // a thin line under the cell
    std::string numberFormat;           // Excel's code ("#,##0"); empty for General
    std::optional<std::uint32_t> fill;  // 0xRRGGBB of a solid fill

    bool operator==(const CellFormat&) const = default;
};

// Nothing (a blank that still shows its format), a number or a UTF-8 text; an empty text is a
// blank, as libxlsxwriter writes it.
using CellValue = std::variant<std::monostate, double, std::string_view>;

// Rows and columns count from 0; widths are in characters of the default font.
class WorkbookSheet {
public:
    virtual void setColumnWidth(int column, double width) = 0;
    virtual void freezeRows(int rows) = 0;
    virtual void write(int row, int column, CellValue value, const CellFormat& format) = 0;

protected:
    ~WorkbookSheet() = default;
};

struct WorkbookTexts {
    std::string_view title;  // the document's title property
    std::string_view sheet;  // the sheet's name
};

using SheetContent = std::function<void(WorkbookSheet&)>;

// A writer: the workbook's bytes, or none with the reason in `error`.
using WorkbookWriter = std::optional<std::string> (*)(const WorkbookTexts& texts,
                                                      const SheetContent& content,
                                                      std::string* error);

// Through libxlsxwriter, opened when first asked for; fails where it cannot be opened.
std::optional<std::string> libraryWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                           std::string* error);
// The program's own Office Open XML: a zip of stored parts, which never fails.
std::optional<std::string> builtInWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                           std::string* error);
// The writer this build exports with: the library on a desktop, the program's own where no
// library can be opened.
std::optional<std::string> writeWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                         std::string* error);

}  // namespace zolta::planning
