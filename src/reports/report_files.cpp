#include "reports/report_files.h"

#include <filesystem>

#include "ui/file_io.h"
#include "ui/messages.h"

namespace zolta::reports {

std::string workingPath(std::string_view fileName) {
    // The system's own separator: '/' here, '\\' on Windows after the folder it names that way.
    std::string path = ui::currentDirectory();
    path += static_cast<char>(std::filesystem::path::preferred_separator);
    path += fileName;
    return path;
}

bool writeReportFile(ui::Platform& platform, const std::string& path, std::string_view bytes,
                     bool latin) {
    const std::string error = ui::writeFileAtomically(path, bytes, ui::Durability::Unsynced);
    if (error.empty())
        return true;
    platform.showError(ui::unwritableFileMessage(path, error, latin));
    return false;
}

}  // namespace zolta::reports
