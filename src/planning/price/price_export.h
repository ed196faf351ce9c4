#pragma once
// The price planner's table saved for the user: as an Excel workbook or as CSV, chosen by the
// file's extension or the dialog's type; the dialog starts in the folder of the last export and
// suggests a name from the opponent and the date; the folder is remembered in the working folder.

#include <optional>
#include <string>
#include <string_view>

#include "planning/price/price_plan.h"
#include "ui/calendar.h"
#include "ui/controls.h"

namespace zolta::planning {

// The folder of the last export, as path bytes; beside the program's other side files.
inline constexpr const char* kExportMemoryFile = "export.dat";

enum class ExportType { Workbook, Csv };

// By the name's extension (".xlsx" or ".csv", any case), else by the dialog's type: the
// workbook is its first, CSV its second.
ExportType exportTypeFor(std::string_view fileName, int filterIndex);

// The text as a part of a file name that every common file system takes: no folder separators,
// no characters Windows refuses, no control characters, no blanks or dots at either end.
std::string fileNameSafe(std::string_view text);

// "Цена-Спартак-2026-12-26.xlsx" for the extension "xlsx"; without an opponent
// "Цена-2026-12-26.xlsx".
std::string suggestedExportName(std::string_view opponent, ui::CalendarDate date,
                                std::string_view extension, bool latin);

// What an export left: the line for the planner's window, and the box's text when it failed.
struct ExportOutcome {
    std::string status;
    std::string error;
};

class PriceExport {
public:
    // The memory file is placed in this folder now, so that a dialog that moves the current
    // directory later does not move it.
    void setWorkingFolder(const std::string& folder);

    // The dialog's title, its folder (the last export's while it exists, else the user's
    // documents folder), its suggested name and its first type.
    void prepare(ui::FileDialog& dialog, std::string_view opponent, bool latin);

    // Writes the table where the confirmed dialog points, through a temporary file that replaces
    // the old one only when complete, and remembers its folder.
    ExportOutcome write(const PriceTable& table, const ui::FileDialog& dialog, bool latin);

private:
    std::string m_memoryPath;
    std::optional<std::string> m_lastFolder;  // read from the memory file when first needed
};

}  // namespace zolta::planning
