/*
 * Puts the class on dlopen, dlsym and dlclose, the last run by the shared pointer as its deleter.
 */
#include "ui/shared_library.h"

#include <dlfcn.h>

namespace zolta::ui {

void SharedLibrary::Closer::operator()(void* handle) const {
    ::dlclose(handle);
}

std::optional<SharedLibrary> SharedLibrary::open(const std::string& name, std::string* reason) {
    // RTLD_NOW makes an unresolved symbol fail here, where a reason can be given, instead of at
    // its first call.
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (reason) {
            const char* error = ::dlerror();
            *reason = error != nullptr ? error : name;
        }
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

void* SharedLibrary::symbol(const char* name) const {
    return ::dlsym(m_handle.get(), name);
}

}  // namespace zolta::ui
