/*
 * Looks up libxlsxwriter's functions at run time and hands them out as one table. The first call
 * of xlsxWriter opens the library through openLibrary, which fills the table name by name with
 * take; the outcome, good or bad, then stays in a static. The table is given out only when every
 * name was found, so a caller that gets a pointer need not check single functions.
 */
#include "planning/price/xlsx_writer.h"

#include <optional>

#include "planning/price/xlsx_writer_name.h"
#include "ui/shared_library.h"

namespace zolta::planning {
namespace {

// Each function by its exported name; the first that is missing names itself in `missing`.
template <typename Function>
void take(const ui::SharedLibrary& library, const char* name, Function& function,
          const char*& missing) {
    // `Function` is deduced from the field passed in, so a name paired with the wrong field would
    // still compile and then be called with the wrong signature.
    function = reinterpret_cast<Function>(library.symbol(name));
    if (function == nullptr && missing == nullptr)
        missing = name;
}

// An empty `library` is the mark of failure, whatever `functions` holds; the pointers are usable
// only while the library is held open beside them.
struct Opened {
    std::optional<ui::SharedLibrary> library;
    XlsxWriter functions{};
    std::string reason;  // why there are none
};

Opened openLibrary() {
    Opened opened;
    const std::string name(kXlsxWriterLibrary);
    opened.library = ui::SharedLibrary::open(name, &opened.reason);
    if (!opened.library)
        return opened;
    const ui::SharedLibrary& library = *opened.library;
    XlsxWriter& f = opened.functions;
    const char* missing = nullptr;
    take(library, "workbook_new", f.workbookNew, missing);
    take(library, "workbook_set_properties", f.workbookSetProperties, missing);
    take(library, "workbook_add_worksheet", f.workbookAddWorksheet, missing);
    take(library, "workbook_add_format", f.workbookAddFormat, missing);
    take(library, "workbook_close", f.workbookClose, missing);
    take(library, "format_set_bold", f.formatSetBold, missing);
    take(library, "format_set_align", f.formatSetAlign, missing);
    take(library, "format_set_bottom", f.formatSetBottom, missing);
    take(library, "format_set_num_format", f.formatSetNumFormat, missing);
    take(library, "format_set_pattern", f.formatSetPattern, missing);
    take(library, "format_set_bg_color", f.formatSetBgColor, missing);
    take(library, "worksheet_set_column", f.worksheetSetColumn, missing);
    take(library, "worksheet_freeze_panes", f.worksheetFreezePanes, missing);
    take(library, "worksheet_write_string", f.worksheetWriteString, missing);
    take(library, "worksheet_write_number", f.worksheetWriteNumber, missing);
    take(library, "worksheet_write_blank", f.worksheetWriteBlank, missing);
    take(library, "lxw_strerror", f.lxwStrerror, missing);
    // One missing function gives up the whole library, so no half-filled table gets out. The
    // lookups after the first miss still run, but the reason names just that first one.
    if (missing != nullptr) {
        opened.reason = name + ": " + missing;
        opened.library.reset();
    }
    return opened;
}

}  // namespace

const XlsxWriter* xlsxWriter(std::string* reason) {
    // Set up once, with other threads waiting for it. A failure is kept too, so a library
    // installed later is found only after a restart.
    static const Opened opened = openLibrary();
    if (opened.library)
        return &opened.functions;
    if (reason)
        *reason = opened.reason;
    return nullptr;
}

}  // namespace zolta::planning
