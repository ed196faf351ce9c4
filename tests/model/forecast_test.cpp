// The forecast: the product of the factors truncated into the attendance, the incomes with the
// attendance ceiling, the match coefficient with its colour, and the correction constant kept
// per curve shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "model/forecast.h"
#include "model/number_text.h"
#include "model_window.h"

namespace zolta::model {
namespace {

using test_support::ModelWindow;

// The constant multiplies the whole product and is 0 in a new window, so calling the handler
// directly gives forecast 0, income 0 and, with no forecast to divide by, the coefficient caption
// "0".
TEST(Forecast, StartsAtZeroUntilAConstantIsApplied) {
    ModelWindow w;
    w.forecast.Edit1Change();
    EXPECT_EQ(w.form.Edit22.text(), "0");
    EXPECT_EQ(w.form.Edit21.text(), "0");
    EXPECT_EQ(w.form.Label39.caption(), "0");
}

TEST(Forecast, DefaultFactorsWithConstantTruncateTheProductInOrder) {
    ModelWindow w;
    // enter hands back the text of the error the entry raised, so an empty string means the value
    // was taken.
    EXPECT_EQ(w.enter(w.form.Edit25, "10000"), "");
    // The product in field order is 13364.999999999998: truncated, not rounded.
    EXPECT_EQ(w.form.Edit22.text(), "13364");
    EXPECT_EQ(w.form.Edit21.text(), "534560");  // 13364 x 40$
    EXPECT_EQ(w.form.Edit9.text(), "10000");
    EXPECT_EQ(w.constants[2], 10000);  // the hyperbola is the shape at start
}

// The product is 21384, above the ceiling of 12000, so the income is 12000 x 40 = 480000. Only the
// income is held to the ceiling: Edit22 still shows the full 21384.
TEST(Forecast, ProductAboveTheCeilingEarnsAFullHouse) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    w.form.ComboBox8.setIndex(90);  // 10.000 seats, ceiling 12000
    w.enter(w.form.Edit8, "1,2");
    EXPECT_EQ(w.form.Edit22.text(), "21384");
    EXPECT_EQ(w.form.Edit21.text(), "480000");
}

// Product and truncated forecast are passed separately: the product picks the branch, the forecast
// is what gets multiplied below the ceiling. So 11999.5 earns 11999 x 40 = 479960, while 12001
// earns 12000 x 40 = 480000. NaN does not count as reaching the ceiling and earns the forecast's
// 0.
TEST(Forecast, IncomeBranchIsChosenOnTheProductBeforeTruncation) {
    struct Case {
        const char* name;
        double product;
        std::int32_t forecast;
        std::int32_t income;
    };
    const Case cases[] = {
        {"HalfBelowCeiling", 11999.5, 11999, 479960},
        {"AtCeiling", 12000.0, 12000, 480000},
        {"OneAboveCeiling", 12001.0, 12001, 480000},
        {"Zero", 0.0, 0, 0},
        {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forecastIncome(c.product, c.forecast, 12000, 40), c.income);
    }
}

// The same boundary through the window: with the other factors and the constant at 1, the text of
// Edit1 is the whole product.
TEST(Forecast, HandlerTakesTheCeilingOnlyAtOrAboveIt) {
    ModelWindow w;
    w.setUnitFactors();
    w.enter(w.form.Edit1, "11999,5");
    EXPECT_EQ(w.form.Edit22.text(), "11999");
    EXPECT_EQ(w.form.Edit21.text(), "479960");
    w.enter(w.form.Edit1, "12001");
    EXPECT_EQ(w.form.Edit22.text(), "12001");
    EXPECT_EQ(w.form.Edit21.text(), "480000");
}

// An index of -1 goes through the same formula as a real row. Index 19 is 41$, so -1 is twenty
// steps further, 61$. Index 90 gives a ceiling of 12000, and 91 steps of 1200 more make 121200.
TEST(Forecast, NoListSelectionUsesTheArithmeticOfMinusOne) {
    ModelWindow w;
    w.form.ComboBox4.setIndex(-1);  // price 61$
    w.enter(w.form.Edit25, "10000");
    EXPECT_EQ(w.form.Edit21.text(), "815204");  // 13364 x 61
    EXPECT_EQ(attendanceCeiling(-1), 121200);
}

// Converting a double outside the range to a 32-bit integer is undefined in C++, so such figures
// come back as nullopt. The limit applies to the truncated value: 2147483647.9 still fits as
// 2147483647, and 2147483648.0 does not.
TEST(Forecast, FiguresOutsideThe32BitRangeHaveNoValue) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct ForecastCase {
        const char* name;
        double product;
        std::optional<std::int32_t> forecast;
    };
    const ForecastCase forecasts[] = {
        {"HighestTruncated", 2147483647.9, 2147483647},
        {"OneAboveTheHighest", 2147483648.0, std::nullopt},
        {"LowestTruncated", -2147483648.9, -2147483648},
        {"OneBelowTheLowest", -2147483649.0, std::nullopt},
        {"Overflowed", infinity, std::nullopt},
        {"OverflowedNegative", -infinity, std::nullopt},
        // A zero factor after an overflow: the exact product is 0.
        {"ZeroAfterAnOverflow", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const ForecastCase& c : forecasts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forecastAttendance(c.product), c.forecast);
    }

