// The extended row and the comparison vector of the match on screen, read from a bare main
// window whose controls are set by hand.

#include "reports/extended_row.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_text.h"
#include "ui/convert_error.h"
#include "ui/cp1251.h"
#include "ui/form1_controls.h"

namespace zolta::reports {
namespace {

// Fills the controls of a TForm1 and checks what appendExtendedRow writes and what
// readComparisonVector reads from them. The ExtendedRow fixture sets up a complete match, so a
// test changes only the controls it is about and calls row. Expected texts stand here in UTF-8 and
// pass through cp, because the report's bytes are in code page 1251. The ComparisonVector tests
// start from a blank form and fill thirteen fields themselves.
std::string cp(std::string_view utf8) {
    return ui::toCp1251(utf8);
}

// Searches on from one byte after each hit, so overlapping hits would count too; "<td" cannot
// overlap itself.
std::size_t countOf(const std::string& text, std::string_view piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// GoogleTest builds a new fixture for each test, so changes to the form do not reach the next one.
class ExtendedRow : public testing::Test {
protected:
    ExtendedRow() {
        form.Edit24.setText("Opp");
        form.ComboBox7.setIndex(0);
        // The three strengths are 55, 40 and 70. Both gaps, 55 - 40 and 70 - 55, are 15, so the
        // complete row below shows both coloured cells.
        form.Edit19.setText("55");
        form.Edit20.setText("40");
        form.Edit18.setText("70");
        form.Edit32.setText("3");
        form.Edit31.setText("5");
        form.ComboBox5.setIndex(1);
        form.ComboBox4.setIndex(20);
        form.Edit22.setText("1000");
        form.Edit27.setText("900");
        form.Label39.setCaption("1,101");
        form.ComboBox8.setIndex(50);
        form.ComboBox1.setIndex(7);
        form.ComboBox10.setIndex(4);
        form.Edit2.setText("3");
        form.Edit33.setText("1");
        form.ComboBox11.setIndex(8);
        form.ComboBox12.setIndex(0);
        form.ComboBox121.setIndex(4);
    }
    // Each call starts an empty writer and parses the caption of Label39 again, so it reflects the
    // controls as they are now. `k` is the number in the first cell.
    std::string row(int k) {
        HtmlWriter out;
        appendExtendedRow(out, form, k, model::parseDecimal(form.Label39.caption()));
        return out.bytes();
    }
    ui::TForm1 form;
};

// The Latin C and c of the reports are written \x43 and \x63: a Cyrillic С or с looks the same.
TEST_F(ExtendedRow, WritesAllCellsWithTheirMarks) {
    // Keep a character that is no hex digit after \x43: the escape takes in all hex digits that
    // follow it.
    const std::string expected =
        "<tr> <td> 7 </td> "
        "<td align='center'> Opp </td> "
        "<td align='center'> Д1-1м </td> "
        "<td align='center'> <b> <font color='#006400'> 55</b>  </td> "
        "<td align='center'> 3 </td> "
        "<td align='center'> <b> <font color='#FF0000'> 70</b>  </td> "
        "<td align='center'> 5 </td> "
        "<td align='center'> 40 </td> "
        "<td align='center'> К\x43 </td> "
        "<td align='center'> <b>40</b> </td> "
        "<td align='center'> 1000 </td> "
        "<td align='center'> 900 </td> "
        "<td align='center'> <u> <b> <font color='#006400'> 1,101</b> </u>  </td> "
        "<td align='center'> 50 </td> "
        "<td align='center'> <b> <font color='#006400'>В-ЖП</b></td> "
        "<td align='center'> <b> <font color='#006400'>Атак</b></td> "
        "<td align='center'> 3 </td> "
        "<td align='center'> 1 </td> "
        "<td align='center'> 0 </td> "
        "<td align='center'> 8 </td> "
        "<td align='center'> 4 </td> "
        "</tr> ";
    // Compares the whole row, so a changed blank between tags fails as well.
    EXPECT_EQ(row(7), cp(expected));
}

TEST_F(ExtendedRow, StrengthCellsAreMarkedOnlyBeyondTen) {
    struct Case {
        const char* name;
        const char* opponent;
        const char* league;
        const char* own;
        const char* leagueCell;
        const char* ownCell;
    };
    // In ExactlyTen, 50 is 10 above 40 and 60 is 10 above 50, and neither cell is marked. In
    // JustBeyond both gaps are 10,5 and both are. The last case turns the gaps negative, which
    // swaps the two colours.
    const Case cases[] = {
        {"ExactlyTen", "50", "40", "60", "<td align='center'> 50 </td> ",
         "<td align='center'> 60 </td> "},
        {"AllZero", "0", "0", "0", "<td align='center'> 0 </td> ", "<td align='center'> 0 </td> "},
        {"JustBeyond", "50,5", "40", "61",
         "<td align='center'> <b> <font color='#006400'> 50,5</b>  </td> ",
         "<td align='center'> <b> <font color='#FF0000'> 61</b>  </td> "},
        {"OpponentWeakerThanLeague", "20", "40", "5",
         "<td align='center'> <b> <font color='#FF0000'> 20</b>  </td> ",
         "<td align='center'> <b> <font color='#006400'> 5</b>  </td> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Edit19.setText(c.opponent);
        form.Edit20.setText(c.league);
        form.Edit18.setText(c.own);
        const std::string text = row(1);
        // The searched text runs from the opening to the closing tag, so a marked cell cannot pass
        // for a plain one.
        EXPECT_NE(text.find(c.leagueCell), std::string::npos);
        EXPECT_NE(text.find(c.ownCell), std::string::npos);
    }
}

TEST_F(ExtendedRow, ResultAndTacticCellsDropOutWithoutASelection) {
    // The selections are not put back, so the counts fall step by step: 21 with both, 20 without
    // the result, 19 without the tactic as well.
    EXPECT_EQ(countOf(row(1), "<td"), 21u);
    form.ComboBox1.setIndex(-1);
    EXPECT_EQ(countOf(row(1), "<td"), 20u);
    form.ComboBox10.setIndex(-1);
    EXPECT_EQ(countOf(row(1), "<td"), 19u);
}

TEST_F(ExtendedRow, UserTextsAreEscaped) {
    form.Edit24.setText("<script>");
    form.Edit32.setText("3'");
    const std::string text = row(1);
    EXPECT_NE(text.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(text.find("3&#39;"), std::string::npos);
    // Finding the escaped form does not rule out a raw copy elsewhere in the row, so that is
    // checked separately.
    EXPECT_EQ(text.find("<script>"), std::string::npos);
}

TEST_F(ExtendedRow, UnparsableStrengthStopsTheRow) {
    // Decimals are written with a comma here, so the point makes this text unreadable as a number.
    form.Edit20.setText("4.0");
    try {
        row(1);
        // Reached only if row throws nothing; without it the test would pass in that case.
        FAIL() << "no error";
    } catch (const ui::ConvertError& error) {
        EXPECT_STREQ(error.what(), "'4.0' is not a valid floating point value");
    }
}

TEST(ComparisonVector, TakesTwelveCoefficientsAndLeavesSevenSlotsZero) {
    ui::TForm1 form;
    // The values differ from one another, so a field read into the wrong slot shows up.
    const std::pair<ui::EditField*, const char*> fields[] = {
        {&form.Edit7, "1,15"},  {&form.Edit14, "0,9"},  {&form.Edit13, "1,05"},
        {&form.Edit5, "0,7"},   {&form.Edit4, "1,25"},  {&form.Edit8, "0,8"},
        {&form.Edit1, "1,2"},   {&form.Edit39, "1,5"},  {&form.Edit10, "1,1"},
        {&form.Edit2, "3,75"},  {&form.Edit33, "1,02"}, {&form.Edit11, "1,32"},
        {&form.Edit12, "1,16"},
    };
    for (const auto& [field, text] : fields)
        field->setText(text);
    const ComparisonVector v = readComparisonVector(form);
    // Thirteen fields fill twelve slots because two share one: index 12 holds 1,2 * 1,5 = 1,8. The
    // other seven stay 0.
    const ComparisonVector expected = {1.15, 0.9, 0,   1.05, 0,    0,    0.7,  1.25, 0, 0,
                                       0,    0.8, 1.8, 1.1,  3.75, 1.02, 1.32, 1.16, 0};
    // The trace numbers slots from 1, so index 12 is reported as 13. The comparison allows for
    // rounding, which the product needs.
    for (std::size_t s = 0; s < v.size(); ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_DOUBLE_EQ(v[s], expected[s]);
    }
    // These demand exactly zero, without the small tolerance of the loop.
    EXPECT_EQ(v[2], 0.0);
    EXPECT_EQ(v[18], 0.0);
}

TEST(ComparisonVector, SlotThirteenIsTheProductOfKOneAndTheExtraFactor) {
    ui::TForm1 form;
    for (ui::EditField* field :
         {&form.Edit7, &form.Edit14, &form.Edit13, &form.Edit5, &form.Edit4, &form.Edit8,
          &form.Edit10, &form.Edit2, &form.Edit33, &form.Edit11, &form.Edit12})
        field->setText("1");
    // With 1 as the other factor the product is exactly 1.2, so plain equality is enough.
    form.Edit1.setText("1,2");
    form.Edit39.setText("1");
    EXPECT_EQ(readComparisonVector(form)[12], 1.2);
}

TEST(ComparisonVector, FirstUnparsableFieldInReadingOrderIsReported) {
    ui::TForm1 form;
    for (ui::EditField* field : {&form.Edit7, &form.Edit14, &form.Edit13, &form.Edit5, &form.Edit4,
                                 &form.Edit8, &form.Edit1, &form.Edit39, &form.Edit10, &form.Edit2,
                                 &form.Edit33, &form.Edit11, &form.Edit12})
        field->setText("1");
    // Two fields are bad and Edit12 is set first, so neither the order of setting nor the last bad
    // field explains the expected 'x8'; only the reading order does.
    form.Edit12.setText("x12");
    form.Edit8.setText("x8");
    try {
        readComparisonVector(form);
        FAIL() << "no error";
    } catch (const ui::ConvertError& error) {
        EXPECT_STREQ(error.what(), "'x8' is not a valid floating point value");
    }
}

}  // namespace
}  // namespace zolta::reports
