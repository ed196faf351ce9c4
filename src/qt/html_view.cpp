#include "qt/html_view.h"

#include <filesystem>

#include "ui/cp1251.h"
#include "ui/file_io.h"

namespace zolta::qt {

std::optional<QString> readHtmlFile(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    const std::optional<std::string> bytes = ui::readFile(std::filesystem::path(path));
    if (!bytes)
        return std::nullopt;
    return QString::fromStdString(ui::fromCp1251(*bytes));
}

}  // namespace zolta::qt
