// The bounded read: a file within the bound comes whole, a longer one is refused by its length
// without being read, and a file whose length says less than it holds is cut off one byte past
// the bound.

#include "ui/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/working_folder.h"

namespace zolta::ui {
namespace {

namespace fs = std::filesystem;

class BoundedFileRead : public test_support::WorkingFolderTest {};

TEST_F(BoundedFileRead, ReadsUpToTheBoundAndRefusesLongerFilesByTheirLength) {
    struct Case {
        const char* name;
        std::uintmax_t length;
        ReadStatus status;
    };
    const Case cases[] = {
        {"Empty", 0, ReadStatus::Read},
        {"AtTheBound", 100, ReadStatus::Read},
        {"OneByteOver", 101, ReadStatus::TooLong},
        {"EightGigabytes", std::uintmax_t{8} << 30, ReadStatus::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("file", "start");
        fs::resize_file("file", c.length);
        const BoundedRead read = readFileUpTo("file", 100);
        EXPECT_EQ(read.status, c.status);
        if (c.status == ReadStatus::Read) {
            EXPECT_EQ(read.bytes.size(), c.length);
        } else {
            EXPECT_TRUE(read.bytes.empty());
            EXPECT_EQ(read.fileBytes, c.length);
        }
    }
}

// Files under /proc say they are empty and still hold text, as a file growing after its length
// was taken would.
TEST_F(BoundedFileRead, StopsOneBytePastTheBoundWhenTheFileHoldsMoreThanItsLength) {
    ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);
    const BoundedRead read = readFileUpTo("/proc/self/maps", 16);
    EXPECT_EQ(read.status, ReadStatus::TooLong);
    EXPECT_EQ(read.fileBytes, 17u);
    EXPECT_TRUE(read.bytes.empty());
}

TEST_F(BoundedFileRead, WhatIsNoFileIsUnreadableWithItsReason) {
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    fs::create_directory("folder");
    const std::pair<const char*, std::string> cases[] = {
        {"Missing", "No such file or directory"},
        {"pipe", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {"folder", "Is a directory"},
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