    struct IncomeCase {
        const char* name;
        std::int32_t attendance;
        int price;
        std::optional<std::int32_t> income;
    };
    // 53687091 x 40 = 2147483640 fits; one spectator more makes 2147483680, past 2147483647. The
    // product has to be checked in something wider than 32 bits, or it would overflow before the
    // test.
    const IncomeCase incomes[] = {
        {"HighestAt40", 53687091, 40, 2147483640},
        {"OneMoreAt40", 53687092, 40, std::nullopt},
        {"LowestAt40", -53687091, 40, -2147483640},
        {"OneLessAt40", -53687092, 40, std::nullopt},
        {"LargestAttendanceAt5", 2147483647, 5, std::nullopt},
        {"LargestAttendanceAtOne", 2147483647, 1, 2147483647},
    };
    for (const IncomeCase& c : incomes) {
        SCOPED_TRACE(c.name);
        // The -1e10 passed to forecastIncome below has no link to the attendance; it only keeps
        // the choice under the ceiling of 12000, so both functions must agree on the product and
        // on when it has no value.
        EXPECT_EQ(realIncome(c.attendance, c.price), c.income);
        // Below the ceiling the forecast income is the same product.
        EXPECT_EQ(forecastIncome(-1e10, c.attendance, 12000, c.price), c.income);
    }
}

// All factors 1 and the constant 1, so Edit1 is the product; 10.000 seats (ceiling 12000) at
// 40$; a forecast of 1000 with a real attendance of 2000.
struct UnitFactorWindow : ModelWindow {
    // The factors are set to 1 first, so that 1000 in Edit1 becomes the forecast as it stands. The
    // real 2000 then gives the coefficient 2, in green, and the real income 80000, which are the
    // figures a refusal must leave in place.
    UnitFactorWindow() {
        setUnitFactors();
        enter(form.Edit1, "1000");
        enter(form.Edit27, "2000");
    }
};

