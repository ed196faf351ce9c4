// Loading and saving through the dialogs: the start-up load, "Загрузить" over a season, damaged
// and unreadable files, saves that fail, the last-file memory and the unsaved-changes check.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "season/season_data.h"
#include "season/season_file_codec.h"
#include "season_file_bytes.h"
#include "season_test_support.h"

namespace zolta::season {
namespace {

namespace fs = std::filesystem;
using namespace test_support;

// A season of `count` filled matches named "match 1", "match 2", ...
std::string filledSeason(int count) {
    // Sizes follow the count: three matches take 107 + 3 * 142 = 533 bytes, the number that the
    // length cases below subtract.
    FileBytes file = headerOnly(count, 2, 0, 107 + 142 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        putFilledRecord(file, 107 + 142 * static_cast<std::size_t>(i),
                        "match " + std::to_string(i + 1), 1000 + i);
    return file.bytes();
}

// The derived class gives these tests their own suite name, while the application start, the
// platform and the folder come from SeasonAppTest. A dialog's answer is given to the platform
// before the action that opens the dialog.
class SeasonFile : public SeasonAppTest {};

TEST_F(SeasonFile, StartUpLoadsTheLastFileAndShowsItsLastMatch) {
    app::Application& app = startWith(twoRecordFile());
    const ui::TForm1& f = app.Form1;
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(platform.errors.empty());
    // The remembered path and the save dialog both take the loaded file, so a following save
    // proposes the same name.
    EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
    EXPECT_EQ(f.SaveDialog1.fileName(), clubPath().string());
    EXPECT_EQ(f.Label36.caption(), "2");
    // The range ends one position after the two stored matches, so that the open slot can be
    // reached.
    EXPECT_EQ(f.UpDown1.max(), 3);
    EXPECT_EQ(f.Edit26.text(), "2");
    EXPECT_EQ(f.Edit23.text(), "Спартак");
    EXPECT_EQ(f.ComboBox6.index(), 2);
    // The shape list and the movable anchor follow the file's parabola.
    EXPECT_EQ(f.ComboBox20.text(), "Парабола");
    EXPECT_EQ(f.Edit29.text(), "35");
    // The form shows a decimal comma, while the season holds the number 0.588.
    EXPECT_EQ(f.Edit30.text(), "0,588");
    EXPECT_EQ(app.Season.Anchors[1], (model::PricePoint{35, 0.588}));
    // The file's correction constants are -5, 120 and 7; 120 is the one at index 1, the same index
    // as the file's curve shape.
    EXPECT_EQ(f.Edit25.text(), "120");
    // Match 2 is stored without a league figure, so it shows as a new match after match 2's
    // own figures.
    EXPECT_EQ(f.Edit24.text(), "");
    EXPECT_EQ(f.Edit18.text(), "33,3");
    EXPECT_EQ(f.Edit20.text(), "0");
    // Filling the form from a load must not count as an edit, or a season just opened would be
    // reported as changed.
    EXPECT_FALSE(app.seasonFile.hasUnsavedChanges());
}

TEST_F(SeasonFile, RestoresAStoredMatchAndLeavesSomeFieldsForTheOpenSlot) {
    app::Application& app = startWith(twoRecordFile());
    const ui::TForm1& f = app.Form1;
    // Positions count from 1 and records from 0, so position 1 shows Matches[0].
    user([&] { app.Form1.UpDown1.setPosition(1); });
    EXPECT_EQ(f.Edit24.text(), "Зенит");
    EXPECT_EQ(f.Edit18.text(), "45,5");
    EXPECT_EQ(f.Edit19.text(), "48,75");
    EXPECT_EQ(f.Edit20.text(), "50");
    EXPECT_EQ(f.Edit31.text(), "12");
    EXPECT_EQ(f.Edit32.text(), "40");
    EXPECT_EQ(f.Edit34.text(), "10,25");
    EXPECT_EQ(f.Edit35.text(), "20");
    // The lists take the stored bytes as indices: LastHomeResult is 3, and LastResults gives 0, 2
    // and -1 for the three of its lists checked here.
    EXPECT_EQ(f.ComboBox1.index(), 3);
    EXPECT_EQ(f.ComboBox2_1.index(), 0);
    EXPECT_EQ(f.ComboBox2_3.index(), 2);
    // Index -1 is a list without a selection, so an absent result comes back as absent.
    EXPECT_EQ(f.ComboBox2_5.index(), -1);
    // Here the shown text is compared instead of the index: PriceIndex 25 selects 35$, and
    // StadiumIndex 60 below selects 40.000.
    EXPECT_EQ(f.ComboBox4.text(), "35$");
    EXPECT_EQ(f.ComboBox5.index(), 4);
    EXPECT_EQ(f.ComboBox7.index(), 17);
    EXPECT_EQ(f.ComboBox8.text(), "40.000");
    EXPECT_EQ(f.ComboBox10.index(), 9);
    EXPECT_EQ(f.ComboBox11.index(), 5);
    EXPECT_EQ(f.ComboBox12.index(), 3);
    EXPECT_EQ(f.ComboBox121.index(), 6);
    EXPECT_EQ(f.ComboBox17.index(), 3);
    EXPECT_EQ(f.Edit25.text(), "120");
    EXPECT_EQ(f.Edit27.text(), "38500");
    EXPECT_TRUE(f.CheckBox3.checked());
    // 48,75 against 45,5: e = 3; 48,75 against 50: e = 1; (20 / 10,25) x (48,75 / 45,5) = 2,0906.
    EXPECT_EQ(f.Edit13.text(), "1,0375");
    // The fraction of a difference does not count: 50 against 48,75 differs by 1,25 and gives 1,
    // just as 3,25 gives 3 for Edit13.
    EXPECT_EQ(f.Edit14.text(), "0,99");
    EXPECT_EQ(f.Edit33.text(), "1,0209");

    // The open slot leaves the ranks, the СЗ-17 figures and the skip flag as they were.
    user([&] { app.Form1.UpDown1.setPosition(3); });
    // The open slot mixes its sources. The name is empty and 33,3 is match 2's own figure, but the
    // ranks 12 and 40 and the other kept fields are those of match 1, which was shown just before.
    EXPECT_EQ(f.Edit24.text(), "");
    EXPECT_EQ(f.Edit18.text(), "33,3");
    EXPECT_EQ(f.Edit31.text(), "12");
    EXPECT_EQ(f.Edit32.text(), "40");
    EXPECT_EQ(f.Edit34.text(), "10,25");
    EXPECT_EQ(f.Edit35.text(), "20");
    EXPECT_TRUE(f.CheckBox3.checked());
    EXPECT_EQ(f.Edit13.text(), "1,0375");
}

TEST_F(SeasonFile, LoadingAShortSeasonOverALongOneEmptiesTheRest) {
    app::Application& app = startWith(filledSeason(10));
    ASSERT_EQ(app.Season.MatchCount, 10);
    writeBytes("short.kom", filledSeason(2));
    platform.answer((folder() / "short.kom").string());
    user([&] { app.Form1.Button5.click(); });

    // The open dialog is offered the path of the file in use at that moment, not the one about to
    // be chosen.
    EXPECT_EQ(platform.dialogFileNames.back(), clubPath().string());
    EXPECT_EQ(app.Season.MatchCount, 2);
    EXPECT_EQ(app.Form1.Edit26.text(), "2");
    EXPECT_EQ(app.Form1.Label36.caption(), "2");
    EXPECT_EQ(app.Season.LastFilePath, (folder() / "short.kom").string());
    for (int i = 2; i < 10; ++i) {
        SCOPED_TRACE(i);
        // An emptied record keeps its old name, so a name in the table does not tell whether the
        // match exists; the key figures do.
        EXPECT_FALSE(app.Season.RecordIsFilled(i));
        EXPECT_EQ(nameText(app.Season.Matches[static_cast<std::size_t>(i)].OpponentName),
                  "match " + std::to_string(i + 1));
    }
}

TEST_F(SeasonFile, CancelledLoadChangesNothingAndShowsTheLastMatch) {
    app::Application& app = startWith(filledSeason(3));
    // The view leaves the last match first, so that position 3 at the end shows that a cancelled
    // dialog is followed by a refresh too.
    user([&] { app.Form1.UpDown1.setPosition(1); });
    // auto makes a copy; a reference would compare the live table with itself.
    const auto matchesBefore = app.Season.Matches;
    platform.answer(std::nullopt);
    user([&] { app.Form1.Button5.click(); });

    EXPECT_EQ(platform.dialogs.back(), "OpenDialog1");
    EXPECT_TRUE(app.Season.Matches == matchesBefore);
    EXPECT_EQ(app.Season.MatchCount, 3);
    EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
    EXPECT_EQ(app.Form1.Edit26.text(), "3");
    EXPECT_EQ(app.Form1.Edit24.text(), "match 3");
}

TEST_F(SeasonFile, CancelledLoadAtTheLastMatchStillRestoresItOnce) {
    app::Application& app = startWith(filledSeason(3));
    // The view already stands at match 3, so the refresh brings no change of position. The restore
    // must not depend on such a change, and it discards the typed name.
    user([&] { app.Form1.Edit24.userSetText("typed over"); });
    platform.answer(std::nullopt);
    user([&] { app.Form1.Button5.click(); });
    EXPECT_EQ(app.Form1.Edit26.text(), "3");
    EXPECT_EQ(app.Form1.Edit24.text(), "match 3");
}

TEST_F(SeasonFile, DamagedFilesAreRefusedAndTheSeasonIsKept) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    const std::string whole = twoRecordFile();
    // Messages number matches from 1 but curve shapes from 0: offset 87 is the coefficient for
    // shape 1, and offset 249 begins match 2. The overlong file adds 14166 - 533 bytes to the 533
    // of three matches, one past the limit. In FiguresOfAllOnes the zeroed 50-byte name passes, so
    // the check reaches the first figure, at record offset 56.
    const Case cases[] = {
        {"Empty", "", "файл короче заголовка (0 байт из 107)"},
        {"TruncatedHeader", whole.substr(0, 60), "файл короче заголовка (60 байт из 107)"},
        {"TruncatedRecord", whole.substr(0, 300),
         "файл короче, чем указано в заголовке (300 байт из 391)"},
        {"CountOf100", headerOnly(100).bytes(), "число матчей 100 вне пределов 0..99"},
        {"NegativeCount", headerOnly(-1).bytes(), "число матчей -1 вне пределов 0..99"},
        {"Shape3", headerOnly(0, 3).bytes(), "форма кривой 3 вне пределов 0..2"},
        {"Division7", headerOnly(0, 2, 7).bytes(), "дивизион 7 вне пределов 0..3"},
        {"LongerThanTheHeaderAnd99Records", filledSeason(3) + std::string(14166 - 533, '\0'),
         "файл длиннее заголовка и 99 матчей (14166 байт, а можно не более 14165)"},
        {"TeamNameWithoutTerminator", withUnterminatedName(0),
         "название своего клуба длиннее 49 знаков"},
        {"OpponentNameWithoutTerminator", withUnterminatedName(249),
         "матч 2: название соперника длиннее 49 знаков"},
        {"AnchorNotANumber", withFigure(87, kQuietNaN),
         "коэффициент опорной точки формы кривой 1 не число"},
        {"OwnSS14", withFigure(107 + 56, kPlusInfinity), "матч 1: своё СС-14 не число"},
        {"OwnSZ17", withFigure(249 + 64, kMinusInfinity), "матч 2: своё СЗ-17 не число"},
        {"OpponentSS14", withFigure(249 + 80, kSignallingNaN), "матч 2: СС-14 соперника не число"},
        {"OpponentSZ17", withFigure(107 + 88, kAllOnes), "матч 1: СЗ-17 соперника не число"},
        {"LeagueSS14", withFigure(249 + 96, kQuietNaN), "матч 2: среднее СС-14 лиги не число"},
        {"TournamentK5", withFigure(107 + 128, kMinusInfinity), "матч 1: K5 турнира не число"},
        {"RecordsOfAllOnes", headerOnly(3).bytes() + std::string(3 * 142, '\xFF'),
         "матч 1: название соперника длиннее 49 знаков"},
        {"FiguresOfAllOnes",
         headerOnly(1).bytes() + std::string(50, '\0') + std::string(92, '\xFF'),
         "матч 1: своё СС-14 не число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform outlives the restart of the application, so messages of the previous case
        // have to be removed.
        platform.errors.clear();
        app::Application& app = startWith(filledSeason(3));
        // Leaving the last match lets the final check of this case tell whether the view was
        // refreshed.
        user([&] { app.Form1.UpDown1.setPosition(1); });
        // The image covers the header and the stored records, the copied table also the slots
        // beyond the count. Together they show that no part of a refused file got in.
        const std::string imageBefore = encodeSeason(app.Season);
        const auto matchesBefore = app.Season.Matches;
        const fs::path damaged = folder() / "damaged.kom";
        writeBytes(damaged, c.bytes);
        platform.answer(damaged.string());
        user([&] { app.Form1.Button5.click(); });

        EXPECT_EQ(platform.errors,
                  (std::vector<std::string>{"Файл " + damaged.string() +
                                            " повреждён: " + c.problem + ". Сезон не загружен."}));
        EXPECT_EQ(encodeSeason(app.Season), imageBefore);
        EXPECT_TRUE(app.Season.Matches == matchesBefore);
        EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
        // The running season has shape 2, while files made from twoRecordFile have shape 1. That
        // would show here if the form were filled before the checks were finished.
        EXPECT_EQ(app.Form1.ComboBox20.index(), 2);
        // The refresh after the attempt still shows the last match.
        EXPECT_EQ(app.Form1.Edit26.text(), "3");
    }
}

// Bytes after the last record are passed over up to the length of a file of 99 records.
TEST_F(SeasonFile, FileAsLongAsTheLongestSeasonLoadsItsCountedMatches) {
    // 533 + (14165 - 533) is exactly the limit, one byte less than the length refused above. The
    // count of 3 decides what is read, so the x bytes are not taken for records.
    app::Application& app = startWith(filledSeason(3) + std::string(14165 - 533, 'x'));
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_EQ(app.Season.MatchCount, 3);
    EXPECT_EQ(app.Form1.Edit24.text(), "match 3");
}

// A last file that does not load is reported, and then the open dialog comes as at a first
// start: cancelled, the season is the empty one (the memory of the last file stays); answered,
// the chosen season loads.
TEST_F(SeasonFile, DamagedLastFileAtStartUpIsReportedAndThenTheOpenDialogComes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    // The files are refused at different points, for a header number, a record and the length, yet
    // they must lead to the same report and the same dialog.
    const Case cases[] = {
        {"DamagedHeader", headerOnly(0, 7).bytes(), "форма кривой 7 вне пределов 0..2"},
        {"RecordsOfAllOnes", headerOnly(3).bytes() + std::string(3 * 142, '\xFF'),
         "матч 1: название соперника длиннее 49 знаков"},
        {"TooLong", filledSeason(3) + std::string(14166 - 533, '\0'),
         "файл длиннее заголовка и 99 матчей (14166 байт, а можно не более 14165)"},
    };
    const fs::path found = folder() / "found.kom";
    writeBytes(found, filledSeason(2));
    for (const Case& c : cases) {
        for (const bool answered : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (answered ? ", answered" : ", cancelled"));
            platform.errors.clear();
            platform.dialogs.clear();
            // The answer has to be in place before startWith, because the dialog opens during the
            // start.
            platform.answer(answered ? std::optional(found.string()) : std::nullopt);
            app::Application& app = startWith(c.bytes);

            EXPECT_EQ(platform.dialogs, (std::vector<std::string>{"OpenDialog1"}));
            EXPECT_EQ(platform.errors, (std::vector<std::string>{"Файл " + clubPath().string() +
                                                                 " повреждён: " + c.problem +
                                                                 ". Сезон не загружен."}));
            if (answered) {
                EXPECT_EQ(app.Season.MatchCount, 2);
                EXPECT_EQ(app.Season.LastFilePath, found.string());
                EXPECT_EQ(app.Form1.Edit24.text(), "match 2");
                EXPECT_TRUE(app.seasonFile.hasItsFile());
            } else {
                EXPECT_EQ(app.Season.MatchCount, 0);
                // Shape 2 is what an empty season starts with; in DamagedHeader the file said 7,
                // and that must not reach the season.
                EXPECT_EQ(app.Season.CurveShape, 2);
                EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
                EXPECT_EQ(app.Form1.Edit26.text(), "1");
                EXPECT_EQ(app.Form1.Edit27.text(), "120000");
                // The path is still remembered, but the season in memory did not come from that
                // file. hasItsFile tells the two situations apart, which the path alone cannot.
                EXPECT_FALSE(app.seasonFile.hasItsFile());
            }
            EXPECT_FALSE(app.seasonFile.hasUnsavedChanges());
            // A refused file keeps its bytes, also when another season is loaded in its place.
            EXPECT_EQ(readBytes(clubPath()), c.bytes);
        }
    }
}

TEST_F(SeasonFile, MissingLastFileLeadsQuietlyToAnOpenDialogWithoutAName) {
    // The path of the last file is kept in tools.dat between runs. Writing it directly sets up a
    // path with no file behind it.
    writeBytes("tools.dat", (folder() / "gone.kom").string());
    writeBytes("found.kom", filledSeason(1));
    platform.answer((folder() / "found.kom").string());
    app::Application& app = start();
    EXPECT_EQ(platform.dialogs, (std::vector<std::string>{"OpenDialog1"}));
    // The path that no longer exists is not offered as the dialog's file name, and unlike a
    // damaged file it gives no message.
    EXPECT_EQ(platform.dialogFileNames, (std::vector<std::string>{""}));
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_EQ(app.Season.MatchCount, 1);
    EXPECT_EQ(app.Season.LastFilePath, (folder() / "found.kom").string());
    EXPECT_EQ(app.Form1.SaveDialog1.fileName(), (folder() / "found.kom").string());
}

TEST_F(SeasonFile, FileThatDoesNotOpenFromTheDialogIsReported) {
    app::Application& app = startWith(filledSeason(2));
    const std::string missing = (folder() / "nowhere.kom").string();
    platform.answer(missing);
    user([&] { app.Form1.Button5.click(); });
    ASSERT_EQ(platform.errors.size(), 1u);
    // rfind with position 0 tests for a prefix. The text after the colon gives the reason and may
    // differ between systems, so it is not compared.
    EXPECT_EQ(platform.errors[0].rfind("Не удалось открыть файл " + missing + ": ", 0), 0u);
    EXPECT_EQ(app.Season.MatchCount, 2);
    EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
}

TEST_F(SeasonFile, BadAnchorTextStopsTheLoadBeforeTheDialog) {
    app::Application& app = startWith(filledSeason(2));
    // Edit29 holds the anchor's price, and a load reads it before it opens the dialog. The failed
    // conversion ends the load there, so the season keeps its 2 matches.
    app.Form1.Edit29.setText("3a");
    user([&] { app.Form1.Button5.click(); });
    EXPECT_EQ(platform.errors, (std::vector<std::string>{"'3a' is not a valid integer value"}));
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_EQ(app.Season.MatchCount, 2);
}

TEST_F(SeasonFile, MessagesSpeakLatinInLatinCaptionMode) {
    // The presence of lat.dat is enough to switch to Latin captions, and the file has to be there
    // before the start.
    writeBytes("lat.dat", "");
    // Division 9 makes the start-up load fail and gives the first message. The list is not cleared
    // in this test, so the sizes expected later are 2 and 3.
    app::Application& app = startWith(headerOnly(0, 2, 9).bytes());
    EXPECT_EQ(platform.errors,
              (std::vector<std::string>{"Fail " + clubPath().string() +
                                        " povrezhden: divizion 9 vne predelov 0..3. Sezon ne "
                                        "zagruzhen."}));
    platform.answer((folder() / "nowhere.kom").string());
    user([&] { app.Form1.Button5.click(); });
    ASSERT_EQ(platform.errors.size(), 2u);
    EXPECT_EQ(platform.errors[1].rfind("Ne udalos' otkryt' fail ", 0), 0u);

    const fs::path damaged = folder() / "damaged.kom";
    // 249 + 88 is the opponent's СЗ-17 in match 2, so the message has to name both the match and
    // the field.
    writeBytes(damaged, withFigure(249 + 88, kQuietNaN));
    platform.answer(damaged.string());
    user([&] { app.Form1.Button5.click(); });
    ASSERT_EQ(platform.errors.size(), 3u);
    EXPECT_EQ(platform.errors[2], "Fail " + damaged.string() +
                                      " povrezhden: match 2: SZ-17 sopernika ne chislo. Sezon ne "
                                      "zagruzhen.");
}

TEST_F(SeasonFile, SaveOfAnEmptySeasonWritesItsHeader) {
    app::Application& app = startEmpty();
    const std::string target = (folder() / "new.kom").string();
    platform.answer(target);
    user([&] { app.Form1.Button3.click(); });
    const std::string bytes = readBytes(target);
    ASSERT_EQ(bytes.size(), 107u);
    // Offsets 54 to 57 are the count and 58 is the shape. The length 5 is needed because the
    // literal begins with a zero byte and would otherwise give an empty string.
    EXPECT_EQ(bytes.substr(54, 5), std::string("\0\0\0\0\x02", 5));  // N = 0, hyperbola
    // 0x23 is 35. Offset 95 is the price of the third anchor, the one for shape 2.
    EXPECT_EQ(bytes.substr(95, 4), std::string("\x23\0\0\0", 4));    // its anchor at 35$
    EXPECT_EQ(app.Season.LastFilePath, target);
    EXPECT_FALSE(app.Form1.Button3.visible());
}

TEST_F(SeasonFile, SaveTakesAFilledOpenSlotAlongAndReloadsIt) {
    app::Application& app = startWith(filledSeason(3));
    ui::TForm1& f = app.Form1;
    ASSERT_EQ(f.Edit26.text(), "3");
    user([&] { f.UpDown1.setPosition(4); });
    // The name alone would not be enough: the three figures make the record filled, and Button2
    // carries the form into the season.
    user([&] {
        f.Edit24.userSetText("open slot");
        f.Edit18.userSetText("41");
        f.Edit19.userSetText("42");
        f.Edit20.userSetText("43");
        f.Button2.click();
    });
    ASSERT_TRUE(f.Button3.visible());
    const std::string target = (folder() / "four.kom").string();
    platform.answer(target);
    user([&] { f.Button3.click(); });

    // 107 + 4 * 142 = 675, so the open slot was written as the fourth record.
    EXPECT_EQ(readBytes(target).size(), 675u);
    // The file says 4, but the save leaves the season's own count at 3. The slot becomes match 4
    // when the file is loaded again.
    EXPECT_EQ(app.Season.MatchCount, 3);
    EXPECT_FALSE(f.Button3.visible());
    // Changes are judged by the image a save would write, not by MatchCount, so the differing
    // counts do not matter here.
    EXPECT_FALSE(app.seasonFile.hasUnsavedChanges());

    platform.answer(target);
    user([&] { f.Button5.click(); });
    EXPECT_EQ(f.Label36.caption(), "4");
    EXPECT_EQ(f.Edit26.text(), "4");
    EXPECT_EQ(f.Edit24.text(), "open slot");
}

TEST_F(SeasonFile, LoadedFileSavesBackByteForByte) {
    app::Application& app = startWith(twoRecordFile());
    // Showing match 1 fills the form from its record. The equal bytes below mean that this writes
    // nothing altered back, neither in the filler nor behind the names.
    user([&] { app.Form1.UpDown1.setPosition(1); });
    const std::string target = (folder() / "copy.kom").string();
    platform.answer(target);
    user([&] { app.Form1.Button3.click(); });
    EXPECT_EQ(readBytes(target), twoRecordFile());
}

TEST_F(SeasonFile, FailedSaveKeepsTheOldFileTheSeasonAndTheButton) {
    struct Case {
        const char* name;
        std::string target;
    };
    // The write fails for three reasons: the folder does not exist, a folder stands in the file's
    // place, or the file has no write permission.
    const Case cases[] = {
        {"NoSuchFolder", (folder() / "no" / "such" / "x.kom").string()},
        {"OntoAFolder", (folder() / "afolder").string()},
        {"ReadOnlyFile", (folder() / "locked.kom").string()},
    };
    fs::create_directory(folder() / "afolder");
    writeBytes(folder() / "locked.kom", "old content");
    fs::permissions(folder() / "locked.kom",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.errors.clear();
        app::Application& app = startWith(filledSeason(2));
        user([&] { app.Form1.Edit23.userSetText("Changed"); });
        user([&] { app.Form1.Button2.click(); });
        const std::string imageBefore = encodeSeason(app.Season);
        platform.answer(c.target);
        // It starts as true, so the check below also fails if the callback is not called.
        bool saved = true;
        user([&] { app.seasonFile.SaveSeason([&](bool written) { saved = written; }); });
        EXPECT_FALSE(saved);
        // The second attempt opens a dialog of its own and needs its own answer. Both attempts
        // report an error, which makes the two messages below.
        platform.answer(c.target);
        user([&] { app.Form1.Button3.click(); });

        ASSERT_EQ(platform.errors.size(), 2u);
        EXPECT_EQ(platform.errors[0].rfind("Не удалось записать файл " + c.target + ": ", 0), 0u);
        EXPECT_EQ(encodeSeason(app.Season), imageBefore);
        // The path is remembered after a successful write, so a failed target does not replace the
        // old one.
        EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
        EXPECT_TRUE(app.Form1.Button3.visible());
        EXPECT_TRUE(app.seasonFile.hasUnsavedChanges());
        // For ReadOnlyFile this shows that the failed write did not empty the existing file first.
        EXPECT_EQ(readBytes(folder() / "locked.kom"), "old content");
        // A save does not create missing folders.
        EXPECT_FALSE(fs::exists(folder() / "no"));
    }
    // Windows does not delete a read-only file, so write permission is given back before the test
    // ends.
    fs::permissions(folder() / "locked.kom", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SeasonFile, SeasonThatALoadWouldRefuseIsNotSaved) {
    app::Application& app = startWith(filledSeason(1));
    app.Season.Division = -1;  // the division list left without a selection
    user([&] { app.Form1.Button2.click(); });
    // This answer stays unused: the season is checked before the dialog opens, as the empty list
    // of dialogs below shows.
    platform.answer((folder() / "never.kom").string());
    user([&] { app.Form1.Button3.click(); });
    EXPECT_EQ(platform.errors,
              (std::vector<std::string>{"Сезон не сохранён: дивизион -1 вне пределов 0..3."}));
    EXPECT_EQ(platform.dialogs, (std::vector<std::string>{}));
    EXPECT_FALSE(fs::exists(folder() / "never.kom"));
    // The season is still unsaved and can be corrected, so the button stays, as it does after a
    // failed write.
    EXPECT_TRUE(app.Form1.Button3.visible());
}

TEST_F(SeasonFile, RefreshFollowsTheLoadedSeasonWhenAFieldIsRefused) {
    app::Application& app = startWith(filledSeason(3));
    ui::TForm1& f = app.Form1;
    user([&] { f.UpDown3.setPosition(64); });
    user([&] { f.Edit33.userSetText("W"); });  // every recalculation refuses it until restored
    std::string ten = filledSeason(10);
    // Offset 50 is the low byte of the division, which is 0 in filledSeason. 3 is the highest
    // accepted value, so the file itself still loads.
    ten[50] = 3;  // another division: K15 changes before the restore
    writeBytes("ten.kom", ten);
    // Messages from typing the text are dropped, so the count below is that of the load alone.
    platform.errors.clear();
    platform.answer((folder() / "ten.kom").string());
    user([&] { f.Button5.click(); });

    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find("'W'"), std::string::npos);
    EXPECT_EQ(app.Season.MatchCount, 10);
    // The refused recalculation does not cut the refresh short. The range, the position and the
    // label follow the 10 loaded matches, with 11 as the open slot.
    EXPECT_EQ(f.UpDown1.max(), 11);
    EXPECT_EQ(f.Edit26.text(), "10");
    EXPECT_EQ(f.Label36.caption(), "10");
}

TEST_F(SeasonFile, CancelledSaveHidesTheButtonAndWritesNothing) {
    app::Application& app = startWith(filledSeason(1));
    user([&] { app.Form1.Button2.click(); });
    ASSERT_TRUE(app.Form1.Button3.visible());
    platform.answer(std::nullopt);
    user([&] { app.Form1.Button3.click(); });
    // Unlike a failed write, a cancelled dialog hides the button although no file was written.
    EXPECT_FALSE(app.Form1.Button3.visible());
    EXPECT_EQ(platform.dialogs.back(), "SaveDialog1");
    EXPECT_EQ(app.Season.LastFilePath, clubPath().string());
}

TEST_F(SeasonFile, PathTooLongToRememberIsUsedButNotKept) {
    fs::path deep = folder();
    // Three folder names of 100 characters take the path past 255 bytes, while each single name
    // stays within the usual limit for one.
    for (int i = 0; i < 3; ++i)
        deep /= std::string(100, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string target = (deep / "long.kom").string();
    ASSERT_GT(target.size(), 255u);

    app::Application& app = startWith(filledSeason(2));
    platform.answer(target);
    user([&] { app.Form1.Button3.click(); });
    EXPECT_EQ(readBytes(target).size(), 107u + 2 * 142u);
    // The memory is emptied; it neither stays at the earlier file nor holds a shortened path, so a
    // next start cannot open a season other than the one last used.
    EXPECT_EQ(app.Season.LastFilePath, "");
    // This is a message and not an error, since the save itself succeeded.
    EXPECT_EQ(platform.messages,
              (std::vector<std::string>{
                  "Путь к файлу длиннее 255 байт, программа не запомнит его: " + target}));

    platform.answer(target);
    user([&] { app.Form1.Button5.click(); });
    EXPECT_EQ(app.Season.MatchCount, 2);
    EXPECT_EQ(app.Season.LastFilePath, "");
    // Loading from the same long path gives the notice again, which makes two.
    EXPECT_EQ(platform.messages.size(), 2u);
}

TEST_F(SeasonFile, UnsavedChangesFollowWhatASaveWouldWrite) {
    app::Application& app = startEmpty();
    ui::TForm1& f = app.Form1;
    EXPECT_FALSE(app.seasonFile.hasUnsavedChanges());
    // Typed into the open slot but not applied as a match: nothing a save would write.
    user([&] { f.Edit24.userSetText("not applied"); });
    EXPECT_FALSE(app.seasonFile.hasUnsavedChanges());
    user([&] { f.Edit23.userSetText("Club"); });
    // The club's name belongs to the header and enters the season without Button2, so it counts at
    // once.
    EXPECT_TRUE(app.seasonFile.hasUnsavedChanges());

    platform.answer((folder() / "club.kom").string());
    user([&] { f.Button3.click(); });
    // A successful save becomes the state against which later changes are measured.
    EXPECT_FALSE(app.seasonFile.hasUnsavedChanges());

    // The three figures fill the open slot, so a save would now write 107 + 142 = 249 bytes
    // instead of 107.
    user([&] {
        f.Edit18.userSetText("40");
        f.Edit19.userSetText("45");
        f.Edit20.userSetText("50");
        f.Button2.click();
    });
    EXPECT_TRUE(app.seasonFile.hasUnsavedChanges());
    platform.answer(std::nullopt);
    user([&] { f.Button5.click(); });  // a cancelled load keeps them unsaved
    EXPECT_TRUE(app.seasonFile.hasUnsavedChanges());
}

}  // namespace
}  // namespace zolta::season
