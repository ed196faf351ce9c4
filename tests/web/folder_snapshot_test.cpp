// The folder's snapshot tells the page which files a request wrote: every change of a byte
// counts, wherever it lies in the file's words and blocks, and so do files added and removed.

#include "web/folder_snapshot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/working_folder.h"
#include "ui/file_io.h"

namespace zolta::web {
namespace {

class FolderSnapshotTest : public test_support::WorkingFolderTest {
protected:
    std::string pathOf(const char* name) const {
        return ui::textOf((folder() / name).lexically_normal());
    }
};

// Longer than one block of the reading, and not a whole number of words.
std::string longFile() {
    std::string bytes(70'003, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

TEST_F(FolderSnapshotTest, AChangedByteAnywhereChangesTheFile) {
    const std::string original = longFile();
    const struct {
        const char* where;
        std::size_t at;
    } cases[] = {{"first byte", 0},
                 {"inside a word", 13},
                 {"last word of the first block", 65'535},
                 {"second block", 65'540},
                 {"last bytes, after the whole words", 70'002}};
    for (const auto& change : cases) {
        SCOPED_TRACE(change.where);
        writeBytes("report.htm", original);
        const FolderSnapshot before = snapshotFolder(folder());
        std::string edited = original;
        edited[change.at] = '#';
        writeBytes("report.htm", edited);
        EXPECT_TRUE(differs(before, snapshotFolder(folder()), pathOf("report.htm")));
    }
}

TEST_F(FolderSnapshotTest, TheSameBytesWrittenAgainAreNoChange) {
    writeBytes("report.htm", longFile());
    writeBytes("tools.dat", "season.kom");
    const FolderSnapshot before = snapshotFolder(folder());
    writeBytes("report.htm", longFile());
    EXPECT_EQ(snapshotFolder(folder()), before);
}

TEST_F(FolderSnapshotTest, FilesAddedAndRemovedAreChanges) {
    writeBytes("tools.dat", "season.kom");
    const FolderSnapshot before = snapshotFolder(folder());
    writeBytes("season.kom", "");
    std::filesystem::remove(folder() / "tools.dat");
    const FolderSnapshot after = snapshotFolder(folder());
    EXPECT_TRUE(differs(before, after, pathOf("season.kom")));
    EXPECT_TRUE(differs(before, after, pathOf("tools.dat")));
    EXPECT_FALSE(differs(before, after, pathOf("never.htm")));
}

}  // namespace
}  // namespace zolta::web
