#pragma once
// The small files of the working directory that steer start-up: the developer-mode marker, the
// Latin-caption marker and the last-file memory.

#include <optional>
#include <string>

namespace zolta::app {

inline constexpr const char* kDebugMarkerFile = "debug.zup";
inline constexpr const char* kLatinMarkerFile = "lat.dat";
inline constexpr const char* kToolsFile = "tools.dat";
inline constexpr std::size_t kMaxPathBytes = 255;

// Developer mode: none when "debug.zup" is absent, otherwise its first byte (0 for an empty file).
std::optional<char> readDebugMarker();
bool hasLatinMarker();
// The last-file path: the first 255 bytes of the file, up to the first zero byte.
std::string readLastFilePath(const std::string& toolsFilePath);

}  // namespace zolta::app
