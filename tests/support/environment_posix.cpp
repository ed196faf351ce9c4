#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

#include "support/environment.h"

namespace zolta::test_support {

void setVariable(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

void unsetVariable(const char* name) {
    ::unsetenv(name);
}

namespace {

// WebAssembly's C library takes any name and keeps the point.
bool writesComma(const char* name) {
    locale_t found = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (found == static_cast<locale_t>(nullptr))
        return false;
    const bool comma = std::strcmp(::nl_langinfo_l(RADIXCHAR, found), ",") == 0;
    ::freelocale(found);
    return comma;
}

}  // namespace

std::string commaLocale(const std::filesystem::path& folder) {
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (writesComma(name))
            return name;
    const std::string command =
        "localedef -i ru_RU -f UTF-8 '" + (folder / "ru_RU.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    // A locale glibc's own localedef made writes its comma; asking glibc here would leave the
    // locale path it reads behind, which the leak checker counts.
    setVariable("LOCPATH", folder.string());
    return "ru_RU.UTF-8";
}

}  // namespace zolta::test_support
