// Saves and loads that the file system turns down: folders that are missing or are files, a
// read-only target, a full or read-only file system, files that vanish or are not files at all.
// Each time the user reads a clear message, the season in memory stays as it was and the file
// that was there stays whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/application.h"
#include "model/number_text.h"
#include "support/file_bytes.h"
#include "support/queued_platform.h"
#include "support/reliability_support.h"
#include "support/sample_match.h"
#include "support/working_folder.h"

namespace zolta::app {
namespace {

namespace fs = std::filesystem;
using namespace test_support;

using Clock = std::chrono::steady_clock;

// A three-match season with every field set, as a file.
std::string threeMatchFile() {
    season::SeasonData s;
    season::setNameText(s.TeamName, "Динамо");
    s.Division = 1;
    s.MatchCount = 3;
    s.CurveShape = 1;
    s.CorrectionConstants = {3, -4, 5};
    s.ShapeAnchors = {{{35, 0.7125}, {30, 0.6}, {35, 0.493}}};
    for (int i = 0; i < 3; ++i) {
        season::MatchRecord& r = s.Matches[static_cast<std::size_t>(i)];
        r = sampleMatch("Торпедо " + model::formatInteger(i), 50000 + i);
        r.OwnRank = 3 + i;
        r.OpponentRank = 10 + i;
        r.OwnSS14 = 100.5;
        r.OpponentSS14 = 90.25;
        r.LeagueSS14 = 95.0;
        r.LastResults = {0, 1, 2, 1, 0};
        r.TournamentK5 = 1.0;
    }
    return season::encodeSeason(s);
}

// Unblocks a reader stuck on a FIFO: after the grace time it opens and closes the writing end
// until the reader has gone, so a hang shows as a slow test instead of a stuck one.
class FifoWatchdog {
public:
    explicit FifoWatchdog(fs::path fifo) : m_fifo(std::move(fifo)), m_thread([this] { run(); }) {}
    ~FifoWatchdog() {
        m_done = true;
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

private:
    void run() {
        const auto grace = Clock::now() + std::chrono::seconds(3);
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (Clock::now() < grace)
                continue;
            const int fd = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

    fs::path m_fifo;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// A small tmpfs over `dir`, unmounted at the end; none when the process may not mount.
class TmpfsMount {
public:
    TmpfsMount(const fs::path& dir, const char* options) : m_dir(dir) {
        fs::create_directories(dir);
        m_mounted = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options) == 0;
        m_error = errno;
    }
    ~TmpfsMount() {
        if (m_mounted)
            ::umount2(m_dir.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    std::string why() const { return std::strerror(m_error); }
    bool remountReadOnly() {
        return ::mount("tmpfs", m_dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path m_dir;
    bool m_mounted = false;
    int m_error = 0;
};

// Writes until the file system says it is full.
void fillUp(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Fill the last partial page too.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

// Temporary files of the atomic write start with a dot; none may stay behind.
std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with("."))
            found.push_back(entry.path().filename().string());
    return found;
}

class FileFaults : public testing::Test {
protected:
    FileFaults() : m_folder("faults"), m_app(m_platform) {}

    void SetUp() override {
        writeBytes(good(), threeMatchFile());
        m_app.start();
        m_platform.answerOpen(good().string());
        click(m_app.Form1.Button5);
        ASSERT_EQ(seasonImage(m_app.Season), threeMatchFile());
        // "Применить" on the current match shows "Сохранить в файл".
        click(m_app.Form1.Button2);
        ASSERT_TRUE(m_app.Form1.Button3.isShowing());
        ASSERT_TRUE(m_platform.errors.empty()) << m_platform.errors.front();
    }

    fs::path good() const { return m_folder.path() / "good.kom"; }
    void click(ui::Button& button) {
        m_app.perform([&] { button.click(); });
    }

    // Saves to `target`, which the file system refuses: one clear message, nothing lost.
    void expectRefusedSave(const fs::path& target) {
        // "Применить" offers the save again after the last one hid it.
        if (!m_app.Form1.Button3.isShowing())
            click(m_app.Form1.Button2);
        ASSERT_TRUE(m_app.Form1.Button3.isShowing());
        const std::string image = seasonImage(m_app.Season);
        const std::string lastPath = m_app.Season.LastFilePath;
        const std::optional<std::string> before = fileBytes(target);
        const std::size_t errors = m_platform.errors.size();

        m_platform.answerSave(target.string());
        click(m_app.Form1.Button3);

        ASSERT_EQ(m_platform.errors.size(), errors + 1) << "no message for " << target;
        const std::string& message = m_platform.errors.back();
        EXPECT_TRUE(isProgramMessage(message)) << message;
        EXPECT_NE(message.find(target.string()), std::string::npos) << message;
        EXPECT_FALSE(m_app.finished());
        EXPECT_EQ(seasonImage(m_app.Season), image);
        EXPECT_EQ(m_app.Season.LastFilePath, lastPath);
        EXPECT_EQ(fileBytes(target), before);
        EXPECT_EQ(leftovers(target.parent_path()), std::vector<std::string>{});
        // The button stays so that the user can choose another place, and that place works.
        ASSERT_TRUE(m_app.Form1.Button3.isShowing());
        const fs::path elsewhere = m_folder.path() / "elsewhere.kom";
        m_platform.answerSave(elsewhere.string());
        click(m_app.Form1.Button3);
        EXPECT_EQ(m_platform.errors.size(), errors + 1);
        EXPECT_EQ(fileBytes(elsewhere), image);
    }

    // Loads `target`, which cannot be loaded: one clear message, the season as it was.
    void expectRefusedLoad(const fs::path& target) {
        const std::string image = seasonImage(m_app.Season);
        const std::string lastPath = m_app.Season.LastFilePath;
        const std::size_t errors = m_platform.errors.size();

        m_platform.answerOpen(target.string());
        const auto started = Clock::now();
        click(m_app.Form1.Button5);
        const auto took = Clock::now() - started;

        EXPECT_LT(took, std::chrono::seconds(2)) << "the load waited on " << target;
        ASSERT_EQ(m_platform.errors.size(), errors + 1) << "no message for " << target;
        const std::string& message = m_platform.errors.back();
        EXPECT_TRUE(isProgramMessage(message)) << message;
        EXPECT_NE(message.find(target.string()), std::string::npos) << message;
        EXPECT_EQ(seasonImage(m_app.Season), image);
        EXPECT_EQ(m_app.Season.LastFilePath, lastPath);
        // The refresh after the attempt shows the last counted match, as after every load.
        EXPECT_EQ(m_app.Form1.UpDown1.position(), m_app.Season.MatchCount);
        EXPECT_EQ(fileBytes(good()), threeMatchFile());
    }

    WorkingFolder m_folder;
    QueuedPlatform m_platform;
    app::Application m_app;
};

struct FolderCase {
    const char* name;
    // Prepares the folder and returns the save target in it.
    std::function<fs::path(const fs::path& folder)> prepare;
};

TEST_F(FileFaults, SaveIntoAPlaceThatCannotHoldAFileKeepsEverything) {
    const FolderCase cases[] = {
        {"MissingFolder", [](const fs::path& f) { return f / "missing" / "season.kom"; }},
        {"ParentIsAFile",
         [](const fs::path& f) {
             writeBytes(f / "plain", "not a folder");
             return f / "plain" / "season.kom";
         }},
        {"TargetIsAFolder",
         [](const fs::path& f) {
             fs::create_directory(f / "folder.kom");
             return f / "folder.kom";
         }},
        {"TargetIsAFifo",
         [](const fs::path& f) {
             ::mkfifo((f / "pipe.kom").c_str(), 0644);
             return f / "pipe.kom";
         }},
        {"ReadOnlyFile",
         [](const fs::path& f) {
             writeBytes(f / "locked.kom", "the old season");
             fs::permissions(f / "locked.kom", fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read);
             return f / "locked.kom";
         }},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedSave(c.prepare(m_folder.path()));
    }
    EXPECT_TRUE(fs::is_fifo(m_folder.path() / "pipe.kom"));
}

// Saves onto a file, also through a chain of links: the file at the end gets the season and
// keeps its permissions, each link stays the link it was, and no temporary file stays behind.
TEST_F(FileFaults, SaveThroughALinkReplacesTheFileItNames) {
    struct LinkCase {
        const char* name;
        std::vector<std::pair<fs::path, fs::path>> links;  // link, what it names
        fs::path target;
        std::optional<fs::perms> targetPerms;  // none: the link names no file yet
    };
    const fs::path f = m_folder.path();
    fs::create_directory(f / "real");
    const auto rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const LinkCase cases[] = {
        {"PlainFile", {}, f / "plain.kom", rw},
        {"RelativeLink", {{f / "l.kom", "real/season.kom"}}, f / "real" / "season.kom", rw},
        {"ChainOfLinks",
         {{f / "first.kom", f / "real" / "second.kom"}, {f / "real" / "second.kom", "chained.kom"}},
         f / "real" / "chained.kom",
         fs::perms::owner_read | fs::perms::owner_write},
        {"DanglingLink", {{f / "dangling.kom", "real/new.kom"}}, f / "real" / "new.kom", {}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.targetPerms) {
            writeBytes(c.target, "the old season");
            fs::permissions(c.target, *c.targetPerms);
        }
        for (const auto& [link, names] : c.links)
            fs::create_symlink(names, link);
        const fs::path saveTo = c.links.empty() ? c.target : c.links.front().first;
        if (!m_app.Form1.Button3.isShowing())
            click(m_app.Form1.Button2);
        const std::string image = seasonImage(m_app.Season);

        m_platform.answerSave(saveTo.string());
        click(m_app.Form1.Button3);

        EXPECT_TRUE(m_platform.errors.empty()) << m_platform.errors.front();
        EXPECT_EQ(fileBytes(c.target), image);
        const mode_t umask = ::umask(0);
        ::umask(umask);
        const auto created = static_cast<fs::perms>(0666 & ~umask);
        EXPECT_EQ(fs::status(c.target).permissions(), c.targetPerms.value_or(created));
        for (const auto& [link, names] : c.links) {
            ASSERT_TRUE(fs::is_symlink(link)) << link;
            EXPECT_EQ(fs::read_symlink(link), names);
        }
        EXPECT_EQ(m_app.Season.LastFilePath, saveTo.string());
        EXPECT_EQ(leftovers(f), std::vector<std::string>{});
        EXPECT_EQ(leftovers(f / "real"), std::vector<std::string>{});
    }
}

// Each save over a season file first keeps the file's previous content beside it as NAME~,
// through a link beside the link; a new file has nothing to keep.
TEST_F(FileFaults, SaveOverASeasonFileKeepsItsPreviousContentBesideIt) {
    const fs::path f = m_folder.path();
    const fs::path backup = f / "good.kom~";
    m_platform.answerSave(good().string());
    click(m_app.Form1.Button3);
    ASSERT_TRUE(m_platform.errors.empty()) << m_platform.errors.front();
    const std::string first = seasonImage(m_app.Season);
    EXPECT_EQ(fileBytes(good()), first);
    EXPECT_EQ(fileBytes(backup), threeMatchFile());

    m_app.perform([&] { m_app.Form1.Edit27.userSetText("12345"); });
    click(m_app.Form1.Button2);
    const std::string second = seasonImage(m_app.Season);
    ASSERT_NE(second, first);
    m_platform.answerSave(good().string());
    click(m_app.Form1.Button3);
    EXPECT_EQ(fileBytes(good()), second);
    EXPECT_EQ(fileBytes(backup), first);

    fs::create_symlink("good.kom", f / "link.kom");
    click(m_app.Form1.Button2);
    m_platform.answerSave((f / "link.kom").string());
    click(m_app.Form1.Button3);
    EXPECT_EQ(fileBytes(f / "link.kom~"), second);
    EXPECT_TRUE(fs::is_symlink(f / "link.kom"));

    // A first backup is as private as the file it keeps.
    writeBytes(f / "private.kom", "the old season");
    fs::permissions(f / "private.kom", fs::perms::owner_read | fs::perms::owner_write);
    click(m_app.Form1.Button2);
    m_platform.answerSave((f / "private.kom").string());
    click(m_app.Form1.Button3);
    EXPECT_EQ(fileBytes(f / "private.kom~"), "the old season");
    EXPECT_EQ(fs::status(f / "private.kom~").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    click(m_app.Form1.Button2);
    m_platform.answerSave((f / "new.kom").string());
    click(m_app.Form1.Button3);
    EXPECT_TRUE(m_platform.errors.empty()) << m_platform.errors.front();
    EXPECT_EQ(fileBytes(f / "new.kom"), second);
    EXPECT_FALSE(fs::exists(f / "new.kom~"));
    EXPECT_EQ(leftovers(f), std::vector<std::string>{});
}

// A backup that cannot be replaced stops the save before anything is renamed: the message names
// the backup, the season file and the backup stay as they were.
TEST_F(FileFaults, SaveWhoseBackupCannotBeWrittenKeepsBoth) {
    const fs::path f = m_folder.path();
    const FolderCase cases[] = {
        {"BackupIsAFolder",
         [](const fs::path& folder) {
             writeBytes(folder / "a.kom", "the old season");
             fs::create_directory(folder / "a.kom~");
             return folder / "a.kom";
         }},
        {"ReadOnlyBackup",
         [](const fs::path& folder) {
             writeBytes(folder / "b.kom", "the old season");
             writeBytes(folder / "b.kom~", "the older season");
             fs::permissions(folder / "b.kom~", fs::perms::owner_read);
             return folder / "b.kom";
         }},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = c.prepare(f);
        const fs::path backup = target.string() + "~";
        const std::optional<std::string> backupBefore = fileBytes(backup);
        expectRefusedSave(target);
        EXPECT_NE(m_platform.errors.back().find(backup.string()), std::string::npos);
        EXPECT_EQ(fileBytes(backup), backupBefore);
    }
    EXPECT_TRUE(fs::is_directory(f / "a.kom~"));
}

// A link to what cannot hold a season is refused like the thing itself, and the link stays.
TEST_F(FileFaults, SaveThroughALinkToWhatIsNoFileIsRefused) {
    const fs::path f = m_folder.path();
    ASSERT_EQ(::mkfifo((f / "pipe").c_str(), 0644), 0);
    fs::create_directory(f / "folder");
    writeBytes(f / "locked.kom", "the old season");
    fs::permissions(f / "locked.kom", fs::perms::owner_read);
    const std::pair<const char*, fs::path> cases[] = {
        {"Device", "/dev/null"},    {"Fifo", f / "pipe"},
        {"Folder", f / "folder"},   {"ReadOnlyFile", f / "locked.kom"},
        {"Itself", f / "loop.kom"}, {"IntoAMissingFolder", f / "missing" / "season.kom"},
    };
    for (const auto& [name, names] : cases) {
        SCOPED_TRACE(name);
        const fs::path link = f / (std::string(name) + ".kom");
        if (std::string_view(name) == "Itself")
            fs::create_symlink(link.filename(), link);
        else
            fs::create_symlink(names, link);
        expectRefusedSave(link);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_fifo(f / "pipe"));
    EXPECT_EQ(fileBytes(f / "locked.kom"), "the old season");
    EXPECT_TRUE(fs::is_empty(f / "folder"));
}

TEST_F(FileFaults, SaveOntoAFullFileSystemKeepsTheOldFile) {
    TmpfsMount small(m_folder.path() / "small", "size=16k");
    if (!small.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << small.why();
    const fs::path target = m_folder.path() / "small" / "season.kom";
    writeBytes(target, "the old season");
    writeBytes(target.string() + "~", "the older season");
    fillUp(m_folder.path() / "small" / "filler");
    expectRefusedSave(target);
    EXPECT_EQ(fileBytes(target.string() + "~"), "the older season");
}

TEST_F(FileFaults, SaveOntoAReadOnlyFileSystemKeepsTheOldFile) {
    TmpfsMount mount(m_folder.path() / "ro", "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.why();
    const fs::path target = m_folder.path() / "ro" / "season.kom";
    writeBytes(target, "the old season");
    if (!mount.remountReadOnly())
        GTEST_SKIP() << "cannot remount read-only: " << std::strerror(errno);
    expectRefusedSave(target);
}

TEST_F(FileFaults, LoadOfWhatIsNoSeasonFileKeepsTheSeason) {
    const FolderCase cases[] = {
        {"Vanished",
         [](const fs::path& f) {
             writeBytes(f / "gone.kom", threeMatchFile());
             fs::remove(f / "gone.kom");
             return f / "gone.kom";
         }},
        {"FolderInItsPlace",
         [](const fs::path& f) {
             fs::create_directory(f / "dir.kom");
             return f / "dir.kom";
         }},
        {"CutInARecord",
         [](const fs::path& f) {
             writeBytes(f / "cut.kom", threeMatchFile().substr(0, 107 + 142 + 70));
             return f / "cut.kom";
         }},
        {"CutInTheHeader",
         [](const fs::path& f) {
             writeBytes(f / "header.kom", threeMatchFile().substr(0, 106));
             return f / "header.kom";
         }},
        {"Empty",
         [](const fs::path& f) {
             writeBytes(f / "empty.kom", "");
             return f / "empty.kom";
         }},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedLoad(c.prepare(m_folder.path()));
    }
}

// No season file is longer than its header and 99 records. A longer one is refused by its length
// before it is read; sparse files keep the large ones fast to make.
TEST_F(FileFaults, LoadOfAFileLongerThanAnySeasonIsRefusedUnread) {
    const std::pair<const char*, std::uintmax_t> cases[] = {
        {"OneByteTooLong", 107 + 99 * 142 + 1},
        {"OneGigabyteOfZeros", std::uintmax_t{1} << 30},
        {"EightGigabytes", std::uintmax_t{8} << 30},
    };
    for (const auto& [name, length] : cases) {
        SCOPED_TRACE(name);
        const fs::path big = m_folder.path() / (std::string(name) + ".kom");
        writeBytes(big, threeMatchFile());
        fs::resize_file(big, length);
        expectRefusedLoad(big);
        const std::string& message = m_platform.errors.back();
        EXPECT_EQ(message, "Файл " + big.string() +
                               " повреждён: файл длиннее заголовка и 99 матчей (" +
                               model::formatInteger(static_cast<std::int64_t>(length)) +
                               " байт, а можно не более 14165). Сезон не загружен.");
    }
}

TEST_F(FileFaults, LoadOfAFifoDoesNotWaitForAWriter) {
    const fs::path fifo = m_folder.path() / "pipe.kom";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    FifoWatchdog watchdog(fifo);
    expectRefusedLoad(fifo);
}

TEST_F(FileFaults, LoadOfAFileThatCannotBeReadKeepsTheSeason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    const fs::path locked = m_folder.path() / "locked.kom";
    writeBytes(locked, threeMatchFile());
    fs::permissions(locked, fs::perms::none);
    expectRefusedLoad(locked);
}

// Side files that are FIFOs must not hold up the start: each is passed over like a missing one.
TEST(StartupFaults, FifosInPlaceOfSideFilesDoNotHang) {
    const char* const sideFiles[] = {"debug.zup", "lat.dat", "tools.dat", "season.kom"};
    for (const char* name : sideFiles) {
        SCOPED_TRACE(name);
        WorkingFolder folder("startup-fifo");
        ASSERT_EQ(::mkfifo(name, 0644), 0);
        if (std::string_view(name) == "season.kom")
            writeBytes("tools.dat", (folder.path() / name).string());
        FifoWatchdog watchdog(folder.path() / name);
        QueuedPlatform platform;
        app::Application app(platform);

        const auto started = Clock::now();
        app.start();
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
        EXPECT_FALSE(app.finished());
        EXPECT_EQ(app.Season.MatchCount, 0);
        EXPECT_EQ(app.Form1.Edit26.text(), "1");
    }
}

// The last-file memory cannot be written at exit: the program says so and ends with status 1.
TEST(ShutdownFaults, UnwritableToolsFileEndsWithStatusOne) {
    WorkingFolder folder("shutdown");
    QueuedPlatform platform;
    app::Application app(platform);
    app.start();
    fs::create_directory("tools.dat");
    platform.answerClose(ui::CloseAnswer::No);
    app.close();
    EXPECT_TRUE(app.finished());
    EXPECT_EQ(app.exitStatus(), 1);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_TRUE(isProgramMessage(platform.errors.front())) << platform.errors.front();
    EXPECT_TRUE(fs::is_directory("tools.dat"));
}

}  // namespace
}  // namespace zolta::app
