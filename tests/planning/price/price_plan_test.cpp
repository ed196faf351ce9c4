// The planner's table on hand-made inputs: a curve K4 = 20,25 - 0,25 x price with every other
// factor 1, so that the forecast is K9 x K4 and each figure can be worked out on paper. The
// stadium has 10.000 seats and a ceiling of 12000.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "planning/price/price_plan.h"

namespace zolta::planning {
namespace {

PlanInputs straightDemand(double k9) {
    PlanInputs in;
    in.factors.fill(1.0);
    in.k9 = k9;
    in.stadiumIndex = 90;
    in.curveShape = 1;  // the parabola, here without its square
    in.curve = {0.0, -0.25, 20.25};
    in.currentPriceIndex = 20;
    return in;
}

TEST(PricePlan, MarksTheCurrentBestSellOutAndAdvisedPrices) {
    struct Case {
        const char* name;
        double k9;
        int current;
        std::map<int, std::string> marked;  // price index -> letters; every other row has none
    };
    const Case cases[] = {
        // Forecast 20250 - 250p: the income peaks below the ceiling, at 40$ and 41$ alike
        // (410000), and 41$ is the first price to fill the 10000 seats.
        {"PeakBelowTheCeilingWithATie", 1000, 20, {{19, "OS"}, {20, "C"}, {21, "A"}, {22, "A"}}},
        // Forecast 40500 - 500p: capped from 57$ down, where 12000 x 57 = 684000 beats 58$ with
        // 11500 x 58 = 667000; 60$ already sells out at 105%.
        {"PeakAtTheCeiling", 2000, 20, {{0, "SA"}, {3, "O"}, {20, "C"}}},
        // Forecast 2025 - 25p: not even 5$ fills the stadium.
        {"NoPriceFillsTheStadium", 100, 20, {{19, "O"}, {20, "C"}}},
        // Every forecast is beyond the ceiling, so the income grows with the price.
        {"EveryPriceFillsTheStadium", 10000, -1, {{0, "OS"}}},
        // Nothing sells at any price; the highest price has the highest of equal incomes.
        {"NoConstant", 0, 55, {{0, "O"}, {55, "C"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanInputs in = straightDemand(c.k9);
        in.currentPriceIndex = c.current;
        const PriceTable table = planPrices(in);
        for (const PriceRow& row : table.rows) {
            SCOPED_TRACE(row.price);
            const auto marked = c.marked.find(row.priceIndex);
            EXPECT_EQ(markLetters(row.marks), marked == c.marked.end() ? "" : marked->second);
        }
    }
}

TEST(PricePlan, RowsCapTheExpectedAttendanceAndTheIncomeAtTheCeiling) {
    struct Expected {
        int index;
        const char* k4;
        std::int32_t forecast;
        std::int32_t expected;
        int percentTenths;
        std::int32_t income;
    };
    const PriceTable table = planPrices(straightDemand(2000));
    EXPECT_EQ(table.capacity, 10000);
    EXPECT_EQ(table.ceiling, 12000);
    const Expected rows[] = {
        {0, "5,25", 10500, 10500, 1050, 630000},
        {2, "5,75", 11500, 11500, 1150, 667000},
        {3, "6", 12000, 12000, 1200, 684000},
        {55, "19", 38000, 12000, 1200, 60000},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.index);
        const PriceRow& row = table.rows[static_cast<std::size_t>(e.index)];
        EXPECT_EQ(row.price, 60 - e.index);
        EXPECT_EQ(row.k4Text, e.k4);
        EXPECT_EQ(row.forecast, e.forecast);
        EXPECT_EQ(row.expected, e.expected);
        EXPECT_EQ(row.percentTenths, e.percentTenths);
        EXPECT_EQ(row.income, e.income);
        EXPECT_FALSE(row.range);
    }
}

// K4 a hair below 0,375 shows as "0,375", and the forecast is made with the K4 the field shows:
// 8000 x 0,375 = 3000, where the unrounded K4 would give 2999.
TEST(PricePlan, K4EntersTheForecastAsItsTextReadsBack) {
    PlanInputs in = straightDemand(8000);
    in.curve = {0.0, 0.0, std::nextafter(0.375, 0.0)};
    const PriceTable table = planPrices(in);
    const PriceRow& row = table.rows[0];
    EXPECT_EQ(row.k4Text, "0,375");
    EXPECT_EQ(row.forecast, 3000);
}

TEST(PricePlan, WithoutAShapeEveryPriceKeepsTheShownK4) {
    PlanInputs in = straightDemand(1000);
    in.curveShape = -1;
    in.shownK4Text = "2";
    const PriceTable table = planPrices(in);
    for (const PriceRow& row : table.rows) {
        SCOPED_TRACE(row.price);
        EXPECT_EQ(row.k4Text, "2");
        EXPECT_EQ(row.forecast, 2000);
        EXPECT_EQ(row.income, 2000 * row.price);
    }
}

TEST(PricePlan, RangeScalesTheForecastByTheSpreadAndCapsIt) {
    PlanInputs in = straightDemand(1000);
    // Six values put both percentiles half way between two of them: 0,625 and 1,75.
    in.matchCoefficients = {1.25, 0.5, 2.0, 1.0, 0.75, 1.5};
    const PriceTable table = planPrices(in);
    ASSERT_TRUE(table.spread);
    EXPECT_EQ(*table.spread, (CoefficientSpread{0.625, 1.75}));
    EXPECT_EQ(table.countedMatches, 6);
    // 41$: forecast 10000, low 6250, high 17500 capped at 12000.
    EXPECT_EQ(table.rows[19].range, (AttendanceRange{6250, 12000, 256250, 492000}));
    // 60$: forecast 5250, low 3281,25 truncated, high 9187,5 truncated.
    EXPECT_EQ(table.rows[0].range, (AttendanceRange{3281, 9187, 196860, 551220}));

    in.matchCoefficients.pop_back();
    in.matchCoefficients.pop_back();
    const PriceTable few = planPrices(in);
    EXPECT_EQ(few.countedMatches, 4);
    EXPECT_FALSE(few.spread);
    for (const PriceRow& row : few.rows)
        EXPECT_FALSE(row.range);
}

TEST(PricePlan, PercentOfTheStadiumRoundsToTenths) {
    struct Case {
        std::int32_t attendance;
        int capacity;
        int tenths;
        const char* text;
    };
    const Case cases[] = {
        {10500, 10000, 1050, "105,0"},
        {10005, 10000, 1001, "100,1"},
        {10004, 10000, 1000, "100,0"},
        {99950, 100000, 1000, "100,0"},
        {7, 10000, 1, "0,1"},
        {0, 10000, 0, "0,0"},
        {-10005, 10000, -1001, "-100,1"},
        {-4, 10000, 0, "0,0"},
        {5, 0, 0, "0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attendance);
        EXPECT_EQ(stadiumPercentTenths(c.attendance, c.capacity), c.tenths);
        EXPECT_EQ(percentText(c.tenths), c.text);
    }
}

}  // namespace
}  // namespace zolta::planning
