// The two-match comparison written to "matchExt.htm", and the refusal of match numbers that name
// no stored match.

#include "reports/match_comparison.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "ui/convert_error.h"

namespace zolta::reports {
namespace {

using namespace test_support;

// Checks the comparison from the two typed match numbers to the finished bytes of the file. The
// expected report is put together here in the order it is written: this header, an extended row
// for each match, a row of values for each, the row of differences and the total. The header's 21
// columns are the match number, the opponent and 19 value slots, and the rows below have to keep
// to that count. Refused numbers must leave neither a file nor a moved match.
const std::string kHeader =
    "<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
    "content='text/html; charset=windows-1251'> <table border=1 bordercolor='#000000'> <tr "
    "bgcolor='#C0C0C0'> <td> № </td> <td>Соперник</td> <td>УсСоп</td> <td>СС-14</td> <td>М</td> "
    "<td>СС-14</td> <td>М</td> <td>ССлиги</td> <td>турнир</td> <td>ЦБ</td> <td>прогноз</td> "
    "<td>реально</td> <td>коефф.</td> <td>Стад.</td> <td>РПосл</td> <td>УПосл</td> <td>ОЧ15</td> "
    "<td>СЗ17</td> <td>Мар</td> <td>Ф-К</td> <td>ФКС</td> </tr> ";

// Spaces inside and after each cell count, since the reports are compared byte for byte.
std::string valueCells(const std::vector<std::string>& shown) {
    std::string cells;
    for (const std::string& v : shown)
        cells += "<td align='center'> " + v + " </td> ";
    return cells;
}

// The slots of the fixture's default coefficient panel.
const std::vector<std::string> kDefaultSlots = {"1,2", "1", "*", "1", "*",    "*", "1",
                                                "1",   "*", "*", "*", "0,75", "1", "1",
                                                "3",   "1", "1", "1", "*"};

// compare() types both numbers and calls the handler directly, so an error thrown for a bad number
// reaches the test that called it. file() returns raw code page bytes, which is why expected
// Cyrillic text goes through cp() first.
class MatchComparison : public ReportFixture {
protected:
    std::string file() { return readBytes(folder() / "matchExt.htm"); }
    void compare(const char* a, const char* b) {
        form.Edit37.setText(a);
        form.Edit38.setText(b);
        handlers.Button6Click();
    }
};

TEST_F(MatchComparison, MatchWithItselfHasNoDifferences) {
    ShownMatch one;
    one.opponent = "Opp1";
    useSeason({one, ShownMatch{}});
    compare("1", "1");

    std::string sameCells;
    // An equal pair shows a star instead of a zero in each of the 19 slots, while the total still
    // reads 0, with no colour tag.
    for (int s = 0; s < 19; ++s)
        sameCells += "<td align='center'>  <b>* </b> </td> ";
    const std::string valueRow =
        " <tr><td>*</td> <td align='center'> Opp1 </td> " + valueCells(kDefaultSlots) + " </tr>";
    const std::string expected = kHeader + defaultExtendedRow(1, "Opp1") +
                                 defaultExtendedRow(1, "Opp1") + valueRow + valueRow +
                                 " <tr><td>*</td> <td align='center'>*</td>" + sameCells +
                                 " </tr> </table><u>Разница</u>:  <b>0";
    EXPECT_EQ(file(), cp(expected));
    // The match typed second is the one left on screen, as the swapped comparison below also
    // shows.
    EXPECT_EQ(form.UpDown1.position(), 1);
}

TEST_F(MatchComparison, SwappingTheMatchesSwapsRowsAndNegatesDifferences) {
    std::vector<ShownMatch> matches(5);
    for (std::size_t i = 0; i < matches.size(); ++i)
        matches[i].opponent = "Opp" + std::to_string(i + 1);
    // Differences are second match minus first, and cells are rounded down to three decimals:
    // 3,3456 - 3 shows 0,345, but the reverse shows -0,346. The total adds the unrounded values,
    // 0,0004 + 0,3456 = 0,346; adding the shown cells would give 0,345 one way and -0,347 the
    // other.
    matches[1].factors[0] = "1";       // K7 of match 2
    matches[4].factors[0] = "1,0004";  // K7 of match 5
    matches[1].factors[9] = "3";       // K2
    matches[4].factors[9] = "3,3456";
    useSeason(matches);

    compare("2", "5");
    const std::string forward = file();
    EXPECT_EQ(form.UpDown1.position(), 5);
    compare("5", "2");
    const std::string backward = file();
    EXPECT_EQ(form.UpDown1.position(), 2);

    const std::string plain = "<td align='center'>  <b>* </b> </td> ";
    // Only slots 1 and 15 differ between the two matches, so stars fill 2 to 14 and 16 to 19. The
    // colour follows the sign of the exact difference, which is why a cell showing 0 can still be
    // green.
    const auto differenceRow = [&](const std::string& k7, const std::string& k2) {
        std::string cells = k7;
        for (int s = 2; s <= 14; ++s)
            cells += plain;
        cells += k2;
        for (int s = 16; s <= 19; ++s)
            cells += plain;
        return " <tr><td>*</td> <td align='center'>*</td>" + cells + " </tr>";
    };
    // +0.0004 is green and shows 0; -0.0004 is red and shows -0,001; the total is not rounded.
    EXPECT_NE(forward.find(cp(differenceRow(
                  "<td align='center'>  <b> <font color='#006400'> 0 </b> </td> ",
                  "<td align='center'>  <b> <font color='#006400'> 0,345 </b> </td> "))),
              std::string::npos);
    EXPECT_NE(backward.find(cp(differenceRow(
                  "<td align='center'>  <b> <font color='#FF0000'> -0,001 </b> </td> ",
                  "<td align='center'>  <b> <font color='#FF0000'> -0,346 </b> </td> "))),
              std::string::npos);
    EXPECT_LT(forward.find("<tr> <td> 2 </td> <td align='center'> Opp2 </td>"),
              forward.find("<tr> <td> 5 </td> <td align='center'> Opp5 </td>"));
    EXPECT_LT(backward.find("<tr> <td> 5 </td> <td align='center'> Opp5 </td>"),
              backward.find("<tr> <td> 2 </td> <td align='center'> Opp2 </td>"));
    // A missing row gives npos, which would satisfy the order check above, so the second row's
    // presence is checked by itself.
    EXPECT_NE(backward.find("<tr> <td> 2 </td>"), std::string::npos);
    EXPECT_TRUE(forward.ends_with(cp("<u>Разница</u>:  <b> <font color='#006400'> 0,346")));
    EXPECT_TRUE(backward.ends_with(cp("<u>Разница</u>:  <b> <font color='#FF0000'> -0,346")));
}

TEST(MatchComparisonPieces, TotalIsWrittenInFull) {
    ComparisonVector a{};
    ComparisonVector b{};
    // Index 14 is slot 15, counted from zero. One difference of 0,3456 shows both treatments: cut
    // to 0,345 in its cell, whole in the total.
    b[14] = 0.3456;
    HtmlWriter out;
    appendComparisonTail(out, season::NameBuffer{}, a, season::NameBuffer{}, b);
    EXPECT_TRUE(
        out.bytes().ends_with(" </table><u>\xD0\xE0\xE7\xED\xE8\xF6\xE0</u>:  <b> <font "
                              "color='#006400'> 0,3456"));
    EXPECT_NE(out.bytes().find("<font color='#006400'> 0,345 </b>"), std::string::npos);
}

TEST_F(MatchComparison, MatchNumbersOutsideTheSeasonAreRefusedBeforeAnythingMoves) {
    useSeason({ShownMatch{}, ShownMatch{}});
    form.UpDown1.setPosition(2);
    // Cleared only after the position is set, so that restores made while preparing are not
    // counted against the refusal.
    restores = 0;
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        const char* message;
    };
    // The bad number stands first in some cases and second in others, so both fields must be
    // checked before either match is restored. With two matches stored, 3 is the nearest number
    // past the end, and 2147483647 is the largest signed 32-bit value: it parses as an integer and
    // is refused by range alone.
    const Case cases[] = {
        {"Zero", "0", "1", "Матча номер 0 нет: для сравнения введите номера от 1 до 2."},
        {"Negative", "1", "-4", "Матча номер -4 нет: для сравнения введите номера от 1 до 2."},
        {"OpenSlot", "3", "1", "Матча номер 3 нет: для сравнения введите номера от 1 до 2."},
        {"Huge", "2", "2147483647",
         "Матча номер 2147483647 нет: для сравнения введите номера от 1 до 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            compare(c.a, c.b);
            // Reached only when compare() returns without throwing.
            FAIL() << "not refused";
        } catch (const ui::UserError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(form.UpDown1.position(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder() / "matchExt.htm"));
}

TEST_F(MatchComparison, RefusalSpeaksLatinWithLatinCaptions) {
    form.latinCaptions = true;
    useSeason({});
    try {
        // An empty season has no range to offer, so even 1 is refused, with a message of its own
        // that names no numbers.
        compare("1", "1");
        FAIL() << "not refused";
    } catch (const ui::UserError& error) {
        EXPECT_STREQ(error.what(), "Net sohranennyh matchei dlya sravneniya.");
    }
}

TEST_F(MatchComparison, NonIntegerNumberStopsWithTheParserMessage) {
    useSeason({ShownMatch{}});
    try {
        // The first number is valid, so the error comes from the second text, and it must stop the
        // handler before the file is written. Unlike a number out of range, this is a ConvertError
        // with the parser's own wording.
        compare("1", "1,5");
        FAIL() << "no error";
    } catch (const ui::ConvertError& error) {
        EXPECT_STREQ(error.what(), "'1,5' is not a valid integer value");
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "matchExt.htm"));
}

}  // namespace
}  // namespace zolta::reports
