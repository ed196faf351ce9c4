#pragma once
// A shared library opened while the program runs, for a feature whose library would otherwise
// be loaded at every start; closed again when the last copy goes.

#include <memory>
#include <optional>
#include <string>

namespace zolta::ui {

class SharedLibrary {
public:
    // The library by the name the system's loader finds it under; none, with the loader's
    // reason in `reason`, where it cannot be opened.
    static std::optional<SharedLibrary> open(const std::string& name, std::string* reason);

    // The address of a symbol the library exports, or null.
    void* symbol(const char* name) const;

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    explicit SharedLibrary(void* handle) : m_handle(handle, Closer{}) {}

    std::shared_ptr<void> m_handle;
};

}  // namespace zolta::ui
