#pragma once
// Where the HTML files go and how they are written: into the working directory, and a file that
// cannot be written is reported in an error box while the program goes on.

#include <string>
#include <string_view>

#include "ui/platform.h"

namespace zolta::reports {

inline constexpr std::string_view kReportFile = "match.htm";
inline constexpr std::string_view kExtendedFile = "matchExt.htm";
inline constexpr std::string_view kManualFile = "helpzv.htm";

// The working directory's path, "/" and the file name: what the HTML views are pointed at.
std::string workingPath(std::string_view fileName);

// Writes the bytes in one piece; on failure shows the path and the reason and returns false.
bool writeReportFile(ui::Platform& platform, const std::string& path, std::string_view bytes,
                     bool latin);

}  // namespace zolta::reports
