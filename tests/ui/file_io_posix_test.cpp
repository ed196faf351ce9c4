// What only POSIX has in the place of a file: a FIFO, a device, and /proc's files that say they
// are empty and still hold text.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/working_folder.h"
#include "ui/file_io.h"

namespace zolta::ui {
namespace {

namespace fs = std::filesystem;

class BoundedFileReadOnPosix : public test_support::WorkingFolderTest {};

// Files under /proc say they are empty and still hold text, as a file growing after its length
// was taken would.
TEST_F(BoundedFileReadOnPosix, StopsOneBytePastTheBoundWhenTheFileHoldsMoreThanItsLength) {
    ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);
    const BoundedRead read = readFileUpTo("/proc/self/maps", 16);
    EXPECT_EQ(read.status, ReadStatus::TooLong);
    EXPECT_EQ(read.fileBytes, 17u);
    EXPECT_TRUE(read.bytes.empty());
}

TEST_F(BoundedFileReadOnPosix, WhatIsNoFileIsUnreadableWithItsReason) {
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    const std::pair<const char*, std::string> cases[] = {
        {"pipe", "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const BoundedRead read = readFileUpTo(path, 100);
        EXPECT_EQ(read.status, ReadStatus::Unreadable);
        EXPECT_EQ(read.error, reason);
    }
}

}  // namespace
}  // namespace zolta::ui
