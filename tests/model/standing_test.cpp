// K15, K16, K17 and K19 from the ranks, the division and the status, with their colours and
// the division kept in the season.

#include <gtest/gtest.h>

#include "model/number_text.h"
#include "model/standing_coefficients.h"
#include "model_window.h"

namespace zolta::model {
namespace {

using test_support::ModelWindow;

TEST(StandingCoefficients, K15WeighsBothRanksAgainstTheDivision) {
    struct Case {
        const char* name;
        int own;
        int opponent;
        // -1 means that no division is selected, and K15 is then 1 whatever the ranks.
        int division;  // 0 for the first
        const char* k15;
    };
    // K15 moves in steps of 0,25 around 1. A strong host lowers it and a strong opponent raises
    // it, and the lower the division, the more steps there are: in the second, host rank 10 costs
    // one step and rank 11 none, while the fourth reaches from 0,25 to 1,75. There the neighbours
    // 26 and 27 give 0,75, as a tier ends between them.
    const Case cases[] = {
        {"StrongHostInFourth", 5, 30, 3, "0,5"},
        {"StrongOpponentInSecond", 50, 3, 1, "1,25"},
        {"LastRankOfTopTier", 10, 64, 1, "0,75"},
        {"FirstRankOfSecondTier", 11, 64, 1, "1"},
        {"Lowest", 1, 64, 3, "0,25"},
        {"Highest", 64, 1, 3, "1,75"},
        {"FirstDivisionHasNoSteps", 1, 1, 0, "1"},
        {"TierBoundaries", 26, 27, 3, "0,75"},
        {"NoDivision", 1, 64, -1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The factor is compared as the text a field would show, which keeps binary rounding noise
        // out of the comparison.
        EXPECT_EQ(formatGeneral(standingK15(c.own, c.opponent, c.division)), c.k15);
    }
}

TEST(StandingCoefficients, K16RewardsAWeakHostInAStrongDivision) {
    struct Case {
        int own;
        int division;
        const char* k16;
    };
    // In the first division the steps of 0,25 begin at ranks 20, 36 and 52. Each division further
    // down loses the earliest of them: the second begins at 36, the third at 52, and the fourth
    // has none, so even rank 64 gives 1 there.
    const Case cases[] = {
        {19, 0, "1"},    {20, 0, "1,25"}, {35, 0, "1,25"}, {36, 0, "1,5"},
        {52, 0, "1,75"}, {64, 1, "1,5"},  {50, 1, "1,25"}, {51, 2, "1"},
        {52, 2, "1,25"}, {64, 3, "1"},    {64, -1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << " in " << c.division);
        EXPECT_EQ(formatGeneral(standingK16(c.own, c.division)), c.k16);
    }
}

TEST(StandingCoefficients, K19IsABonusForPromotedWeakClubs) {
    struct Case {
        const char* name;
        int own;
        int division;
        int status;
        const char* k19;
    };
    // A division reaches down to rank 16 x (division + 1), and each place below that adds 0,1.
    // Rank 40 in the second division is 8 places below 32, so K19 is 1,8; rank 20 in the first is
    // 4 below 16, so 1,4. Only statuses 0 and 3 earn it.
    const Case cases[] = {
        {"PromotedFirstBelowItsPlaces", 40, 1, 0, "1,8"},
        {"PromotedSecondBelowItsPlaces", 40, 1, 3, "1,8"},
        {"LastOfItsPlaces", 32, 1, 0, "1"},
        {"OnePlaceBelow", 33, 1, 0, "1,1"},
        {"FirstDivision", 20, 0, 0, "1,4"},
        {"Unchanged", 40, 1, 1, "1"},
        {"Relegated", 40, 1, 2, "1"},
        {"NoStatus", 40, 1, -1, "1"},
        {"NoDivision", 40, -1, 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(promotionK19(c.own, c.division, c.status)), c.k19);
    }
}

TEST(StandingHandlers, StrongHostInAWeakDivisionIsRed) {
    ModelWindow w;
    // UpDown2 holds the host's rank and UpDown3 the opponent's. Both are set before the division,
    // so the pick has to read them afresh.
    w.form.UpDown2.setPosition(5);
    w.form.UpDown3.setPosition(30);
    EXPECT_EQ(w.pick(w.form.ComboBox6, 3), "");
    EXPECT_EQ(w.division, 3);
    EXPECT_EQ(w.form.Edit15.text(), "0,5");
    EXPECT_EQ(w.form.Edit15.fontColour(), ui::Colour::Red);
    EXPECT_EQ(w.form.Edit16.text(), "1");
    EXPECT_EQ(w.form.Edit16.fontColour(), ui::Colour::WindowText);
}

// Here the division comes first and the ranks follow, so the rank handlers must recalculate by
// themselves. Factors above 1 are green in these fields, not lime as for the tournament.
TEST(StandingHandlers, WeakHostAndStrongOpponentAreGreen) {
    ModelWindow w;
    w.pick(w.form.ComboBox6, 1);
    w.form.UpDown2.setPosition(50);
    w.form.UpDown3.setPosition(3);
    EXPECT_EQ(w.form.Edit15.text(), "1,25");
    EXPECT_EQ(w.form.Edit15.fontColour(), ui::Colour::Green);
    EXPECT_EQ(w.form.Edit16.text(), "1,25");
    EXPECT_EQ(w.form.Edit16.fontColour(), ui::Colour::Green);
    // The opponent's rank moves K15 only.
    w.form.UpDown3.setPosition(64);
    EXPECT_EQ(w.form.Edit15.text(), "1");
    EXPECT_EQ(w.form.Edit15.fontColour(), ui::Colour::WindowText);
    EXPECT_EQ(w.form.Edit16.text(), "1,25");
}

TEST(StandingHandlers, StatusSetsK17AndThePromotionBonus) {
    struct Case {
        int status;
        const char* k17;
        const char* k19;
    };
    // Status 3 earns the promotion bonus but leaves K17 at 1; only status 0 raises both.
    const Case cases[] = {{0, "1,5", "1,8"}, {1, "1", "1"}, {2, "0,5", "1"}, {3, "1", "1,8"}};
    ModelWindow w;
    w.pick(w.form.ComboBox6, 1);
    // Rank 40 is 8 places below the 32 of the second division, which makes the bonus 1,8 wherever
    // the status gives one.
    w.form.UpDown2.setPosition(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        w.pick(w.form.ComboBox17, c.status);
        EXPECT_EQ(w.form.Edit17.text(), c.k17);
        EXPECT_EQ(w.form.Edit36.text(), c.k19);
    }
    // A status typed that is not in the list keeps K17 and ends the bonus.
    w.pick(w.form.ComboBox17, 0);
    // The loop ended on status 3 with K17 at "1", so status 0 was picked again to have a "1,5"
    // that can be seen to stay.
    w.type(w.form.ComboBox17, "Вылет");
    EXPECT_EQ(w.form.Edit17.text(), "1,5");
    EXPECT_EQ(w.form.Edit36.text(), "1");
}

TEST(StandingHandlers, DivisionChangeMovesTheBonus) {
    ModelWindow w;
    w.pick(w.form.ComboBox17, 0);
    w.form.UpDown2.setPosition(20);
    // No division has been picked yet, and the bonus is that of the first: 20 - 16 = 4 places,
    // 1,4. In the second division rank 20 lies within the 32 places and the bonus ends.
    ASSERT_EQ(w.form.Edit36.text(), "1,4");
    w.pick(w.form.ComboBox6, 1);
    EXPECT_EQ(w.form.Edit36.text(), "1");
    EXPECT_EQ(w.division, 1);
}

TEST(StandingHandlers, NoDivisionSelectedGivesNeutralFactorsAndKeepsTheSeasonsDivision) {
    ModelWindow w;
    w.pick(w.form.ComboBox17, 0);
    w.form.UpDown2.setPosition(64);
    w.pick(w.form.ComboBox6, 0);
    ASSERT_EQ(w.form.Edit16.text(), "1,75");
    EXPECT_EQ(w.type(w.form.ComboBox6, "5й Дивизион."), "");
    // The two part ways here: the season keeps the last division that was selected, while the
    // factors are worked out as for no division at all.
    EXPECT_EQ(w.division, 0);
    EXPECT_EQ(w.form.Edit15.text(), "1");
    EXPECT_EQ(w.form.Edit16.text(), "1");
    EXPECT_EQ(w.form.Edit16.fontColour(), ui::Colour::WindowText);
    EXPECT_EQ(w.form.Edit36.text(), "1");
}

TEST(StandingHandlers, RankThatIsNoIntegerIsAnError) {
    ModelWindow w;
    EXPECT_EQ(ModelWindow::errorOf([&] { w.form.Edit32.setText("x"); }),
              "'x' is not a valid integer value");
    // The bad text is still in its field, and the handler of the other rank reads it too, so
    // moving UpDown2 fails on the same 'x' and not on its own 7.
    EXPECT_EQ(ModelWindow::errorOf([&] { w.form.UpDown2.setPosition(7); }),
              "'x' is not a valid integer value");
}

}  // namespace
}  // namespace zolta::model