TEST(Forecast, FiguresBeyondThe32BitRangeAreRefusedAndTheFiguresKept) {
    const std::string forecastRefused =
        "Прогноз вне пределов: посещаемость или доход не укладывается в пределы от -2147483648 "
        "до 2147483647. Прежний прогноз оставлен.";
    // The field is a pointer to member, so one table can drive both the factor Edit1 and the real
    // attendance Edit27. The last four members are what the window shows afterwards: new figures
    // when the text is taken, the starting ones when it is refused.
    struct Case {
        const char* name;
        ui::EditField ui::TForm1::*field;
        const char* text;
        std::string message;  // empty when taken
        const char* forecast;
        const char* income;
        const char* coefficient;
        const char* realIncome;
    };
    // The real attendance takes six characters from the user; longer ones come from a restore.
    const Case cases[] = {
        {"Unchanged", &ui::TForm1::Edit1, "1000", "", "1000", "40000", "2", "80000"},
        {"HighestForecast", &ui::TForm1::Edit1, "2147483647,9", "", "2147483647", "480000", "0",
         "80000"},
        {"ForecastAboveTheRange", &ui::TForm1::Edit1, "2147483648", forecastRefused, "1000",
         "40000", "2", "80000"},
        {"ForecastFarAbove", &ui::TForm1::Edit1, "1E300", forecastRefused, "1000", "40000", "2",
         "80000"},
        {"LowestForecastIncome", &ui::TForm1::Edit1, "-53687091", "", "-53687091", "-2147483640",
         "0", "80000"},
        {"ForecastIncomeBelowTheRange", &ui::TForm1::Edit1, "-53687092", forecastRefused, "1000",
         "40000", "2", "80000"},
        {"ForecastBelowTheRange", &ui::TForm1::Edit1, "-2147483649", forecastRefused, "1000",
         "40000", "2", "80000"},
        {"HighestRealIncome", &ui::TForm1::Edit27, "53687091", "", "1000", "40000", "53687,091",
         "2147483640"},
        {"RealIncomeAboveTheRange", &ui::TForm1::Edit27, "53687092",
         "Реальный доход вне пределов: 53687092 зрителей по 40$ не укладывается в пределы от "
         "-2147483648 до 2147483647. Прежние цифры оставлены.",
         "1000", "40000", "2", "80000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, because a value that was taken would change the figures
        // the next case expects to find.
        UnitFactorWindow w;
        ASSERT_EQ(w.form.Label39.colour(), ui::Colour::Green);
        ui::EditField& field = w.form.*c.field;
        // setText stands in for a restore and is not held to the six characters a user may type,
        // which 53687091 exceeds; errorOf catches the message that enter would otherwise return.
        const std::string message = c.field == &ui::TForm1::Edit27
                                        ? ModelWindow::errorOf([&] { field.setText(c.text); })
                                        : w.enter(field, c.text);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(w.form.Edit22.text(), c.forecast);
        EXPECT_EQ(w.form.Edit21.text(), c.income);
        EXPECT_EQ(w.form.Label39.caption(), c.coefficient);
        EXPECT_EQ(w.form.Edit28.text(), c.realIncome);
        // The colour is compared only after a refusal. A value that is taken may rightly change
        // it: 2000 against a forecast of 2147483647 truncates to the coefficient 0.
        if (!c.message.empty()) {
            EXPECT_EQ(w.form.Label39.colour(), ui::Colour::Green);
        }
    }
}

// A changed forecast also recalculates the real income, at the price now selected. That second
// figure has to be checked before the first is written, or the window would show the forecast 1500
// beside a real income of the old price.
TEST(Forecast, ANewForecastIsRefusedWhenItsRealIncomeWouldOverflow) {
    UnitFactorWindow w;
    ASSERT_EQ(ModelWindow::errorOf([&] { w.form.Edit27.setText("53687091"); }), "");
    // At 41$ the next recalculation would write the real income 2201170731.
    w.form.ComboBox4.setIndex(19);
    EXPECT_EQ(w.enter(w.form.Edit1, "1500"),
              "Реальный доход вне пределов: 53687091 зрителей по 41$ не укладывается в пределы "
              "от -2147483648 до 2147483647. Прежние цифры оставлены.");
    EXPECT_EQ(w.form.Edit22.text(), "1000");
    EXPECT_EQ(w.form.Edit21.text(), "40000");
    EXPECT_EQ(w.form.Edit28.text(), "2147483640");
    // A forecast that stays as it was reruns no real income, so nothing is refused.
    EXPECT_EQ(w.enter(w.form.Edit1, "1000"), "");
    // The forecast is still 1000 here, so 1500 is a change again and meets the same refusal, now
    // worded by the flag as it stands at that moment.
    w.form.latinCaptions = true;
    EXPECT_EQ(w.enter(w.form.Edit1, "1500"),
              "Real'nyi dohod vne predelov: 53687091 zritelei po 41$ ne ukladyvaetsia v predely "
              "ot -2147483648 do 2147483647. Prezhnie cifry ostavleny.");
}

// All factors must be read before the first figure is written; otherwise a bad text would leave a
// new forecast beside an old income. "1.5" is among the bad ones because the fields take a comma
// as the decimal sign.
TEST(Forecast, BadFactorStopsBeforeAnythingIsWritten) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    for (const char* text : {"abc", "", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(w.enter(w.form.Edit6, text),
                  std::string("\'").append(text).append("' is not a valid floating point value"));
        EXPECT_EQ(w.form.Edit22.text(), "13364");
        EXPECT_EQ(w.form.Edit21.text(), "534560");
    }
}

// 16000 / 13364 = 1.1972... is cut to 1.197, and 2 / 3 to 0.666 where rounding would give 0.667. A
// forecast of zero or less has no coefficient, which differs from the coefficient 0 of a match
// nobody came to.
TEST(MatchCoefficient, IsTruncatedToThreeDecimals) {
    struct Case {
        const char* name;
        std::int32_t real;
        std::int32_t forecast;
        std::optional<double> coefficient;
    };
    const Case cases[] = {
        {"AboveForecast", 16000, 13364, 1.197}, {"Exact", 13364, 13364, 1.0},
        {"TruncatedNotRounded", 2, 3, 0.666},   {"NobodyCame", 0, 100, 0.0},
        {"NoForecast", 5, 0, std::nullopt},     {"NegativeForecast", 5, -3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> coefficient = matchCoefficient(c.real, c.forecast);
        // Stops the test when only one side has a value, so that neither optional is dereferenced
        // empty below.
        ASSERT_EQ(coefficient.has_value(), c.coefficient.has_value());
        if (coefficient) {
            EXPECT_NEAR(*coefficient, *c.coefficient, 1e-12);
        }
    }
}

// The caption is written from the whole thousandths; it must be the general format of the
// coefficient they make, over the whole range of attendances and forecasts.
TEST(MatchCoefficient, ThousandthsGiveTheGeneralFormatOfTheCoefficient) {
    // The fixed seed repeats the same draws on a rerun with the same library, so a failing pair
    // can be found again.
    std::mt19937_64 random(41);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-200000, 200000);
    for (int i = 0; i < 200000; ++i) {
        // The remainders by 2 and by 3 run through all four pairings of small and full-range
        // draws. Draws below 1 are raised to 1, since such a forecast has no coefficient. With a
        // forecast of 1 the thousandths can reach about 2147483647000, hence the 64-bit result.
        const std::int32_t real = i % 2 == 0 ? small(random) : any(random);
        const std::int32_t forecast = std::max(1, i % 3 == 0 ? any(random) : small(random));
        const std::optional<std::int64_t> thousandths = matchCoefficientThousandths(real, forecast);
        ASSERT_TRUE(thousandths);
        // For example, 1197 thousandths must read "1,197" and 2000 must read "2": trailing zeros
        // are dropped, as the general format drops them.
        ASSERT_EQ(formatScaledDecimal(*thousandths, 3),
                  formatGeneral(*matchCoefficient(real, forecast)))
            << real << " / " << forecast;
    }
    EXPECT_FALSE(matchCoefficientThousandths(5, 0));
}

// The window is shared by the cases, so a colour or caption left over from the case before would
// show up as a mismatch. For 10000 the ratio 10000 / 13364 = 0.7482... is cut to 0,748.
TEST(MatchCoefficient, CaptionAndColourFollowTheRealAttendance) {
    struct Case {
        const char* real;
        const char* caption;
        ui::Colour colour;
        const char* income;
    };
    const Case cases[] = {
        {"16000", "1,197", ui::Colour::Green, "640000"},
        {"13364", "1", ui::Colour::Red, "534560"},  // exactly the forecast is not favourable
        {"10000", "0,748", ui::Colour::Red, "400000"},
    };
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.real);
        // Shown again before each entry, because taking a real attendance hides the button;
        // without this the check at the end of the loop would prove nothing after the first case.
        w.form.Button3.setVisible(true);
        EXPECT_EQ(w.enter(w.form.Edit27, c.real), "");
        EXPECT_EQ(w.form.Label39.caption(), c.caption);
        EXPECT_EQ(w.form.Label39.colour(), c.colour);
        EXPECT_EQ(w.form.Edit28.text(), c.income);
        EXPECT_FALSE(w.form.Button3.visible());
    }
}

