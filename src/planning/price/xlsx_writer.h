#pragma once
// The functions of libxlsxwriter the workbook export calls, taken from the library when the first
// workbook is written: linked, the library and the libcrypto it brings would be loaded at every
// start of the program for a file seldom made.

#include <xlsxwriter.h>

#include <string>

namespace zolta::planning {

struct XlsxWriter {
    decltype(&::workbook_new) workbookNew;
    decltype(&::workbook_set_properties) workbookSetProperties;
    decltype(&::workbook_add_worksheet) workbookAddWorksheet;
    decltype(&::workbook_add_format) workbookAddFormat;
    decltype(&::workbook_close) workbookClose;
    decltype(&::format_set_bold) formatSetBold;
    decltype(&::format_set_align) formatSetAlign;
    decltype(&::format_set_bottom) formatSetBottom;
    decltype(&::format_set_num_format) formatSetNumFormat;
    decltype(&::format_set_pattern) formatSetPattern;
    decltype(&::format_set_bg_color) formatSetBgColor;
    decltype(&::worksheet_set_column) worksheetSetColumn;
    decltype(&::worksheet_freeze_panes) worksheetFreezePanes;
    decltype(&::worksheet_write_string) worksheetWriteString;
    decltype(&::worksheet_write_number) worksheetWriteNumber;
    decltype(&::worksheet_write_blank) worksheetWriteBlank;
    decltype(&::lxw_strerror) lxwStrerror;
};

// The library's functions, opened once and kept; none, with the reason in `reason`, where the
// library or one of them cannot be found.
const XlsxWriter* xlsxWriter(std::string* reason);

}  // namespace zolta::planning
