#pragma once
// The Windows build's boundary between the program's UTF-8 text and the system's UTF-16 names.

#include <filesystem>
#include <string>
#include <string_view>

namespace zolta::ui::windows {

// The system's name of a path. A path made from the program's text holds one byte in each unit
// (the library reads narrow text byte by byte) and is read as UTF-8; one the system gave (the
// current or the temporary folder) is already wide and is kept.
std::wstring wideName(const std::filesystem::path& path);

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

// The variable from the environment as UTF-8, empty when unset.
std::string environment(const wchar_t* name);

// errno's value for a Windows error code, or 0 where none fits.
int errnoOf(unsigned long code);
// The reason in the words the POSIX build uses where errno has a word for it, otherwise the
// system's message.
std::string reason(unsigned long code);

}  // namespace zolta::ui::windows