// The divisor is the truncated forecast, not the product: 2 / 3 gives 0,666, while 2 / 3.564 would
// give 0,561.
TEST(MatchCoefficient, SmallForecastShowsTheTruncatedRatio) {
    ModelWindow w;
    w.enter(w.form.Edit4, "1");  // product 3.564 with the constant 1
    w.enter(w.form.Edit25, "1");
    ASSERT_EQ(w.form.Edit22.text(), "3");
    w.enter(w.form.Edit27, "2");
    EXPECT_EQ(w.form.Label39.caption(), "0,666");
}

// With no forecast the caption falls to "0" but the colour is left alone. The real attendance is
// entered first to turn the label green, so that there is a colour to keep.
TEST(MatchCoefficient, NoForecastShowsZeroAndKeepsTheColour) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    w.enter(w.form.Edit27, "16000");
    ASSERT_EQ(w.form.Label39.colour(), ui::Colour::Green);
    w.enter(w.form.Edit25, "0");
    EXPECT_EQ(w.form.Edit22.text(), "0");
    EXPECT_EQ(w.form.Label39.caption(), "0");
    EXPECT_EQ(w.form.Label39.colour(), ui::Colour::Green);
    EXPECT_EQ(w.form.Edit28.text(), "640000");  // the real income has no forecast in it
}

