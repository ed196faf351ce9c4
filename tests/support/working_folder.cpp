#include "support/working_folder.h"

#include <cctype>
#include <random>
#include <stdexcept>
#include <system_error>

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
    // A new folder of its own, as mkdtemp makes one: create_directory fails on a name that is
    // there already, so no earlier file or link by that name is used.
    const fs::path prefix = fs::temp_directory_path() / ("zolta-" + std::string(tag) + "-");
    std::random_device seed;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    fs::path made;
    for (int attempt = 0; attempt < 100 && made.empty(); ++attempt) {
        std::string suffix;
        for (int i = 0; i < 6; ++i)
            suffix += kDigits[digit(seed)];
        fs::path name = prefix;
        name += suffix;
        std::error_code ec;
        if (fs::create_directory(name, ec))
            made = std::move(name);
        else if (ec && ec != std::errc::file_exists)
            break;
    }
    if (made.empty())
        throw std::runtime_error("cannot create a temporary folder for " + prefix.string());
    // The program names files by the working directory it reads, so the tests compare with the
    // same spelling.
    m_path = fs::canonical(made);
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
