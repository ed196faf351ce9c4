#pragma once
// The process's environment and C locale as tests change them, on each system with its own calls.

#include <filesystem>
#include <optional>
#include <string>

namespace zolta::test_support {

void setVariable(const char* name, const std::string& value);
void unsetVariable(const char* name);

// An environment variable set for the test's span, then as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A name for setlocale of a locale whose decimal mark is a comma, compiled into `folder` when the
// system has none installed; empty when neither works.
std::string commaLocale(const std::filesystem::path& folder);

}  // namespace zolta::test_support
