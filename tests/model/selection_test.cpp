// The list handlers: each selection becomes its factor text, fixed texts as written and
// computed ones in the general number format, with the write orders that decide how often and
// with what the forecast is recalculated.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/number_text.h"
#include "model/selection_coefficients.h"
#include "model_window.h"
#include "ui/bit_cast.h"

namespace zolta::model {
namespace {

using test_support::ModelWindow;

// One window goes through all nine results, so each pick has to replace what the previous one
// left. From index 2 to 3, K1 stays "0,8" and only the extra factor moves, from "1,0" to "0,75".
TEST(LastHomeResult, SetsK1AndTheExtraFactor) {
    struct Case {
        int index;
        const char* k1;
        const char* extra;
    };
    const Case cases[] = {
        {0, "1,2", "1,0"},  {1, "1", "1,0"},    {2, "0,8", "1,0"},
        {3, "0,8", "0,75"}, {4, "1", "0,9"},    {5, "0,8", "0,88"},
        {6, "1", "0,95"},   {7, "1,2", "1,05"}, {8, "1", "1,03"},
    };
    ModelWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w.pick(w.form.ComboBox1, c.index);
        EXPECT_EQ(w.form.Edit1.text(), c.k1);
        EXPECT_EQ(w.form.Edit39.text(), c.extra);
    }
}

// Each recalculation as the pair (K1, extra factor) it saw.
std::vector<std::pair<std::string, std::string>> recalculationsOf(ModelWindow& w, int index) {
    std::vector<std::pair<std::string, std::string>> seen;
    // The same callback hangs on both fields and reads both texts at the moment of a change, so
    // the pairs show which field was written first and which old value the other still held.
    const auto log = [&] { seen.emplace_back(w.form.Edit1.text(), w.form.Edit39.text()); };
    w.form.Edit1.onChange(log);
    w.form.Edit39.onChange(log);
    w.pick(w.form.ComboBox1, index);
    return seen;
}

// The numbers the fields keep with the table's texts are the ones the texts read as.
TEST(LastHomeResult, KeptNumbersAreWhatItsTextsReadAs) {
    ModelWindow w;
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        // Stops at an index without factors, so that the picks below run only on results the table
        // knows.
        ASSERT_TRUE(lastHomeFactors(index));
        w.pick(w.form.ComboBox1, index);
        for (const ui::EditField* field : {&w.form.Edit1, &w.form.Edit39}) {
            ASSERT_TRUE(field->numberMemo()) << field->name();
            // Compared as bit patterns: a kept number that is off in the last binary digit, or a
            // zero of the other sign, fails here.
            EXPECT_EQ(ui::bitCast<std::uint64_t>(*field->numberMemo()),
                      ui::bitCast<std::uint64_t>(parseDecimal(field->text())));
        }
    }
    // The nine results are indexes 0 to 8; the first index past them gives no factors.
    EXPECT_FALSE(lastHomeFactors(9));
}

// The recalculation between the two writes sees one new and one old factor, so the order of the
// writes shows in the first pair. Each block takes a new window, to begin from the start texts "1"
// and "1".
TEST(LastHomeResult, WritesInTheOrderOfTheResult) {
    using Seen = std::vector<std::pair<std::string, std::string>>;
    {
        // From the start's "Ничья" to "Выигрыш": "1,0" differs from the start text "1".
        ModelWindow w;
        // For a win the extra factor is written first, so the first pair still has the old K1 of
        // "1".
        EXPECT_EQ(recalculationsOf(w, 0), (Seen{{"1", "1,0"}, {"1,2", "1,0"}}));
    }
    {
        ModelWindow w;
        // For index 3 it is the other way round: K1 goes first and meets the old extra factor "1",
        // then "0,75" follows.
        EXPECT_EQ(recalculationsOf(w, 3), (Seen{{"0,8", "1"}, {"0,8", "0,75"}}));
    }
}

TEST(LastHomeResult, CleanLossCutsTheForecastToSixTenths) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");  // 13364
    w.pick(w.form.ComboBox1, 3);
    // The forecast is worked out from the unrounded factors, not from the number shown before: 0,6
    // x 13364 would be 8018,4 and show as 8018.
    EXPECT_EQ(w.form.Edit22.text(), "8019");  // 0.8 x ... x 0.75: 8019.000000000002
}

