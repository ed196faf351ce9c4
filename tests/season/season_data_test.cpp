// Filled records and the code page name buffers of the season.

#include "season/season_data.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/cp1251.h"

namespace zolta::season {
namespace {

// Covers two rules of the season data: when a record counts as filled, and how names pass between
// UTF-8 text and a 50-byte code page buffer. setNameText converts and cuts a name while storing
// it, and nameText turns the bytes back into UTF-8. The tests look at the raw buffer as well as
// the text, because bytes behind the terminator must survive.
TEST(SeasonData, RecordIsFilledOnlyWithAllThreeKeyFigures) {
    struct Case {
        const char* name;
        double own, opponent, league;
        bool filled;
    };
    // Zero means a missing figure, so the test is for nonzero, not for positive: -1.0 still
    // counts.
    const Case cases[] = {
        {"AllThree", 40.0, 45.0, 50.0, true}, {"Negative", -1.0, 45.0, 50.0, true},
        {"NoOwn", 0.0, 45.0, 50.0, false},    {"NoOpponent", 40.0, 0.0, 50.0, false},
        {"NoLeague", 40.0, 45.0, 0.0, false}, {"None", 0.0, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonData season;
        season.Matches[5].OwnSS14 = c.own;
        season.Matches[5].OpponentSS14 = c.opponent;
        season.Matches[5].LeagueSS14 = c.league;
        EXPECT_EQ(season.RecordIsFilled(5), c.filled);
    }
}

TEST(SeasonData, RecordsOutsideTheTableAreNotFilled) {
    SeasonData season;
    for (MatchRecord& r : season.Matches)
        r.OwnSS14 = r.OpponentSS14 = r.LeagueSS14 = 1.0;
    EXPECT_TRUE(season.RecordIsFilled(0));
    // The table has 100 records, so 99 is the last index; -1 and 100 must be answered with false,
    // without reading past either end.
    EXPECT_TRUE(season.RecordIsFilled(99));
    EXPECT_FALSE(season.RecordIsFilled(-1));
    EXPECT_FALSE(season.RecordIsFilled(100));
}

TEST(SeasonData, NameTextsConvertToTheCodePageAndBack) {
    struct Case {
        const char* name;
        std::string text;
        std::string stored;  // code page bytes before the terminator
        std::string shown;
    };
    // A character missing from the code page becomes one question mark, however many UTF-8 bytes
    // it has: two for the omega, three for the ideograph. That loss is permanent, so the shown
    // text differs from the input.
    const Case cases[] = {
        {"Latin", "Dinamo", "Dinamo", "Dinamo"},
        {"Cyrillic", "Зенит", "\xC7\xE5\xED\xE8\xF2", "Зенит"},
        {"Euro", "€ club", "\x88 club", "€ club"},
        {"NotInTheCodePage", "Ω-日", "?-?", "?-?"},
        {"Empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NameBuffer buffer{};
        setNameText(buffer, c.text);
        EXPECT_EQ(std::string(buffer.data()), c.stored);
        EXPECT_EQ(nameText(buffer), c.shown);
    }
}

TEST(SeasonData, NameKeepsFortyNineCharactersAndTheBytesAfterItsTerminator) {
    NameBuffer buffer;
    buffer.fill('x');
    setNameText(buffer, "abc");
    // The explicit length 5 keeps the embedded terminator in the comparison; byte 4 is the first
    // one left untouched.
    EXPECT_EQ(std::string(buffer.data(), 5), std::string("abc\0x", 5));
    EXPECT_EQ(buffer[49], 'x');

    std::string long60;
    for (int i = 0; i < 60; ++i)
        long60 += "Ж";
    setNameText(buffer, long60);
    // Sixty letters are cut to 49 code page bytes, indexes 0 to 48, leaving index 49 for the
    // terminator. The limit counts characters, not the 120 bytes of UTF-8.
    EXPECT_EQ(buffer[48], '\xC6');
    EXPECT_EQ(buffer[49], '\0');
    EXPECT_EQ(nameText(buffer).size(), 49u * 2);  // two UTF-8 bytes each
}

// Every byte of the code page shows as its own character, one to three bytes of UTF-8, and goes
// back to the same byte.
TEST(SeasonData, EveryNameByteShowsAsItsCharacterAndGoesBack) {
    // Starts at 1 because byte 0 is the terminator and cannot be part of a name.
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string stored = {'a', static_cast<char>(byte), 'z'};
        NameBuffer buffer{};
        stored.copy(buffer.data(), stored.size());
        const std::string shown = nameText(buffer);
        std::size_t i = 1;
        // Moves i past the decoded character, so the rest must be exactly "z"; a wrong sequence
        // length would show there.
        const char32_t cp = ui::nextCodePoint(shown, i);
        EXPECT_EQ(shown.front(), 'a');
        EXPECT_EQ(shown.substr(i), "z");
        EXPECT_EQ(ui::cp1251Byte(cp), static_cast<unsigned char>(byte));
        EXPECT_EQ(ui::toCp1251(shown), stored);
        NameTextRoom room;
        EXPECT_EQ(nameText(buffer, room), shown);
    }
}

TEST(SeasonData, NameWithoutTerminatorEndsWithItsBuffer) {
    NameBuffer buffer;
    // No terminator anywhere: reading has to stop after 50 bytes in both overloads.
    buffer.fill('z');
    EXPECT_EQ(nameText(buffer), std::string(50, 'z'));
    NameTextRoom room;
    EXPECT_EQ(nameText(buffer, room), std::string(50, 'z'));
}

}  // namespace
}  // namespace zolta::season
