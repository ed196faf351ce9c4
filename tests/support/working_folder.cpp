#include "support/working_folder.h"

#include <unistd.h>

#include <cctype>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace zolta::test_support {

namespace fs = std::filesystem;

namespace {

// Test names may hold '/' (parameterised tests) and may be long; the folder name must be one
// short path component.
std::string folderTag(std::string_view suite, std::string_view test) {
    constexpr std::size_t kMaxTag = 120;
    std::string tag;
    for (const char c : std::string(suite) + "-" + std::string(test)) {
        if (tag.size() == kMaxTag)
            break;
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        tag.push_back(plain ? c : '_');
    }
    return tag;
}

}  // namespace

WorkingFolder::WorkingFolder(std::string_view tag) : m_previous(fs::current_path()) {
    // mkdtemp makes a new folder of its own, so no earlier file or link by that name is used.
    const std::string pattern =
        (fs::temp_directory_path() / ("zolta-" + std::string(tag) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder for " + pattern);
    // The program names files by the working directory it reads, so the tests compare with the
    // same spelling.
    m_path = fs::canonical(name.data());
    fs::current_path(m_path);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ec;
    fs::current_path(m_previous, ec);
    fs::remove_all(m_path, ec);
}

void WorkingFolderTest::SetUp() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    m_folder.emplace(folderTag(test->test_suite_name(), test->name()));
}

void WorkingFolderTest::TearDown() {
    m_folder.reset();
}

}  // namespace zolta::test_support
