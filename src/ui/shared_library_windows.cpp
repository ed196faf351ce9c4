#include <windows.h>

#include "ui/shared_library.h"
#include "ui/windows_text.h"

namespace zolta::ui {

void SharedLibrary::Closer::operator()(void* handle) const {
    ::FreeLibrary(static_cast<HMODULE>(handle));
}

std::optional<SharedLibrary> SharedLibrary::open(const std::string& name, std::string* reason) {
    // The program's own folder comes first in the search, so a DLL shipped beside it is found.
    HMODULE handle = ::LoadLibraryW(windows::wide(name).c_str());
    if (handle == nullptr) {
        if (reason)
            *reason = name + ": " + windows::reason(::GetLastError());
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

void* SharedLibrary::symbol(const char* name) const {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(m_handle.get()), name));
}

}  // namespace zolta::ui
