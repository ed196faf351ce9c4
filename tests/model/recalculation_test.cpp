// The recalculation every forecast comes from: its truncation, the full house, the refusals at
// the 32-bit edges, and the safety bound under which nothing can be refused.

#include "model/recalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace zolta::model {
namespace {

using enum ForecastRefusal;

// Every factor 1 but those the case sets, by their place among the nineteen fields.
struct Factor {
    std::size_t slot = 0;
    double value = 1.0;
};

FactorValues factorsWith(std::initializer_list<Factor> set) {
    FactorValues factors;
    factors.fill(1.0);
    for (const Factor& f : set)
        factors[f.slot] = f.value;
    return factors;
}

TEST(Recalculation, FiguresOrTheRefusedFigure) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        FactorValues factors;
        double k9;
        int price;
        int ceiling;
        ForecastFigures figures;
    };
    const Case cases[] = {
        {"Truncated", factorsWith({{0, 1000.9}}), 1.0, 40, 12000, {None, 1000, 1000, 40000}},
        {"K9Multiplies", factorsWith({{0, 100.0}}), 10.0, 40, 12000, {None, 1000, 1000, 40000}},
        // Compared with the product, not the forecast: half a spectator short is no full house.
        {"HalfBelowTheCeiling",
         factorsWith({{0, 11999.5}}),
         1.0,
         40,
         12000,
         {None, 11999, 11999, 479960}},
        {"HalfAboveTheCeiling",
         factorsWith({{0, 12000.5}}),
         1.0,
         40,
         12000,
         {None, 12000, 12000, 480000}},
        {"AboveTheCeiling",
         factorsWith({{5, 13000.0}}),
         1.0,
         40,
         12000,
         {None, 13000, 12000, 480000}},
        {"ZeroFactor", factorsWith({{0, 1000.0}, {18, 0.0}}), 1.0, 40, 12000, {None, 0, 0, 0}},
        {"ZeroK9", factorsWith({{0, 1000.0}}), 0.0, 40, 12000, {None, 0, 0, 0}},
        // Infinity times 0 is no number, and the product of finite factors with a 0 is 0.
        {"ZeroAfterAnOverflow",
         factorsWith({{0, 1e300}, {1, 1e300}, {2, 0.0}}),
         1.0,
         40,
         12000,
         {None, 0, 0, 0}},
        {"NegativeFactor",
         factorsWith({{0, -1000.5}}),
         1.0,
         40,
         12000,
         {None, -1000, -1000, -40000}},
        {"NegativeK9", factorsWith({{0, 1000.0}}), -1.0, 40, 12000, {None, -1000, -1000, -40000}},
        // K9 comes after K8: multiplied last, 2^600 x 2^600 would overflow first.
        {"K9AfterK8",
         factorsWith({{0, 0x1p600}, {8, 0x1p600}, {9, 0x1p-600}}),
         0x1p-600,
         40,
         12000,
         {None, 1, 1, 40}},
        {"HighestForecast",
         factorsWith({{0, 2147483647.9}}),
         1.0,
         1,
         12000,
         {None, 2147483647, 12000, 12000}},
        {"ForecastAboveTheRange",
         factorsWith({{0, 2147483648.0}}),
         1.0,
         1,
         12000,
         {Forecast, 0, 0, 0}},
        {"LowestForecast",
         factorsWith({{0, -2147483648.9}}),
         1.0,
         1,
         12000,
         {None, -2147483648, -2147483648, -2147483648}},
        {"ForecastBelowTheRange",
         factorsWith({{0, -2147483649.0}}),
         1.0,
         1,
         12000,
         {Forecast, 0, 0, 0}},
        {"Overflowed", factorsWith({{0, 1e300}, {1, 1e300}}), 1.0, 40, 12000, {Forecast, 0, 0, 0}},
        {"NoNumberK9", factorsWith({}), nan, 40, 12000, {None, 0, 0, 0}},
        // Below the ceiling the income is the forecast's; at it, the ceiling's.
        {"LowestIncome",
         factorsWith({{0, -53687091.0}}),
         1.0,
         40,
         12000,
         {None, -53687091, -53687091, -2147483640}},
        {"IncomeBelowTheRange",
         factorsWith({{0, -53687092.0}}),
         1.0,
         40,
         12000,
         {Income, -53687092, -53687092, 0}},
        {"IncomeUnderAHugeCeiling",
         factorsWith({{0, 53687092.0}}),
         1.0,
         40,
         2147483647,
         {Income, 53687092, 53687092, 0}},
        {"HighestCeilingIncome",
         factorsWith({{0, 1e9}}),
         1.0,
         40,
         53687091,
         {None, 1000000000, 53687091, 2147483640}},
        {"CeilingIncomeAboveTheRange",
         factorsWith({{0, 1e9}}),
         1.0,
         40,
         53687092,
         {Income, 1000000000, 53687092, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ForecastFigures figures = recalculateForecast(c.factors, c.k9, c.price, c.ceiling);
        EXPECT_EQ(figures, c.figures);
        EXPECT_EQ(figures.refused(), c.figures.refusal != None);
        // The forecast alone is the same one, refused only where it is itself.
        EXPECT_EQ(recalculateAttendance(c.factors, c.k9),
                  c.figures.refusal == Forecast ? std::nullopt : std::optional(c.figures.forecast));
    }
}

TEST(Recalculation, SafeBoundIsHalfThe32BitRangeOverThePrice) {
    constexpr double bound = 1073741824.0;
    struct Case {
        const char* name;
        double attendance;
        double price;
        bool within;
    };
    const Case cases[] = {
        {"JustBelow", bound - 1.0, 1.0, true},
        {"AtTheBound", bound, 1.0, false},
        {"PriceMultiplies", bound / 32.0, 32.0, false},
        {"BelowAtThePrice", bound / 32.0 - 1.0, 32.0, true},
        // A price below 1 in magnitude (none, or 0) counts as 1.
        {"NoPrice", bound - 1.0, 0.0, true},
        {"NoPriceAtTheBound", bound, 0.0, false},
        {"Infinite", std::numeric_limits<double>::infinity(), 1.0, false},
        {"NoNumber", std::numeric_limits<double>::quiet_NaN(), 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withinSafeBound(c.attendance, c.price), c.within);
    }
}

// Under the bound no recalculation is refused, at the edges of the bound too.
TEST(Recalculation, NothingUnderTheSafeBoundIsRefused) {
    for (const int price : {1, 5, 40, 61}) {
        SCOPED_TRACE(price);
        const double largest = std::nextafter(1073741824.0 / price, 0.0);
        ASSERT_TRUE(withinSafeBound(largest, price));
        for (const double product : {largest, -largest}) {
            const FactorValues factors = factorsWith({{0, product}});
            EXPECT_FALSE(recalculateForecast(factors, 1.0, price, 1200 * 100).refused());
            EXPECT_FALSE(recalculateForecast(factors, 1.0, price, 2147483647 / 61).refused());
        }
    }
}

}  // namespace
}  // namespace zolta::model
