// Applying the window into a match, adding a match, and restoring stored and new matches into
// the window, driven through the whole program.

#include <gtest/gtest.h>

#include <string>

#include "season/season_data.h"
#include "season_file_bytes.h"
#include "season_test_support.h"

namespace zolta::season {
namespace {

using namespace test_support;

// Drives the whole program through its form: inputs are set as a user would set them, Button2
// applies them to the shown match's record, Button1 adds that match to the season, and moving
// UpDown1 restores a stored match or the open slot behind the last one. The tests then compare the
// controls, app.Season and the refusals gathered in platform.errors. Match numbers in the window
// start at 1 and record indexes at 0, so match 1 is Matches[0]. The helper moves inputs off their
// defaults first, so that a default seen later must come from a restore.
class MatchEntry : public SeasonAppTest {
protected:
    // Every input away from its new-match default.
    void moveEveryInputAwayFromItsDefault() {
        ui::TForm1& f = m_app->Form1;
        user([&] {
            f.Edit24.userSetText("Торпедо");
            f.Edit18.userSetText("40");
            f.Edit19.userSetText("45");
            f.Edit20.userSetText("50");
            f.ComboBox1.userPick(0);
            for (ui::ListBox* list :
                 {&f.ComboBox2_1, &f.ComboBox2_2, &f.ComboBox2_3, &f.ComboBox2_4, &f.ComboBox2_5})
                list->userPick(2);
            // The default is index 20, shown as "40$", so a price left at 30 after a restore would
            // stand out.
            f.ComboBox4.userPick(30);
            f.ComboBox5.userPick(5);
            f.ComboBox7.userPick(9);
            f.ComboBox8.userPick(40);
            f.ComboBox10.userPick(2);
            // These three lists start at index 8, shown as "0". The picks 3, 4 and 5 differ from
            // that and from one another, so two lists swapped on the way to the record or back
            // would be noticed.
            f.ComboBox11.userPick(3);
            f.ComboBox12.userPick(4);
            f.ComboBox121.userPick(5);
            f.ComboBox17.userPick(0);
            f.Edit27.userSetText("777");
        });
    }
};

// With no stored match the open slot is match 1, while the count in Label36 is 0. Both buttons
// stay hidden because nothing has been applied yet.
TEST_F(MatchEntry, FirstStartShowsTheNewMatchDefaults) {
    app::Application& app = startEmpty();
    const ui::TForm1& f = app.Form1;
    EXPECT_EQ(f.Edit26.text(), "1");
    EXPECT_EQ(f.Label36.caption(), "0");
    EXPECT_EQ(f.Edit24.text(), "");
    EXPECT_EQ(f.ComboBox5.text(), "Чемпионаты стран");
    EXPECT_EQ(f.ComboBox8.text(), "100.000");
    EXPECT_EQ(f.ComboBox10.text(), "4-4-2");
    EXPECT_EQ(f.ComboBox17.text(), "Неизменился");
    EXPECT_EQ(f.Edit27.text(), "120000");
    EXPECT_FALSE(f.Button1.visible());
    EXPECT_FALSE(f.Button3.visible());
}

TEST_F(MatchEntry, NewMatchWithoutStoredMatchesTakesTheFixedDefaults) {
    app::Application& app = startEmpty();
    moveEveryInputAwayFromItsDefault();
    // The handler is called directly because the match number does not change: the window is
    // already on match 1. With MatchCount 0 there is no earlier match to carry settings from, so
    // every value below is a fixed default.
    user([&] { app.matchEntry.Edit26Change(); });

    const ui::TForm1& f = app.Form1;
    EXPECT_EQ(f.Edit24.text(), "");
    EXPECT_EQ(f.Edit18.text(), "0");
    EXPECT_EQ(f.Edit19.text(), "0");
    EXPECT_EQ(f.Edit20.text(), "0");
    EXPECT_EQ(f.ComboBox1.index(), 1);
    for (const ui::ListBox* list :
         {&f.ComboBox2_1, &f.ComboBox2_2, &f.ComboBox2_3, &f.ComboBox2_4, &f.ComboBox2_5})
        EXPECT_EQ(list->index(), 1) << list->name();
    EXPECT_EQ(f.ComboBox3.index(), 0);
    EXPECT_EQ(f.ComboBox4.text(), "40$");
    EXPECT_EQ(f.ComboBox5.index(), 0);
    EXPECT_EQ(f.ComboBox7.text(), "Д1-1м");
    EXPECT_EQ(f.ComboBox8.index(), 0);
    EXPECT_EQ(f.ComboBox10.index(), 6);
    EXPECT_EQ(f.ComboBox11.text(), "0");
    EXPECT_EQ(f.ComboBox12.text(), "0");
    EXPECT_EQ(f.ComboBox121.text(), "0");
    EXPECT_EQ(f.ComboBox17.index(), 1);
    EXPECT_EQ(f.Edit27.text(), "120000");
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(MatchEntry, ApplyStoresEveryInputOfTheCurrentMatch) {
    app::Application& app = startEmpty();
    ui::TForm1& f = app.Form1;
    // The window has no input for these bytes. They are set beforehand so that the check at the
    // end shows that applying writes into the existing record and does not replace it with a fresh
    // one.
    app.Season.Matches[0].Reserved = {1, 2, 3, 4};
    moveEveryInputAwayFromItsDefault();
    user([&] {
        f.UpDown2.setPosition(7);
        f.UpDown3.setPosition(33);
        // The decimal separator is a comma, so "10,5" is stored as 10.5; a text with a point is
        // refused.
        f.Edit34.userSetText("10,5");
        f.Edit35.userSetText("12,25");
        f.Edit5.userSetText("1,3");
        f.ComboBox3.userType("Дождь");  // not an item: no selection
        f.CheckBox3.setChecked(true);
    });
    // The attendance's own handler refuses a decimal; the apply takes it truncated.
    user([&] { f.Edit27.userSetText("1234,9"); });
    // Drops the refusal of the attendance's own handler, so that the check after the click sees
    // only what the apply itself reports.
    platform.errors.clear();
    user([&] { f.Button2.click(); });

    EXPECT_TRUE(platform.errors.empty());
    const MatchRecord& r = app.Season.Matches[0];
    EXPECT_EQ(nameText(r.OpponentName), "Торпедо");
    EXPECT_EQ(r.OwnRank, 7);
    EXPECT_EQ(r.OwnSS14, 40.0);
    EXPECT_EQ(r.OwnSZ17, 10.5);
    EXPECT_EQ(r.OpponentRank, 33);
    EXPECT_EQ(r.OpponentSS14, 45.0);
    EXPECT_EQ(r.OpponentSZ17, 12.25);
    EXPECT_EQ(r.LeagueSS14, 50.0);
    EXPECT_EQ(r.LastHomeResult, 0);
    EXPECT_EQ(r.LastResults, (std::array<std::int8_t, 5>{2, 2, 2, 2, 2}));
    // The typed weather matches no item, and the missing selection is stored as -1, not replaced
    // by a valid index.
    EXPECT_EQ(r.Weather, -1);
    EXPECT_EQ(r.PriceIndex, 30);
    EXPECT_EQ(r.TournamentK5, 1.3);
    EXPECT_EQ(r.Tournament, 5);
    EXPECT_EQ(r.OpponentSuccess, 9);
    EXPECT_EQ(r.StadiumIndex, 40);
    EXPECT_EQ(r.LastTactic, 2);
    EXPECT_EQ(r.MarketingIndex, 3);
    EXPECT_EQ(r.FanClubIndex, 4);
    EXPECT_EQ(r.OpponentFanClubIndex, 5);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.RealAttendance, 1234);
    EXPECT_EQ(r.Skip, 1);
    EXPECT_EQ(r.Reserved, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(f.Button3.visible());
    EXPECT_TRUE(f.Button1.visible());
}

// Apply stores field by field and does not roll back: what precedes the bad text is already in the
// record, what follows keeps its old value. The cases thereby pin the storing order, for example
// own strength, then Edit34, then the opponent's rank. Reordering the apply means revisiting both
// predicates of each case.
TEST_F(MatchEntry, ATextThatDoesNotParseStopsApplyAtItsField) {
    struct Case {
        const char* name;
        ui::EditField ui::TForm1::*field;
        const char* text;
        const char* message;
        // The last field stored before the bad one, and the first one after it.
        bool (*storedBefore)(const MatchRecord&);
        bool (*keptAfter)(const MatchRecord&);
    };
    const Case cases[] = {
        {"OwnStars", &ui::TForm1::Edit34, "x", "'x' is not a valid floating point value",
         [](const MatchRecord& r) { return r.OwnSS14 == 40.0; },
         [](const MatchRecord& r) { return r.OpponentRank == 42; }},
        {"TournamentK5", &ui::TForm1::Edit5, "1.5", "'1.5' is not a valid floating point value",
         [](const MatchRecord& r) { return r.PriceIndex == 20; },
         [](const MatchRecord& r) { return r.Tournament == 42; }},
        {"RealAttendance", &ui::TForm1::Edit27, "12a", "'12a' is not a valid floating point value",
         [](const MatchRecord& r) { return r.Status == 0; },
         [](const MatchRecord& r) { return r.Skip == 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.errors.clear();
        app::Application& app = startEmpty();
        ui::TForm1& f = app.Form1;
        MatchRecord& r = app.Season.Matches[0];
        // 42 marks the fields that must not be reached. Apply would write something else there,
        // such as 0 or 1 for Skip, so a surviving 42 proves that it stopped before them.
        r.OpponentRank = r.Tournament = 42;
        r.Skip = 42;
        user([&] {
            f.Edit18.userSetText("40");
            f.Edit19.userSetText("45");
            f.Edit20.userSetText("50");
            f.ComboBox17.userPick(0);
        });
        // The field's own handler may refuse the text too; only the apply's refusal counts.
        user([&] { (f.*c.field).setText(c.text); });
        platform.errors.clear();
        user([&] { f.Button2.click(); });

        // Exactly one message: the first bad text ends the apply. The attendance is read as a
        // floating point number too, hence the wording for "12a".
        EXPECT_EQ(platform.errors, (std::vector<std::string>{c.message}));
        EXPECT_TRUE(c.storedBefore(r));
        EXPECT_TRUE(c.keptAfter(r));
        // Both buttons were hidden at the start, and an apply that is cut short must not reveal
        // them.
        EXPECT_FALSE(f.Button3.visible());
        EXPECT_FALSE(f.Button1.visible());
    }
}

// Edit20 is left at "0", so the record lacks its league figure and does not count as filled.
// Saving needs only a completed apply, while adding needs a filled record.
TEST_F(MatchEntry, ApplyWithoutLeagueFigureOffersSavingButNotAdding) {
    app::Application& app = startEmpty();
    ui::TForm1& f = app.Form1;
    user([&] {
        f.Edit18.userSetText("40");
        f.Edit19.userSetText("45");
        f.Button2.click();
    });
    EXPECT_TRUE(f.Button3.visible());
    EXPECT_FALSE(f.Button1.visible());
    EXPECT_FALSE(app.Season.RecordIsFilled(0));
}

TEST_F(MatchEntry, AddMatchCountsTheOpenSlotAndCarriesTheClubOver) {
    app::Application& app = startEmpty();
    ui::TForm1& f = app.Form1;
    moveEveryInputAwayFromItsDefault();
    // The apply must come first: it fills Matches[0] and reveals Button1. Adding then only counts
    // that record and moves on to the next slot.
    user([&] { f.Button2.click(); });
    user([&] { f.Button1.click(); });

    EXPECT_EQ(app.Season.MatchCount, 1);
    EXPECT_EQ(f.Label36.caption(), "1");
    // The upper limit is the count plus one, which keeps the open slot reachable: one stored match
    // gives 2.
    EXPECT_EQ(f.UpDown1.max(), 2);
    EXPECT_EQ(f.Edit26.text(), "2");
    EXPECT_FALSE(f.Button1.visible());
    // The last stored match's club figures and settings, the opponent's left at the defaults.
    EXPECT_EQ(f.Edit24.text(), "");
    EXPECT_EQ(f.Edit18.text(), "40");
    EXPECT_EQ(f.Edit19.text(), "0");
    EXPECT_EQ(f.Edit20.text(), "50");
    EXPECT_EQ(f.ComboBox1.index(), 1);
    EXPECT_EQ(f.ComboBox2_3.index(), 1);
    // The price returns to its default 20 although 30 was stored; it belongs to the single match,
    // unlike stadium, tactic, marketing and fan club.
    EXPECT_EQ(f.ComboBox4.index(), 20);
    EXPECT_EQ(f.ComboBox5.index(), 5);
    EXPECT_EQ(f.ComboBox7.index(), 0);
    EXPECT_EQ(f.ComboBox8.index(), 40);
    EXPECT_EQ(f.ComboBox10.index(), 2);
    EXPECT_EQ(f.ComboBox11.index(), 3);
    EXPECT_EQ(f.ComboBox12.index(), 4);
    EXPECT_EQ(f.ComboBox121.index(), 8);
    EXPECT_EQ(f.ComboBox17.index(), 0);
    // The 777 stored for match 1 is not carried over. The figure follows the carried stadium index
    // 40, and index 0 gives the usual 120000 by the same formula.
    EXPECT_EQ(f.Edit27.text(), "72000");  // 1200 x (100 - 40)
}

TEST_F(MatchEntry, AddMatchStopsCountingAt98) {
    app::Application& app = startEmpty();
    ui::TForm1& f = app.Form1;
    // The full state is set by hand instead of storing 98 matches: the count at 98 and the window
    // on the open slot 99. Button1 has to be shown by hand as well, since no apply came before.
    app.Season.MatchCount = 98;
    f.UpDown1.setMax(99);
    f.UpDown1.setPosition(99);
    f.Button1.setVisible(true);
    user([&] { f.Button1.click(); });
    // The click neither counts further nor raises the limit, so the open slot stays at 99, and the
    // button is hidden again as after an ordinary add.
    EXPECT_EQ(app.Season.MatchCount, 98);
    EXPECT_EQ(f.UpDown1.max(), 99);
    EXPECT_EQ(f.Edit26.text(), "99");
    EXPECT_EQ(f.Label36.caption(), "98");
    EXPECT_FALSE(f.Button1.visible());
}

TEST_F(MatchEntry, AddMatchShowsTheCountAlsoWhenTheRestoreIsRefused) {
    app::Application& app = startEmpty();
    ui::TForm1& f = app.Form1;
    moveEveryInputAwayFromItsDefault();
    user([&] { f.Button2.click(); });
    // Typed only after the apply, so the match is stored properly and the refusal falls into the
    // restore that follows the add.
    user([&] { f.Edit33.userSetText("W"); });  // every recalculation now refuses it
    platform.errors.clear();
    user([&] { f.Button1.click(); });
    // One click gives one message, however many recalculations the restore meets. The new count
    // and match number must still appear, or the window would disagree with the season.
    EXPECT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(app.Season.MatchCount, 1);
    EXPECT_EQ(f.Edit26.text(), "2");
    EXPECT_EQ(f.Label36.caption(), "1");
}

TEST_F(MatchEntry, OpenSlotShowsTheDefaultsAgainAfterMovingAway) {
    // One header of 107 bytes and one record of 142; the count of 1 makes match 2 the open slot.
    FileBytes file = headerOnly(1, 2, 0, 107 + 142);
    putFilledRecord(file, 107, "Zenit", 30000);
    app::Application& app = startWith(file.bytes());
    ui::TForm1& f = app.Form1;
    user([&] { f.UpDown1.setPosition(2); });
    user([&] {
        f.Edit24.userSetText("typed, not applied");
        f.Edit19.userSetText("99");
    });
    user([&] { f.UpDown1.setPosition(1); });
    EXPECT_EQ(f.Edit24.text(), "Zenit");
    // Typed values live only in the controls until they are applied, so coming back rebuilds the
    // slot from the defaults and the last stored match.
    user([&] { f.UpDown1.setPosition(2); });
    EXPECT_EQ(f.Edit24.text(), "");
    EXPECT_EQ(f.Edit19.text(), "0");
}

TEST_F(MatchEntry, ListIndexesOutsideTheirListsRestoreAsNoSelection) {
    FileBytes file = headerOnly(1, 2, 0, 107 + 142);
    putFilledRecord(file, 107, "Zenit", 30000);
    // Valid indexes for nine items are 0 to 8, so 9 is the first one outside. The bytes are
    // signed: 0xFB is 251 - 256 = -5. Both ends of the range are thus covered, and each must give
    // -1 without stopping the restore.
    file.u8(107 + 104, 9)      // ComboBox1 has 9 items
        .u8(107 + 112, 100)    // tournament
        .u8(107 + 114, 0xFB)   // stadium -5
        .u8(107 + 122, 4)      // status
        .u8(107 + 140, 0x7F);  // opponent's fan club
    app::Application& app = startWith(file.bytes());
    ui::TForm1& f = app.Form1;
    user([&] { f.UpDown1.setPosition(1); });
    EXPECT_EQ(f.Edit24.text(), "Zenit");
    EXPECT_EQ(f.ComboBox1.index(), -1);
    EXPECT_EQ(f.ComboBox5.index(), -1);
    EXPECT_EQ(f.ComboBox8.index(), -1);
    EXPECT_EQ(f.ComboBox17.index(), -1);
    EXPECT_EQ(f.ComboBox121.index(), -1);
    // The attendance comes from the record itself, so the missing stadium selection does not
    // disturb it.
    EXPECT_EQ(f.Edit27.text(), "30000");
}

TEST_F(MatchEntry, ClubNameFollowsEdit23) {
    app::Application& app = startEmpty();
    app.Season.TeamName.fill('#');
    user([&] { app.Form1.Edit23.userSetText("Локомотив"); });
    EXPECT_EQ(nameText(app.Season.TeamName), "Локомотив");
    // The nine letters take bytes 0 to 8 and the terminator byte 9, so byte 10 is the first that
    // must keep its old content.
    EXPECT_EQ(app.Season.TeamName[10], '#');
}

}  // namespace
}  // namespace zolta::season
