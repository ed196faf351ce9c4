// The bounded read: a file within the bound comes whole, a longer one is refused by its length
// without being read, and what is no file is refused with its reason. Files in a folder with a
// Cyrillic name are written, kept and read under the names given, on every system.

#include "ui/file_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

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

TEST_F(BoundedFileRead, WhatIsNoFileIsUnreadableWithItsReason) {
    fs::create_directory("folder");
    const std::pair<const char*, std::string> cases[] = {
        {"Missing", "No such file or directory"},
        {"folder", "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const BoundedRead read = readFileUpTo(path, 100);
        EXPECT_EQ(read.status, ReadStatus::Unreadable);
        EXPECT_EQ(read.error, reason);
    }
}

// The program's paths are UTF-8 text; the files they name must be the ones the system lists under
// those names, here in a folder whose name is not Latin.
class CyrillicFolder : public test_support::WorkingFolderTest {
protected:
    static fs::path systemName(std::u8string_view name) { return fs::path(name); }
};

TEST_F(CyrillicFolder, WritesReadsAndKeepsTheBackupUnderTheNamesGiven) {
    ASSERT_TRUE(fs::create_directory(systemName(u8"Сезоны")));
    const std::string season = "Сезоны/Клуб.kom";
    const std::string backup = "Сезоны/Клуб.kom~";

    EXPECT_EQ(writeFileKeepingBackup(season, "first", backup).reason, "");
    EXPECT_FALSE(fs::exists(systemName(u8"Сезоны/Клуб.kom~")));
    EXPECT_EQ(writeFileKeepingBackup(season, "second", backup).reason, "");
    EXPECT_EQ(readBytes(systemName(u8"Сезоны/Клуб.kom")), "second");
    EXPECT_EQ(readBytes(systemName(u8"Сезоны/Клуб.kom~")), "first");
    EXPECT_EQ(readFile(season), "second");
    EXPECT_EQ(readFilePrefix(backup, 3), "fir");
    EXPECT_EQ(readFileUpTo(season, 6).bytes, "second");
    EXPECT_EQ(writeFileAtomically("Сезоны/отчёт.htm", "report", Durability::Unsynced), "");
    EXPECT_EQ(readBytes(systemName(u8"Сезоны/отчёт.htm")), "report");
    // Nothing is left beside them: no staged file, no file under a garbled name.
    EXPECT_EQ(std::distance(fs::directory_iterator(systemName(u8"Сезоны")), {}), 3);

    fs::current_path(systemName(u8"Сезоны"));
    EXPECT_TRUE(currentDirectory().ends_with("Сезоны")) << currentDirectory();
}

TEST_F(CyrillicFolder, RefusedWritesLeaveTheFileAndItsBackupAsTheyWere) {
    fs::create_directory(systemName(u8"Папка"));
    fs::create_directory(systemName(u8"Папка/занято.kom"));
    writeBytes(systemName(u8"Папка/только.kom"), "kept");
    writeBytes(systemName(u8"Папка/только.kom~"), "older");
    fs::permissions(systemName(u8"Папка/только.kom"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct Case {
        const char* name;
        std::string target;
        std::string reason;
    };
    const Case cases[] = {
        {"NoSuchFolder", "Папка/нет/x.kom", "No such file or directory"},
        {"OntoAFolder", "Папка/занято.kom", "Is a directory"},
        {"ReadOnlyFile", "Папка/только.kom", "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteFailure failure = writeFileKeepingBackup(c.target, "new", c.target + "~");
        EXPECT_EQ(failure.file, fs::path(c.target));
        EXPECT_EQ(failure.reason, c.reason);
    }
    EXPECT_EQ(readBytes(systemName(u8"Папка/только.kom")), "kept");
    EXPECT_EQ(readBytes(systemName(u8"Папка/только.kom~")), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator(systemName(u8"Папка")), {}), 3);
    fs::permissions(systemName(u8"Папка/только.kom"), fs::perms::owner_write,
                    fs::perm_options::add);
}

}  // namespace
}  // namespace zolta::ui