TEST(LastHomeResult, NoSelectionOnlyResetsTheExtraFactor) {
    ModelWindow w;
    w.pick(w.form.ComboBox1, 3);
    // The text typed is no entry of the list, which leaves the list without a selection. K1 then
    // keeps the "0,8" of the pick before, while the extra factor goes from "0,75" back to "1,0".
    w.type(w.form.ComboBox1, "Победа");
    EXPECT_EQ(w.form.Edit1.text(), "0,8");
    EXPECT_EQ(w.form.Edit39.text(), "1,0");
}

// Measured from five draws at 3, a win in the latest match adds 0,5 and one in the oldest only
// 0,1. In "Mixed" the loss in the middle takes off 0,15, so 3 + 0,5 - 0,15 + 0,1 = 3,45.
TEST(LastFiveResults, WeighTheLatestMost) {
    struct Case {
        const char* name;
        std::array<int, 5> indexes;  // 0 "В", 1 "Н", 2 "П"
        const char* k2;
    };
    const Case cases[] = {
        {"Mixed", {0, 1, 2, 1, 0}, "3,45"},        {"AllLosses", {2, 2, 2, 2, 2}, "2,25"},
        {"AllWins", {0, 0, 0, 0, 0}, "4,5"},       {"AllDraws", {1, 1, 1, 1, 1}, "3"},
        {"OnlyLatestWon", {0, 1, 1, 1, 1}, "3,5"}, {"OnlyOldestWon", {1, 1, 1, 1, 0}, "3,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWindow w;
        // The order of the lists matters: the first index of a case goes to ComboBox2_1, the
        // latest match, and the last to ComboBox2_5, the oldest.
        ui::ListBox* lists[] = {&w.form.ComboBox2_1, &w.form.ComboBox2_2, &w.form.ComboBox2_3,
                                &w.form.ComboBox2_4, &w.form.ComboBox2_5};
        for (std::size_t i = 0; i < 5; ++i)
            w.pick(*lists[i], c.indexes[i]);
        EXPECT_EQ(w.form.Edit2.text(), c.k2);
    }
}

TEST(LastFiveResults, NoSelectionCountsAsADraw) {
    ModelWindow w;
    // A win is picked first, so that K2 has to come back to the 3 of five draws and is not merely
    // left at it.
    w.pick(w.form.ComboBox2_1, 0);
    w.type(w.form.ComboBox2_1, "?");
    EXPECT_EQ(w.form.Edit2.text(), "3");
}

TEST(Tournament, SetsK5AndItsColour) {
    struct Case {
        int index;
        const char* k5;
        ui::Colour colour;
    };
    // Factors below 1 are red, 1 has the normal window colour and those above 1 are lime. Index 0
    // stands between two red cases, so the normal colour has to be set again, not just left from
    // the start.
    const Case cases[] = {
        {1, "0,7", ui::Colour::Red},   {0, "1", ui::Colour::WindowText},
        {3, "0,33", ui::Colour::Red},  {2, "1,25", ui::Colour::Lime},
        {11, "2", ui::Colour::Lime},   {16, "1,4", ui::Colour::Lime},
        {20, "1,7", ui::Colour::Lime}, {27, "1,4", ui::Colour::Lime},
    };
    ModelWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w.pick(w.form.ComboBox5, c.index);
        EXPECT_EQ(w.form.Edit5.text(), c.k5);
        EXPECT_EQ(w.form.Edit5.fontColour(), c.colour);
    }
}

TEST(Tournament, NoSelectionLeavesK5AsItIs) {
    ModelWindow w;
    w.pick(w.form.ComboBox5, 11);
    // type() returns the message of the error raised on the way, so the empty text means that the
    // missing selection is passed over without one.
    EXPECT_EQ(w.type(w.form.ComboBox5, "Товарищеский"), "");
    EXPECT_EQ(w.form.Edit5.text(), "2");
    EXPECT_EQ(w.form.Edit5.fontColour(), ui::Colour::Lime);
}

