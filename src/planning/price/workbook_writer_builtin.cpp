// Where programs cannot open libraries (WebAssembly), the program writes the workbook itself.

#include "planning/price/workbook_sheet.h"

namespace zolta::planning {

std::optional<std::string> writeWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                         std::string* error) {
    return builtInWorkbook(texts, content, error);
}

}  // namespace zolta::planning