// The handler writes "0" back into the field and goes on with it. Here there is a forecast, so 0 /
// 13364 is a real coefficient of 0 and the colour does turn red, unlike the case without a
// forecast.
TEST(MatchCoefficient, EmptyRealAttendanceBecomesZero) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    w.enter(w.form.Edit27, "16000");
    EXPECT_EQ(w.enter(w.form.Edit27, ""), "");
    EXPECT_EQ(w.form.Edit27.text(), "0");
    EXPECT_EQ(w.form.Label39.caption(), "0");
    EXPECT_EQ(w.form.Label39.colour(), ui::Colour::Red);
    EXPECT_EQ(w.form.Edit28.text(), "0");
}

// The handler hides the button first and parses second, so a bad text still takes the button away
// while the coefficient and income stay as they were. The button is shown after the valid entries
// because those hide it too.
TEST(MatchCoefficient, BadRealAttendanceStopsAfterHidingTheSaveButton) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    w.enter(w.form.Edit27, "16000");
    w.form.Button3.setVisible(true);
    EXPECT_EQ(w.enter(w.form.Edit27, "16,5"), "'16,5' is not a valid integer value");
    EXPECT_FALSE(w.form.Button3.visible());
    EXPECT_EQ(w.form.Label39.caption(), "1,197");
    EXPECT_EQ(w.form.Edit28.text(), "640000");
}

// The number and its text part ways: 7 is stored and multiplied, while Edit9 receives the typed
// "007" unchanged. The product 9.3555 is cut to 9.
TEST(CorrectionConstant, IsStoredAsTypedAndShownAsTyped) {
    ModelWindow w;
    EXPECT_EQ(w.enter(w.form.Edit25, "007"), "");
    EXPECT_EQ(w.constants[2], 7);
    EXPECT_EQ(w.forecast.k9Value(), 7.0);
    EXPECT_EQ(w.form.Edit9.text(), "007");
    EXPECT_EQ(w.form.Edit22.text(), "9");  // 1.3365 x 7
}

