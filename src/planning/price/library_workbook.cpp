// The workbook through libxlsxwriter: the library writes the file into a scratch file, which is
// read back as the workbook's bytes.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "planning/price/workbook_sheet.h"
#include "planning/price/xlsx_writer.h"
#include "ui/classic_numbers.h"
#include "ui/file_io.h"

namespace zolta::planning {
namespace {

// The sheet that libraryWorkbook hands to its content callback. It owns nothing: the workbook, the
// worksheet and the cached formats belong to the library and are freed when the workbook is
// closed, so no call may reach this object after that.
class LibrarySheet final : public WorkbookSheet {
public:
    LibrarySheet(const XlsxWriter& x, lxw_workbook* workbook, lxw_worksheet* sheet)
        : m_x(x), m_workbook(workbook), m_sheet(sheet) {}

    void setColumnWidth(int column, double width) override {
        const auto col = static_cast<lxw_col_t>(column);
        m_x.worksheetSetColumn(m_sheet, col, col, width, nullptr);
    }

    void freezeRows(int rows) override {
        m_x.worksheetFreezePanes(m_sheet, static_cast<lxw_row_t>(rows), 0);
    }

    // A value that is neither a number nor a text still writes a blank cell, so that its fill and
    // border show. The text goes through a std::string because a string_view need not end in a
    // null, which the library's C function relies on.
    void write(int row, int column, CellValue value, const CellFormat& format) override {
        const auto line = static_cast<lxw_row_t>(row);
        const auto col = static_cast<lxw_col_t>(column);
        lxw_format* look = formatFor(format);
        if (const double* number = std::get_if<double>(&value))
            m_x.worksheetWriteNumber(m_sheet, line, col, *number, look);
        else if (const std::string_view* text = std::get_if<std::string_view>(&value))
            m_x.worksheetWriteString(m_sheet, line, col, std::string(*text).c_str(), look);
        else
            m_x.worksheetWriteBlank(m_sheet, line, col, look);
    }

private:
    // One library format for each look, made when first written: the library numbers its
    // formats in the order cells first use them.
    lxw_format* formatFor(const CellFormat& format) {
        // Looks are compared by value, so two cells with equal CellFormats share one library
        // format, and only a look not met before adds another to the workbook.
        const auto found = std::find_if(m_formats.begin(), m_formats.end(),
                                        [&](const auto& known) { return known.first == format; });
        if (found != m_formats.end())
            return found->second;
        lxw_format* made = m_x.workbookAddFormat(m_workbook);
        m_formats.emplace_back(format, made);
        if (!format.numberFormat.empty())
            m_x.formatSetNumFormat(made, format.numberFormat.c_str());
        if (format.fill) {
            // The solid pattern makes the background colour cover the whole cell.
            m_x.formatSetPattern(made, LXW_PATTERN_SOLID);
            m_x.formatSetBgColor(made, *format.fill);
        }
        if (format.bold)
            m_x.formatSetBold(made);
        if (format.centred)
            m_x.formatSetAlign(made, LXW_ALIGN_CENTER);
        if (format.bottomBorder)
            m_x.formatSetBottom(made, LXW_BORDER_THIN);
        return made;
    }

    const XlsxWriter& m_x;
    lxw_workbook* m_workbook;
    lxw_worksheet* m_sheet;
    std::vector<std::pair<CellFormat, lxw_format*>> m_formats;  // a few in a sheet
};

}  // namespace

// Returns the workbook's bytes, or nothing with the reason in `error`, which may be null. The
// content callback runs at most once, and not at all when the library, the scratch file, the
// workbook or the worksheet cannot be had.
std::optional<std::string> libraryWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                           std::string* error) {
    const auto fail = [error](std::string reason) -> std::optional<std::string> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    std::string unavailable;
    const XlsxWriter* library = xlsxWriter(&unavailable);
    if (library == nullptr)
        return fail(unavailable);
    const XlsxWriter& x = *library;
    const ui::ScratchFile scratch;
    if (scratch.path().empty())
        return fail(scratch.error());

    // Stays in scope until the function returns, so it covers the closing call, which writes the
    // file, as well as the filling of the sheet.
    const ui::ClassicNumbers classic;
    lxw_workbook* workbook = x.workbookNew(scratch.path().c_str());
    // errno can be 0 here, and its text would then describe no error, so ENOMEM stands in for it.
    if (workbook == nullptr)
        return fail(std::strerror(errno != 0 ? errno : ENOMEM));
    // The library's title field is a plain char pointer, so it needs a writable, null-terminated
    // buffer that outlives the call below.
    std::string title(texts.title);
    lxw_doc_properties properties{};
    properties.title = title.data();
    x.workbookSetProperties(workbook, &properties);
    lxw_worksheet* sheet = x.workbookAddWorksheet(workbook, std::string(texts.sheet).c_str());
    if (sheet != nullptr) {
        LibrarySheet filled(x, workbook, sheet);
        content(filled);
    }
    // Closing writes the file and frees the workbook, whatever it returns.
    const lxw_error closed = x.workbookClose(workbook);
    // Tested only after the close, so that a workbook without its worksheet is freed too. It comes
    // before the closing result because it is the earlier failure.
    if (sheet == nullptr)
        return fail("the worksheet could not be added");
    if (closed != LXW_NO_ERROR)
        return fail(x.lxwStrerror(closed));

    std::string reason;
    std::optional<std::string> bytes = ui::readFile(scratch.path(), &reason);
    if (!bytes)
        return fail(reason);
    return bytes;
}

}  // namespace zolta::planning
