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

// The decimal mark a locale of that name writes, where the library has one of the name.
enum class Radix { Comma, Point, NoLocale };

Radix radixOf(const char* name) {
    locale_t found = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (found == static_cast<locale_t>(nullptr))
        return Radix::NoLocale;
    const bool comma = std::strcmp(::nl_langinfo_l(RADIXCHAR, found), ",") == 0;
    ::freelocale(found);
    return comma ? Radix::Comma : Radix::Point;
}

}  // namespace

std::string commaLocale(const std::filesystem::path& folder) {
    bool known = false;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const Radix found = radixOf(name);
        if (found == Radix::Comma)
            return name;
        known = known || found == Radix::Point;
    }
    // A library that knows these names and still writes a point (WebAssembly's takes any name
    // and keeps it) has no comma to give.
    if (known)
        return {};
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
