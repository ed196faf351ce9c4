#include "reports/report_files.h"

#include "ui/file_io.h"

namespace zolta::reports {

std::string workingPath(std::string_view fileName) {
    std::string path = ui::currentDirectory();
    path += '/';
    path += fileName;
    return path;
}

bool writeReportFile(ui::Platform& platform, const std::string& path, std::string_view bytes,
                     bool latin) {
    const std::string error = ui::writeFileAtomically(path, bytes, ui::Durability::Unsynced);
    if (error.empty())
        return true;
    platform.showError((latin ? "Ne udalos' zapisat' fail " : "Не удалось записать файл ") + path +
                       ": " + error);
    return false;
}

}  // namespace zolta::reports
