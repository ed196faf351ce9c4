// The figures as the planning windows show them: grouped whole numbers, three decimals, and the
// whole numbers of a sentence; whatever is not such a figure stays as it came.

#include <gtest/gtest.h>

#include <string>

#include "ui/shown_figures.h"

namespace zolta::ui {
namespace {

// A plain space stands for the no-break space in the expected texts.
std::string plain(std::string text) {
    // Each search resumes at the place just replaced, which now holds a plain space and cannot
    // match again, so the loop moves forward until find gives npos. The length of kGroupSpace is
    // used because a no-break space takes more than one byte in UTF-8.
    for (std::size_t at = text.find(kGroupSpace); at != std::string::npos;
         at = text.find(kGroupSpace, at))
        text.replace(at, kGroupSpace.size(), " ");
    return text;
}

// One row of the tables below: the name for the failure trace, the text as it comes in, and the
// text expected on screen.
struct Case {
    const char* name;
    const char* text;
    const char* shown;
};

TEST(ShownFigures, GroupsWholeNumbersInThousands) {
    // Groups are counted from the right, so 3916800 splits into 3, 916 and 800, and a minus is not
    // counted as a digit. A text that is not wholly a whole number comes back unchanged, even when
    // it contains digits, as "12345,5" does.
    const Case cases[] = {
        {"Millions", "3916800", "3 916 800"},
        {"Negative", "-114894", "-114 894"},
        {"FourDigits", "1234", "1 234"},
        {"ThreeDigits", "999", "999"},
        {"Zero", "0", "0"},
        {"Largest", "2147483647", "2 147 483 647"},
        {"Empty", "", ""},
        {"Reason", "нет прогноза: K4 ≤ 0", "нет прогноза: K4 ≤ 0"},
        {"Decimal", "12345,5", "12345,5"},
        {"LoneMinus", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plain(groupedThousands(c.text)), c.shown);
        // The Grouped style must agree with groupedThousands on each row, including the texts that
        // are left alone.
        EXPECT_EQ(plain(shownFigure(c.text, FigureStyle::Grouped)), c.shown);
    }
    // Compared without plain(), which would hide the difference, so this check fixes which space
    // separates the groups.
    EXPECT_EQ(groupedThousands("1000"), "1\u00A0000") << "a no-break space";
}

TEST(ShownFigures, RoundsDecimalsToThreePlaces) {
    // Rounding works to the third decimal and pads shorter figures with zeros. In 9,9996 the
    // fourth decimal rounds the 999 up, and the carry runs into the whole part to give 10,000. The
    // minus stays even when the digits left are all zero, and an exponent or a comma without
    // decimals leaves the text as it was.
    const Case cases[] = {
        {"Residue", "0,0984000000000002", "0,098"},
        {"HalfRoundsAway", "0,4865", "0,487"},
        {"Negative", "-0,0117692307692307", "-0,012"},
        {"CarryIntoTheWholePart", "9,9996", "10,000"},
        {"CarryFromNines", "0,9995", "1,000"},
        {"Short", "2,4", "2,400"},
        {"Whole", "7", "7,000"},
        {"NegativeTinyKeepsItsSign", "-0,0001", "-0,000"},
        {"Exponent", "1,79769313486232E308", "1,79769313486232E308"},
        {"Empty", "", ""},
        {"Word", "K4", "K4"},
        {"BareComma", "1,", "1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(threeDecimals(c.text), c.shown);
    }
    // A column of decimals may hold whole numbers too (K9, the forecasts under the factors).
    EXPECT_EQ(shownFigure("0,0984000000000002", FigureStyle::ThreeDecimals), "0,098");
    // The style treats a whole number differently from threeDecimals: that function turns 7 into
    // 7,000, while the style groups the thousands and adds no decimals.
    EXPECT_EQ(plain(shownFigure("12345", FigureStyle::ThreeDecimals)), "12 345");
    EXPECT_EQ(shownFigure("0,0984000000000002", FigureStyle::AsIs), "0,0984000000000002");
}

TEST(ShownFigures, GroupsTheWholeNumbersOfASentence) {
    // Digits count as a figure only when they stand alone. A decimal comma, a dot as in 96.000, or
    // a word joined directly or by a hyphen keeps them as they are. A sign after a blank belongs
    // to the figure, so "-11111" is grouped while "Зенит-2000" is not.
    const Case cases[] = {
        {"Totals",
         "Доход сезона: 58528746 на своих стадионах, 61000000 на стадионе 96.000 (разница "
         "+2471254). Аншлагов: 3 и 5 из 25 матчей.",
         "Доход сезона: 58 528 746 на своих стадионах, 61 000 000 на стадионе 96.000 (разница "
         "+2 471 254). Аншлагов: 3 и 5 из 25 матчей."},
        {"Arrow", "Прогноз: 12345 → 23456, разница -11111",
         "Прогноз: 12 345 → 23 456, разница -11 111"},
        {"DecimalsStay", "×1,2345, отношение 1234,5 ÷ 0,8", "×1,2345, отношение 1234,5 ÷ 0,8"},
        {"InAWord", "Зенит2000, Зенит-2000 и X1000", "Зенит2000, Зенит-2000 и X1000"},
        {"Signs", "разница -11111, +22222", "разница -11 111, +22 222"},
        {"AtTheEnds", "10000", "10 000"},
        {"Exponent", "1,79769313486232E308", "1,79769313486232E308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plain(shownFigure(c.text, FigureStyle::FiguresInText)), c.shown);
    }
}

}  // namespace
}  // namespace zolta::ui