TEST(ComputedFactors, FollowTheirListIndex) {
    struct Case {
        const char* name;
        // Pointers to members let the table name a list and a field of a form that does not exist
        // yet; each case applies them to its own window.
        ui::ListBox ui::TForm1::*list;
        int index;
        ui::EditField ui::TForm1::*field;
        const char* text;
    };
    using F = ui::TForm1;
    // The factors are straight lines in the index: K7 is 1,2 - 0,01 x index, K8 is 0,75 + 0,005 x
    // index, and K11 is 1 + 0,08 x (8 - index). For K7 index 63 gives 1,2 - 0,63 = 0,57, with no
    // jump between divisions.
    const Case cases[] = {
        {"K7FirstPlace", &F::ComboBox7, 0, &F::Edit7, "1,2"},
        {"K7LastOfFirstDivision", &F::ComboBox7, 15, &F::Edit7, "1,05"},
        {"K7FirstOfSecondDivision", &F::ComboBox7, 16, &F::Edit7, "1,04"},
        {"K7ThirdOfSecondDivision", &F::ComboBox7, 18, &F::Edit7, "1,02"},
        {"K7LastPlace", &F::ComboBox7, 63, &F::Edit7, "0,57"},
        {"K8LargestStadium", &F::ComboBox8, 0, &F::Edit8, "0,75"},
        {"K8HalfSize", &F::ComboBox8, 50, &F::Edit8, "1"},
        {"K8SmallestStadium", &F::ComboBox8, 90, &F::Edit8, "1,2"},
        {"K8OneStepDown", &F::ComboBox8, 1, &F::Edit8, "0,755"},
        {"K11TopLevel", &F::ComboBox11, 0, &F::Edit11, "1,64"},
        {"K11LevelThree", &F::ComboBox11, 5, &F::Edit11, "1,24"},
        {"K11LevelZero", &F::ComboBox11, 8, &F::Edit11, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWindow w;
        w.pick(w.form.*c.list, c.index);
        // The parentheses are needed: the call binds tighter than the pointer-to-member operator.
        EXPECT_EQ((w.form.*c.field).text(), c.text);
    }
}

// Without a selection the index is -1 and goes into the formulas unchecked, one step beyond the
// first entry: K7 is 1,2 + 0,01, K8 is 0,75 - 0,005 and K11 is 1 + 0,08 x 9 = 1,72. The stadium
// gains one step of 1200 seats, from 120000 to 121200.
TEST(ComputedFactors, NoSelectionUsesMinusOneAsWritten) {
    ModelWindow w;
    w.type(w.form.ComboBox7, "Д5-1м");
    w.type(w.form.ComboBox8, "120.000");
    w.type(w.form.ComboBox11, "9");
    EXPECT_EQ(w.form.Edit7.text(), "1,21");
    EXPECT_EQ(w.form.Edit8.text(), "0,745");
    EXPECT_EQ(w.form.Edit27.text(), "121200");
    EXPECT_EQ(w.form.Edit11.text(), "1,72");
}

TEST(Stadium, ResetsTheRealAttendanceToAFullHouse) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    w.pick(w.form.ComboBox8, 50);
    // Index 50 is fifty steps of 1200 below the largest stadium: 120000 - 60000.
    EXPECT_EQ(w.form.Edit27.text(), "60000");
    // K8 1 gives the product 17819.999999999996; the coefficient follows the new real
    // attendance.
    EXPECT_EQ(w.form.Edit22.text(), "17819");
    // 60000 / 17819 = 3,3672, shown with three decimals.
    EXPECT_EQ(w.form.Label39.caption(), "3,367");
}

TEST(Tactic, FollowsTheFormationGroup) {
    struct Case {
        int index;
        const char* k10;
    };
    // The cases stand at the edges of the groups 0-1, 2-4, 5-9, 10-12 and 13-14; K10 drops by 0,05
    // from each group to the next.
    const Case cases[] = {{0, "1,1"}, {1, "1,1"},   {2, "1,05"},  {4, "1,05"}, {5, "1"},
                          {9, "1"},   {10, "0,95"}, {12, "0,95"}, {13, "0,9"}, {14, "0,9"}};
    ModelWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w.pick(w.form.ComboBox10, c.index);
        EXPECT_EQ(w.form.Edit10.text(), c.k10);
    }
    w.type(w.form.ComboBox10, "4-4-1-1");
    EXPECT_EQ(w.form.Edit10.text(), "0,9");
}

TEST(FanClubs, AddBothLevels) {
    struct Case {
        const char* name;
        int own;
        int opponent;
        const char* k12;
    };
    // The level is 8 - index, and each level of either side adds 0,04: two clubs of level three
    // give 1 + 0,04 x 6 = 1,24. Which side has the level makes no difference, as the two 1,32
    // cases show.
    const Case cases[] = {
        {"BothLevelThree", 5, 5, "1,24"},
        {"OwnTopOpponentNone", 0, 8, "1,32"},
        {"OwnNoneOpponentTop", 8, 0, "1,32"},
        {"BothTop", 0, 0, "1,64"},
        {"BothNone", 8, 8, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWindow w;
        w.pick(w.form.ComboBox12, c.own);
        w.pick(w.form.ComboBox121, c.opponent);
        EXPECT_EQ(w.form.Edit12.text(), c.k12);
    }
}

}  // namespace
}  // namespace zolta::model
