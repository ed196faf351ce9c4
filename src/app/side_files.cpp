/*
 * Reads the marker files and the remembered season path from disk, reporting an absent file as a
 * plain value.
 */
#include "app/side_files.h"

#include "ui/file_io.h"

namespace zolta::app {

std::optional<char> readDebugMarker() {
    const auto bytes = ui::readFilePrefix(kDebugMarkerFile, 1);
    if (!bytes)
        return std::nullopt;
    return bytes->empty() ? '\0' : bytes->front();
}

bool hasLatinMarker() {
    // Zero bytes are requested because only the file's presence counts.
    return ui::readFilePrefix(kLatinMarkerFile, 0).has_value();
}

std::string readLastFilePath(const std::string& toolsFilePath) {
    const auto bytes = ui::readFilePrefix(toolsFilePath, kMaxPathBytes);
    if (!bytes)
        return {};
    // Without a zero byte find gives npos, and substr keeps everything.
    return bytes->substr(0, bytes->find('\0'));
}

}  // namespace zolta::app
