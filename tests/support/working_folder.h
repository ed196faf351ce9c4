#pragma once
// A fresh folder that is the working directory while it lives, so side files, reports and season
// files never leak between tests and parallel runs never meet.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/file_bytes.h"

namespace zolta::test_support {

class WorkingFolder {
public:
    // Made under the temporary directory with `tag` in its name; throws when it cannot be made.
    explicit WorkingFolder(std::string_view tag);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// Each test in a folder of its own, named after the test; back where it was and removed after.
class WorkingFolderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& folder() const { return m_folder->path(); }

    static void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
        test_support::writeBytes(path, bytes);
    }
    static std::string readBytes(const std::filesystem::path& path) {
        return test_support::readBytes(path);
    }

private:
    std::optional<WorkingFolder> m_folder;
};

}  // namespace zolta::test_support
