/*
 * Converts text between UTF-8 and UTF-16 through the Windows API and turns Windows error codes
 * into words. Both conversions call the system twice, once to measure and once to fill a string of
 * that size. Path names, environment values and system messages all pass through these two
 * functions, and the wording of an error tries the errno table before asking the system.
 */
#include "ui/windows_text.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zolta::ui::windows {

std::wstring wide(std::string_view utf8Text) {
    // The API reports a length of 0 as an error, so empty text is answered here.
    if (utf8Text.empty())
        return {};
    const int size = static_cast<int>(utf8Text.size());
    // The length is passed explicitly, so the view needs no terminating zero and none is counted
    // in the result.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, text.data(), length);
    return text;
}

std::string utf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring wideName(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    std::string bytes;
    bytes.reserve(native.size());
    for (const wchar_t unit : native) {
        // A unit above 0xFF cannot be a single byte of narrow text, so the whole name is taken as
        // already wide.
        if (unit > 0xFF)
            return native;
        bytes.push_back(static_cast<char>(unit));
    }
    // This call just tests the bytes: the strict flag makes it return 0 for malformed UTF-8. Units
    // 0xC3 0xA9 pass and become the one letter 0xE9, while a lone 0xE9 fails and the name is kept.
    // An empty path also measures 0, which is why the size is checked too.
    const int size = static_cast<int>(bytes.size());
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (size > 0 && length == 0)
        return native;  // no UTF-8: a wide name of Latin-1 letters only
    return wide(bytes);
}

std::string environment(const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    return value != nullptr ? utf8(value) : std::string();
}

int errnoOf(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        // 0 is no errno value for an error, so reason() can take it as the sign to ask the system.
        default:
            return 0;
    }
}

std::string reason(unsigned long code) {
    if (const int error = errnoOf(code); error != 0)
        return std::strerror(error);
    wchar_t* message = nullptr;
    // With the allocate flag the system writes a buffer's address into `message`, hence the cast
    // of a pointer to a pointer. Inserts are ignored because no arguments are supplied for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring_view text(message, message != nullptr ? length : 0);
    // System messages usually end in a full stop and a line break; a text ending in ".\r\n" loses
    // all three characters and can stand inside a longer sentence.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.remove_suffix(1);
    // The words are copied before the buffer is freed, since `text` is a view into it. If the
    // system had no message, the code number is given instead.
    std::string words = text.empty() ? "Windows error " + std::to_string(code) : utf8(text);
    ::LocalFree(message);
    return words;
}

}  // namespace zolta::ui::windows
