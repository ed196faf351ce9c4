// Where programs cannot open libraries while they run (WebAssembly without its dynamic linking):
// every library is missing, with that as the reason, so the feature that wanted it says so.

#include "ui/shared_library.h"

namespace zolta::ui {

void SharedLibrary::Closer::operator()(void* /*handle*/) const {}

std::optional<SharedLibrary> SharedLibrary::open(const std::string& name, std::string* reason) {
    if (reason)
        *reason = name + ": cannot open shared libraries on this platform";
    return std::nullopt;
}

void* SharedLibrary::symbol(const char* /*name*/) const {
    return nullptr;
}

}  // namespace zolta::ui
