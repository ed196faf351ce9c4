// Where the system has libxlsxwriter to open, the workbook is the library's; a system that lacks
// it says so.

#include "planning/price/workbook_sheet.h"

namespace zolta::planning {

std::optional<std::string> writeWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                         std::string* error) {
    return libraryWorkbook(texts, content, error);
}

}  // namespace zolta::planning
