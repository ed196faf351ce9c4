// The percentiles of the match coefficients and when there are too few of them for a range.

#include <gtest/gtest.h>

#include <vector>

#include "planning/coefficient_spread.h"

namespace zolta::planning {
namespace {

TEST(CoefficientSpread, PercentileInterpolatesBetweenOrderStatistics) {
    struct Case {
        const char* name;
        std::vector<double> values;
        int percent;
        double expected;
    };
    const std::vector<double> eleven = {7, 3, 10, 0, 5, 1, 9, 2, 8, 4, 6};
    // The place in the sorted values is percent/100 x (count - 1), with a straight line between
    // neighbours. For five values 90 percent is place 3,6, counted from 0: between 1,5 and 2 that
    // is 1,5 + 0,6 x 0,5 = 1,8. With eleven values the tenth percentile falls exactly on place 1.
    const Case cases[] = {
        {"Lowest", {1, 2, 3, 4, 5}, 0, 1},
        {"Highest", {1, 2, 3, 4, 5}, 100, 5},
        {"MedianOfUnsorted", {3, 1, 2}, 50, 2},
        {"TenthOfTwo", {1, 2}, 10, 1.1},
        {"NinetiethOfFive", {0.5, 1.5, 1, 2, 1.25}, 90, 1.8},
        {"TenthOfElevenIsTheSecond", eleven, 10, 1},
        {"NinetiethOfElevenIsTheTenth", eleven, 90, 9},
        {"One", {0.7}, 90, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = percentile(c.values, c.percent);
        ASSERT_TRUE(value);
        EXPECT_DOUBLE_EQ(*value, c.expected);
    }
    // No values, no percentile: the result is empty rather than 0.
    EXPECT_FALSE(percentile(std::vector<double>{}, 10));
}

TEST(CoefficientSpread, NeedsFiveMatches) {
    const std::vector<double> four = {0.9, 1.1, 1.0, 1.2};
    EXPECT_FALSE(coefficientSpread(four));
    EXPECT_EQ(fewMatchesReason(4, false), "мало матчей для разброса: 4");
    EXPECT_EQ(fewMatchesReason(0, true), "malo matchei dlia razbrosa: 0");

    const std::vector<double> equal(5, 0.953);
    EXPECT_EQ(coefficientSpread(equal), (CoefficientSpread{0.953, 0.953}));
    const std::vector<double> five = {1.2, 0.8, 1.0, 0.9, 1.1};
    const auto spread = coefficientSpread(five);
    ASSERT_TRUE(spread);
    // The spread runs from the 10th to the 90th percentile: places 0,4 and 3,6 of the sorted five
    // give 0,8 + 0,04 and 1,1 + 0,06.
    EXPECT_DOUBLE_EQ(spread->low, 0.84);
    EXPECT_DOUBLE_EQ(spread->high, 1.16);
}

}  // namespace
}  // namespace zolta::planning
