/*
 * Saves a price table where a confirmed dialog points and lets the next dialog start in the folder
 * that export went to. prepare fills the dialog before it is shown; write then takes the name and
 * type from it, builds all the bytes in memory and only then touches the disk. Both share
 * m_lastFolder, which is read from the memory file at most once and replaced after a successful
 * export. setWorkingFolder has to come first, since both use the path it forms.
 */
#include "planning/price/price_export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "planning/planning_messages.h"
#include "planning/price/price_table_csv.h"
#include "planning/price/price_table_xlsx.h"
#include "ui/file_io.h"
#include "ui/messages.h"
#include "ui/user_folders.h"
#include "ui/utf8.h"

namespace zolta::planning {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNamePrefixRussian = "Цена";
constexpr std::string_view kNamePrefixLatin = "Cena";
constexpr std::string_view kUnsafeCharacters = "/\\:*?\"<>|";
// The opponent field holds at most 49 characters; the name stays far below 255 bytes.
constexpr std::size_t kMaxOpponentCharacters = 49;
constexpr std::size_t kMaxMemoryBytes = 4096;
constexpr std::string_view kDialogTitleRussian = "Сохранить таблицу цен";
constexpr std::string_view kDialogTitleLatin = "Sohranit' tablicu cen";

// Only the name's side is lowered, so `extension` must be passed in lower case with its dot.
// Lengths count too: ".XLSX" matches ".xlsx", ".xls" does not.
bool hasExtension(std::string_view fileName, std::string_view extension) {
    const std::string found = fs::path(fileName).extension().string();
    return std::equal(
        found.begin(), found.end(), extension.begin(), extension.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

std::string dateText(ui::CalendarDate date) {
    return std::to_string(date.year) + '-' + twoDigits(date.month) + '-' + twoDigits(date.day);
}

// A file that gives no value becomes an empty folder, which prepare turns down as not absolute.
// Only line ends are stripped, since a folder's name may hold other blanks.
std::string readRememberedFolder(const std::string& memoryPath) {
    std::string folder = ui::readFilePrefix(memoryPath, kMaxMemoryBytes).value_or("");
    while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r'))
        folder.pop_back();
    return folder;
}

}  // namespace

ExportType exportTypeFor(std::string_view fileName, int filterIndex) {
    if (hasExtension(fileName, ".xlsx"))
        return ExportType::Workbook;
    if (hasExtension(fileName, ".csv"))
        return ExportType::Csv;
    // Reached by a name with another extension or none, such as "prices.txt"; every index but 2
    // means the workbook.
    return filterIndex == 2 ? ExportType::Csv : ExportType::Workbook;
}

std::string fileNameSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so Cyrillic passes
        // whole. The unsigned copy matters: as a negative char such a byte would count as below
        // 0x20.
        const bool unsafe =
            byte < 0x20 || byte == 0x7F || kUnsafeCharacters.find(c) != std::string_view::npos;
        safe += unsafe ? '_' : c;
    }
    // The underscore is trimmed as well, so replaced characters vanish at the ends: "?Spartak?"
    // becomes "_Spartak_", then "Spartak". A text of nothing else ends up empty.
    const auto trimmed = [](char c) { return c == ' ' || c == '.' || c == '_'; };
    while (!safe.empty() && trimmed(safe.back()))
        safe.pop_back();
    const auto first = std::find_if_not(safe.begin(), safe.end(), trimmed);
    safe.erase(safe.begin(), first);
    return safe;
}

std::string suggestedExportName(std::string_view opponent, ui::CalendarDate date,
                                std::string_view extension, bool latin) {
    std::string name(latin ? kNamePrefixLatin : kNamePrefixRussian);
    name += '-';
    // Cut first, cleaned second, so that a blank or dot left at the cut is trimmed too.
    if (const std::string part = fileNameSafe(ui::utf8Prefix(opponent, kMaxOpponentCharacters));
        !part.empty()) {
        name += part;
        name += '-';
    }
    name += dateText(date);
    name += '.';
    name += extension;
    return name;
}

void PriceExport::setWorkingFolder(const std::string& folder) {
    m_memoryPath = ui::textOf(ui::pathOf(folder) / kExportMemoryFile);
}

void PriceExport::prepare(ui::FileDialog& dialog, std::string_view opponent, bool latin) {
    // An empty folder also counts as read, so a missing memory file is not tried again at each
    // dialog.
    if (!m_lastFolder)
        m_lastFolder = readRememberedFolder(m_memoryPath);
    std::error_code ec;
    const fs::path lastFolder = ui::pathOf(*m_lastFolder);
    // A relative path would depend on the current directory. With the error code, a folder that
    // cannot be examined counts as gone instead of throwing.
    const bool lastExists = lastFolder.is_absolute() && fs::is_directory(lastFolder, ec);
    dialog.setTitle(std::string(latin ? kDialogTitleLatin : kDialogTitleRussian));
    dialog.setInitialDir(lastExists ? *m_lastFolder : ui::documentsFolder());
    dialog.setFileName(suggestedExportName(opponent, ui::today(), dialog.defaultExt(), latin));
    dialog.setFilterIndex(1);
}

ExportOutcome PriceExport::write(const PriceTable& table, const ui::FileDialog& dialog,
                                 bool latin) {
    std::error_code ec;
    // The absolute path serves the messages and the remembered folder; the file itself is written
    // under the dialog's name as given.
    fs::path target = fs::absolute(ui::pathOf(dialog.fileName()), ec);
    if (ec)
        target = ui::pathOf(dialog.fileName());
    std::string reason;
    std::optional<std::string> bytes;
    if (exportTypeFor(dialog.fileName(), dialog.filterIndex()) == ExportType::Csv)
        bytes = priceTableCsv(table, latin);
    else
        bytes = priceTableWorkbook(table, latin, &reason);
    // Both steps report through `reason`: without bytes the builder's text stands and nothing is
    // written, and an empty one counts as success below.
    if (bytes)
        reason = ui::writeFileAtomically(dialog.fileName(), *bytes);
    if (!reason.empty())
        return {exportFailedLine(ui::textOf(target), reason, latin),
                ui::unwritableFileMessage(dialog.fileName(), reason, latin)};

    // Remembering the folder is a convenience: a memory file that cannot be written only means
    // the next program start suggests the documents folder again.
    m_lastFolder = ui::textOf(target.parent_path());
    ui::writeFileAtomically(m_memoryPath, *m_lastFolder, ui::Durability::Unsynced);
    return {exportWrittenLine(ui::textOf(target), latin), {}};
}

}  // namespace zolta::planning
