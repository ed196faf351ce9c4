// K13, K14 and K18 from the strength figures, and the exit handlers of the strength fields with
// their empty-field repairs and conversion errors.

#include <gtest/gtest.h>

#include <limits>

#include "model/number_text.h"
#include "model/strength_coefficients.h"
#include "model_window.h"

namespace zolta::model {
namespace {

using test_support::ModelWindow;

// The meaning of the two figures depends on the test: for K13 they are host and opponent, for K14
// opponent and league. They are doubles here and are narrowed to float at the call.
struct PairCase {
    const char* name;
    double first;
    double second;
    const char* k;
};

TEST(StrengthCoefficients, K13ComparesTheOpponentWithTheHost) {
    // Only whole points of the difference count. Each point of a stronger host takes off 0,02 and
    // each point of a stronger opponent adds 0,0125, both up to 20 points: 48,9 - 40 counts as 8
    // and gives 1,1, and 60 against 40 already reaches the floor of 0,6.
    const PairCase cases[] = {
        // As floats 33,3 - 30,3 is exactly 3; as doubles it is just below and would give 0,96.
        {"DifferenceExactInSinglePrecision", 33.3, 30.3, "0,94"},
        {"StrongerOpponent", 40, 48.9, "1,1"},
        {"MuchStrongerOpponentCapped", 40, 80, "1,25"},
        {"MuchStrongerHostCapped", 80, 40, "0,6"},
        {"TwentyPointsExactly", 60, 40, "0,6"},
        {"Equal", 50, 50, "1"},
        {"HostAHairStronger", 50.5, 50, "1"},
        {"BothZero", 0, 0, "1"},
        {"HugeHost", 1e300, 10, "0,6"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(strengthK13(narrowToFloat(c.first), narrowToFloat(c.second))), c.k);
    }
}

TEST(StrengthCoefficients, K14ComparesTheOpponentWithTheLeague) {
    // Each whole point adds or takes off 0,01, up to 20 points either way. The fraction is cut
    // towards zero: 7,5 counts as 7, and 0,8 below the league counts as nothing.
    const PairCase cases[] = {
        {"StrongerOpponent", 57.5, 50, "1,07"},
        {"WeakerOpponentCapped", 20, 50, "0,8"},
        {"StrongerOpponentCapped", 80, 50, "1,2"},
        {"WeakerByLessThanAPoint", 49.2, 50, "1"},
        {"Equal", 50, 50, "1"},
        {"WeakerOpponent", 45, 50, "0,95"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(strengthK14(narrowToFloat(c.first), narrowToFloat(c.second))), c.k);
    }
}

TEST(StrengthCoefficients, K18RewardsAStarrierOpponent) {
    struct Case {
        const char* name;
        double ownStars;
        double opponentStars;
        double own;
        double opponent;
        const char* k18;
    };
    // K18 is 1 plus a hundredth of the product of both ratios, opponent over own: 20/10 x 60/50 =
    // 2,4 gives 1,024. Without more stars than the host there is no bonus, however strong the
    // opponent. Own figures of 0 divide as 1, so 2/1 x 30/1 = 60 gives 1,6. The product is cut,
    // not rounded: 16/9 becomes 1,777.
    const Case cases[] = {
        {"ProductTwoPointFour", 10, 20, 50, 60, "1,024"},
        {"EqualStars", 10, 10, 50, 60, "1"},
        {"FewerStars", 20, 10, 50, 60, "1"},
        {"ZeroOwnStarsCountAsOne", 0, 0.5, 50, 60, "1"},
        {"ZeroOwnStrengthCountsAsOne", 0, 2, 0, 30, "1,6"},
        {"AllZero", 0, 0, 0, 0, "1"},
        {"ProductCutToThreeDecimals", 3, 4, 3, 4, "1,01777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatGeneral(starsK18(c.ownStars, c.opponentStars, c.own, c.opponent)), c.k18);
    }
}

// Figures beyond the float range stop at its ends and a NaN becomes 0. A plain cast of 1e300 to
// float would be undefined behaviour.
TEST(StrengthCoefficients, NarrowingStaysInTheFloatRange) {
    EXPECT_EQ(narrowToFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(narrowToFloat(-1e300), -std::numeric_limits<float>::max());
    EXPECT_EQ(narrowToFloat(std::numeric_limits<double>::quiet_NaN()), 0.0F);
    EXPECT_EQ(narrowToFloat(33.3), 33.3F);
}

TEST(StrengthHandlers, LeavingAFigureWritesItsFactors) {
    ModelWindow w;
    w.enter(w.form.Edit18, "40");
    w.enter(w.form.Edit20, "50");
    w.enter(w.form.Edit19, "57,5");
    // 57,5 - 40 = 17,5 counts as 17 points: 1 + 17 x 0,0125 = 1,2125.
    EXPECT_EQ(w.form.Edit13.text(), "1,2125");  // 17 points stronger
    EXPECT_EQ(w.form.Edit14.text(), "1,07");
    w.enter(w.form.Edit18, "33,3");
    w.enter(w.form.Edit19, "30,3");
    EXPECT_EQ(w.form.Edit13.text(), "0,94");
    EXPECT_EQ(w.form.Edit14.text(), "0,81");  // 19,7 below the league
}

TEST(StrengthHandlers, EmptyFiguresBecomeZero) {
    ModelWindow w;
    w.enter(w.form.Edit19, "48,9");
    w.enter(w.form.Edit18, "40");
    ASSERT_EQ(w.form.Edit13.text(), "1,1");
    for (ui::EditField* field : {&w.form.Edit18, &w.form.Edit19, &w.form.Edit20}) {
        SCOPED_TRACE(field->name());
        // An empty figure is replaced by "0" before it is converted, so leaving the field raises
        // no error.
        EXPECT_EQ(w.enter(*field, ""), "");
        EXPECT_EQ(field->text(), "0");
    }
    EXPECT_EQ(w.form.Edit13.text(), "1");
    EXPECT_EQ(w.form.Edit14.text(), "1");
}

TEST(StrengthHandlers, BadFigureStopsBeforeTheWrites) {
    ModelWindow w;
    w.enter(w.form.Edit18, "40");
    // The opponent's figure is still 0, and a lead of 40 points is held at the 20 that give 0,6.
    ASSERT_EQ(w.form.Edit13.text(), "0,6");  // against an opponent of 0
    // setText does not leave the field, so the bad figure lies there unnoticed until the next exit
    // handler reads all three.
    w.form.Edit20.setText("5O");             // a letter O typed for a zero
    // The error comes from Edit20, which only K14 needs, yet K13 stays too: with 48,9 against 40
    // it would have become "1,1".
    EXPECT_EQ(w.enter(w.form.Edit19, "48,9"), "'5O' is not a valid floating point value");
    // K13 and K14 are both worked out before either is written.
    EXPECT_EQ(w.form.Edit13.text(), "0,6");
    EXPECT_EQ(w.form.Edit14.text(), "1");
}

TEST(StrengthHandlers, StarFiguresHaveNoRepair) {
    ModelWindow w;
    w.enter(w.form.Edit18, "50");
    w.enter(w.form.Edit19, "60");
    w.enter(w.form.Edit34, "10");
    EXPECT_EQ(w.enter(w.form.Edit35, "20"), "");
    EXPECT_EQ(w.form.Edit33.text(), "1,024");
    // Unlike the strength figures, an empty star field is not turned into "0": the conversion
    // fails, the field stays empty and K18 keeps its last value.
    EXPECT_EQ(w.enter(w.form.Edit34, ""), "'' is not a valid floating point value");
    EXPECT_EQ(w.form.Edit34.text(), "");
    EXPECT_EQ(w.form.Edit33.text(), "1,024");
}

TEST(StrengthHandlers, K18WaitsForTheStarFields) {
    ModelWindow w;
    w.enter(w.form.Edit18, "50");
    w.enter(w.form.Edit19, "60");
    w.enter(w.form.Edit34, "10");
    w.enter(w.form.Edit35, "20");
    // Leaving a strength field does not touch K18. Only the exit of a star field picks up the 100,
    // and then 20/10 x 100/50 = 4 gives 1,04.
    w.enter(w.form.Edit19, "100");
    EXPECT_EQ(w.form.Edit33.text(), "1,024");
    w.form.Edit35.exit();
    EXPECT_EQ(w.form.Edit33.text(), "1,04");
}

TEST(StrengthHandlers, StarFiguresThatMakeK18OverflowArePutBack) {
    struct Case {
        const char* name;
        ui::EditField ui::TForm1::*field;
        const char* text;
        const char* message;  // empty when taken
        const char* shown;    // the field's text afterwards
        const char* k18;
    };
    // 1e300 stars give 1e299 x 1,2, and a hundredth of that is the 1,2E297 shown. At 1e308 the
    // product of 1,2e307 is refused although it is still below the largest double, and so is the
    // 2,4e307 that comes from dividing by 1E-306.
    const Case cases[] = {
        {"LargeButFinite", &ui::TForm1::Edit35, "1e300", "", "1e300", "1,2E297"},
        {"OpponentStarsOverflow", &ui::TForm1::Edit35, "1e308",
         "Число в поле «СЗ-17 соперника» не подходит: коэффициент K18 выходит за пределы. "
         "Прежнее число восстановлено.",
         "20", "1,024"},
        {"TinyOwnStarsOverflow", &ui::TForm1::Edit34, "1E-306",
         "Число в поле «СЗ-17 своей команды» не подходит: коэффициент K18 выходит за пределы. "
         "Прежнее число восстановлено.",
         "10", "1,024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWindow w;
        w.enter(w.form.Edit18, "50");
        w.enter(w.form.Edit19, "60");
        w.enter(w.form.Edit34, "10");
        w.enter(w.form.Edit35, "20");
        ASSERT_EQ(w.form.Edit33.text(), "1,024");
        ui::EditField& field = w.form.*c.field;
        EXPECT_EQ(w.enter(field, c.text), c.message);
        EXPECT_EQ(field.text(), c.shown);
        EXPECT_EQ(w.form.Edit33.text(), c.k18);
        // Leaving the field again repeats no refusal.
        EXPECT_EQ(ModelWindow::errorOf([&] { field.exit(); }), "");
    }
}

TEST(StrengthHandlers, StrengthFigureThatMakesK18OverflowLeavesTheStarsAlone) {
    ModelWindow w;
    w.enter(w.form.Edit35, "5");
    // The product is 5/1 x 0/1 = 0, so K18 is 1 even though the opponent has more stars.
    ASSERT_EQ(w.form.Edit33.text(), "1");  // against an opponent strength of 0
    // Leaving Edit19 recomputes only K13 and K14; K18 follows at the next star field.
    EXPECT_EQ(w.enter(w.form.Edit19, "1e308"), "");
    w.form.latinCaptions = true;
    // The product is now 5 x 1e308, beyond the range of a double. The stars did not change, so
    // there is no earlier number to put back, and the message points to the strengths and stars of
    // both teams instead of one field.
    EXPECT_EQ(ModelWindow::errorOf([&] { w.form.Edit35.exit(); }),
              "Koefficient K18 vyhodit za predely: prover'te SS-14 i SZ-17 obeih komand.");
    EXPECT_EQ(w.form.Edit35.text(), "5");
    EXPECT_EQ(w.form.Edit33.text(), "1");
}

}  // namespace
}  // namespace zolta::model