// Parsing comes before any change, so the stored constant, the one in use, its display and the
// forecast all stay together at the old value.
TEST(CorrectionConstant, NonIntegerChangesNoConstant) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    EXPECT_EQ(w.enter(w.form.Edit25, "12,5"), "'12,5' is not a valid integer value");
    EXPECT_EQ(w.constants[2], 10000);
    EXPECT_EQ(w.forecast.k9Value(), 10000.0);
    EXPECT_EQ(w.form.Edit9.text(), "10000");
    EXPECT_EQ(w.form.Edit22.text(), "13364");
}

// 2147483647 x 1.3365 is about 2.87 billion, beyond the range, so the recalculation refuses it.
// The constant must then stay at its old value everywhere, or each later entry in another field
// would be refused as well.
TEST(CorrectionConstant, ThatPutsTheForecastOutOfRangeIsNotTaken) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    EXPECT_EQ(w.enter(w.form.Edit25, "2147483647"),
              "Прогноз вне пределов: посещаемость или доход не укладывается в пределы от "
              "-2147483648 до 2147483647. Прежний прогноз оставлен.");
    EXPECT_EQ(w.form.Edit25.text(), "2147483647");  // as typed, like a text that does not parse
    EXPECT_EQ(w.constants[2], 10000);
    EXPECT_EQ(w.forecast.k9Value(), 10000.0);
    EXPECT_EQ(w.form.Edit9.text(), "10000");
    EXPECT_EQ(w.form.Edit22.text(), "13364");
    // The next recalculation goes with the constant in use and is not refused.
    EXPECT_EQ(w.enter(w.form.Edit6, "1,1"), "");
    // 13365 x 1.1 = 14701.5, truncated.
    EXPECT_EQ(w.form.Edit22.text(), "14701");
}

// As with the real attendance, the field itself is rewritten to "0". The zero is a value like
// others: it replaces the stored 10000 and brings the forecast to 0.
TEST(CorrectionConstant, EmptyFieldBecomesZero) {
    ModelWindow w;
    w.enter(w.form.Edit25, "10000");
    EXPECT_EQ(w.enter(w.form.Edit25, ""), "");
    EXPECT_EQ(w.form.Edit25.text(), "0");
    EXPECT_EQ(w.constants[2], 0);
    EXPECT_EQ(w.form.Edit9.text(), "0");
    EXPECT_EQ(w.form.Edit22.text(), "0");
}

// The entry is stored under the shape selected at that moment, so the list has to be set before
// typing. Its index is the place in the array; the third shape was not touched and keeps 0.
// Negative constants are allowed.
TEST(CorrectionConstant, EachCurveShapeKeepsItsOwn) {
    ModelWindow w;
    w.form.ComboBox20.setIndex(0);
    w.enter(w.form.Edit25, "5");
    w.form.ComboBox20.setIndex(1);
    w.enter(w.form.Edit25, "-6");
    EXPECT_EQ(w.constants, (std::array<std::int32_t, 3>{5, -6, 0}));
}

// The index -1 must not reach the array of three constants. The entry still takes effect for the
// current forecast, 13364, so the constant in use is held apart from the stored ones.
TEST(CorrectionConstant, WithNoShapeSelectedIsUsedButStoredNowhere) {
    ModelWindow w;
    w.form.ComboBox20.setIndex(-1);
    EXPECT_EQ(w.enter(w.form.Edit25, "10000"), "");
    EXPECT_EQ(w.constants, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(w.form.Edit22.text(), "13364");
}

TEST(CorrectionConstant, IsNeverReadFromItsDisplayField) {
    ModelWindow w;
    // Typing into Edit9 recalculates with the constant unchanged.
    w.enter(w.form.Edit9, "5");
    // Had the product taken the text of Edit9, the forecast would already be 6 at this point.
    EXPECT_EQ(w.forecast.k9Value(), 0.0);
    EXPECT_EQ(w.form.Edit22.text(), "0");
    // The same text typed as the constant: the display does not change, yet the forecast
    // must follow the new constant.
    w.enter(w.form.Edit25, "5");
    EXPECT_EQ(w.form.Edit22.text(), "6");  // 1.3365 x 5
}

}  // namespace
}  // namespace zolta::model
