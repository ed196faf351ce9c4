#include <clocale>
#include <cstdlib>

#include "support/environment.h"

namespace zolta::test_support {

void setVariable(const char* name, const std::string& value) {
    ::_putenv_s(name, value.c_str());
}

// An empty value removes the variable on Windows.
void unsetVariable(const char* name) {
    ::_putenv_s(name, "");
}

// The C runtime knows its locales by the names the system gives them; nothing to compile.
std::string commaLocale(const std::filesystem::path&) {
    for (const char* name : {"Russian_Russia.1251", "German_Germany.1252", "French_France.1252"}) {
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        const bool found = std::setlocale(LC_NUMERIC, name) != nullptr;
        std::setlocale(LC_NUMERIC, previous.c_str());
        if (found)
            return name;
    }
    return {};
}

}  // namespace zolta::test_support
