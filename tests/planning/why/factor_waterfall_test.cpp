// The factor waterfall's arithmetic on hand-made matches: each factor under its own name, the
// shares made whole so that they add up to the forecasts' difference, and every case where the
// change cannot be split, with the figures worked out by hand.

#include "planning/why/factor_waterfall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "planning/why/waterfall_table.h"

namespace zolta::planning {
namespace {

// Factor-field slots, in the order the recalculation multiplies them.
constexpr std::size_t kSlotK4 = 3;
constexpr std::size_t kSlotK6 = 5;
constexpr std::size_t kSlotK8 = 7;
constexpr std::size_t kSlotK10 = 8;
constexpr std::size_t kSlotK13 = 11;
constexpr std::size_t kSlotK19 = 17;
constexpr std::size_t kSlotExtra = 18;

// Every factor 1 but those given, with the forecast and real attendance as stated.
RestoredMatch match(const std::map<std::size_t, double>& factors, double k9, std::int32_t forecast,
                    std::int32_t real = 0) {
    RestoredMatch m;
    m.factors.fill(1.0);
    for (const auto& [slot, value] : factors)
        m.factors[slot] = value;
    m.k9 = k9;
    m.forecast = forecast;
    m.real = real;
    return m;
}

std::vector<std::optional<std::int64_t>> spectators(const FactorWaterfall& w) {
    std::vector<std::optional<std::int64_t>> out;
    for (const WaterfallFactor& f : w.factors)
        out.push_back(f.spectators);
    return out;
}

std::int64_t spectatorSum(const FactorWaterfall& w) {
    std::int64_t sum = 0;
    for (const WaterfallFactor& f : w.factors)
        sum += f.spectators.value_or(0);
    return sum;
}

TEST(FactorWaterfall, NamesEachFactorInTheOrderOfItsNumber) {
    RestoredMatch m = match({}, 25000, 0);
    for (std::size_t slot = 0; slot < m.factors.size(); ++slot)
        m.factors[slot] = 100.0 + static_cast<double>(slot);
    const WaterfallValues values = waterfallValues(m);
    const std::map<std::string, double> expected = {{"K1", 100},  {"K8", 107},  {"K9", 25000},
                                                    {"K10", 108}, {"K17", 115}, {"K18", 116},
                                                    {"K19", 117}, {"KX", 118}};
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i) {
        const std::string name(waterfallFactorName(i));
        if (const auto found = expected.find(name); found != expected.end()) {
            EXPECT_EQ(values[i], found->second) << name;
        }
    }
    EXPECT_EQ(waterfallFactorName(0), "K1");
    EXPECT_EQ(waterfallFactorName(19), "KX");
}

// Three factors that each double: 7000 spectators in thirds, 2333,33 each. Rounding down leaves
// one over, which goes to the lowest number of the three tied fractions.
TEST(FactorWaterfall, SharesAreWholeAndAddUpToTheDifference) {
    const FactorWaterfall w =
        factorWaterfall(match({}, 1000, 1000),
                        match({{kSlotK4, 2.0}, {kSlotK13, 2.0}, {kSlotExtra, 2.0}}, 1000, 8000));
    ASSERT_EQ(w.problem, SplitProblem::None);
    EXPECT_EQ(w.difference(), 7000);
    EXPECT_EQ(w.factors[3].spectators, 2334) << "K4";
    EXPECT_EQ(w.factors[12].spectators, 2333) << "K13";
    EXPECT_EQ(w.factors[19].spectators, 2333) << "KX";
    EXPECT_EQ(spectatorSum(w), 7000);
    EXPECT_DOUBLE_EQ(*w.factors[3].logShare, std::log(2.0));
    for (const std::size_t unchanged : {0u, 8u, 9u, 18u}) {
        EXPECT_EQ(w.factors[unchanged].logShare, 0.0);
        EXPECT_EQ(w.factors[unchanged].spectators, 0);
    }
}

// The price fourfold and the stadium halved: the logarithms are 2 ln 2 and -ln 2, so the 1000
// more spectators are +2000 for K4 and -1000 for K8, whatever the logarithms' last digits.
TEST(FactorWaterfall, AFactorThatFellTakesANegativeShare) {
    const FactorWaterfall w =
        factorWaterfall(match({{kSlotK4, 0.25}}, 4000, 1000), match({{kSlotK8, 0.5}}, 4000, 2000));
    ASSERT_EQ(w.problem, SplitProblem::None);
    EXPECT_EQ(w.factors[3].spectators, 2000);
    EXPECT_EQ(w.factors[7].spectators, -1000);
    EXPECT_EQ(spectatorSum(w), 1000);
    EXPECT_EQ(waterfallBarOrder(w), (std::vector<std::size_t>{3, 7})) << "largest first";
}

TEST(FactorWaterfall, BarsOnlyForChangedFactorsLargestFirst) {
    // K10 x1,5, K19 x0,5 and K6 x1,5: K19's logarithm is the largest; K6 and K10 tie and keep
    // their numbers' order.
    const FactorWaterfall w =
        factorWaterfall(match({}, 10000, 10000),
                        match({{kSlotK10, 1.5}, {kSlotK19, 0.5}, {kSlotK6, 1.5}}, 10000, 11250));
    ASSERT_EQ(w.problem, SplitProblem::None);
    EXPECT_EQ(waterfallBarOrder(w), (std::vector<std::size_t>{18, 5, 9}));
    EXPECT_EQ(spectatorSum(w), 1250);
}

TEST(FactorWaterfall, EqualMatchesSplitNothing) {
    const RestoredMatch same = match({{kSlotK4, 0.373}, {kSlotK13, 0.8}}, 30000, 8952, 9000);
    const FactorWaterfall w = factorWaterfall(same, same);
    EXPECT_EQ(w.problem, SplitProblem::None);
    EXPECT_EQ(w.difference(), 0);
    for (const WaterfallFactor& f : w.factors) {
        EXPECT_FALSE(f.changed());
        EXPECT_EQ(f.logShare, 0.0);
        EXPECT_EQ(f.spectators, 0);
    }
    EXPECT_TRUE(waterfallBarOrder(w).empty());
    EXPECT_EQ(waterfallRowFields(w, 3), (WaterfallRowFields{"K4", "0,373", "0,373", "0", "0"}));
}

TEST(FactorWaterfall, SaysWhyTheChangeCannotBeSplit) {
    struct Case {
        const char* name;
        RestoredMatch a;
        RestoredMatch b;
        SplitProblem problem;
        std::size_t factor;  // with FactorNotPositive
        bool inA;
    };
    const Case cases[] = {
        {"ZeroInA", match({{kSlotK6, 0.0}}, 1000, 0), match({}, 1000, 1000),
         SplitProblem::FactorNotPositive, 5, true},
        {"NegativeInB", match({}, 1000, 1000), match({{kSlotK13, -0.5}}, 1000, -500),
         SplitProblem::FactorNotPositive, 12, false},
        // A constant of 0 in both: equal, but without a logarithm all the same.
        {"ZeroConstantInBoth", match({{kSlotK4, 0.5}}, 0, 0), match({}, 0, 0),
         SplitProblem::FactorNotPositive, 8, true},
        // Doubled and halved: ln 2 + ln 0,5 is exactly 0.
        {"LogsCancel", match({{kSlotK4, 0.5}}, 2000, 1000), match({{kSlotK8, 0.5}}, 2000, 1000),
         SplitProblem::LogsSumToZero, 0, false},
        // Nearly cancelling, while the truncation still moves the forecast by one: a share
        // would be billions of spectators.
        {"NearlyCancel", match({}, 9999.9999999, 9999),
         match({{kSlotK4, 2.0}, {kSlotK8, 0.5000000001}}, 9999.9999999, 10000),
         SplitProblem::SplitOutOfRange, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FactorWaterfall w = factorWaterfall(c.a, c.b);
        EXPECT_EQ(w.problem, c.problem);
        if (c.problem == SplitProblem::FactorNotPositive) {
            EXPECT_EQ(w.problemFactor, c.factor);
            EXPECT_EQ(w.problemInA, c.inA);
            EXPECT_FALSE(w.factors[c.factor].logShare) << "no logarithm of it";
            EXPECT_EQ(waterfallRowFields(w, c.factor)[3], "");
        }
        EXPECT_EQ(spectators(w), std::vector<std::optional<std::int64_t>>(kWaterfallFactorCount))
            << "no factor's spectators";
        EXPECT_EQ(waterfallRowFields(w, 0)[4], "");
        EXPECT_TRUE(waterfallBarOrder(w).empty());
    }
}

TEST(FactorWaterfall, OtherFactorsKeepTheirLogarithmsWhenOneIsZero) {
    const FactorWaterfall w =
        factorWaterfall(match({{kSlotK6, 0.0}, {kSlotK4, 0.5}}, 1000, 0), match({}, 1000, 1000));
    ASSERT_EQ(w.problem, SplitProblem::FactorNotPositive);
    EXPECT_DOUBLE_EQ(*w.factors[3].logShare, std::log(2.0));
    EXPECT_EQ(waterfallRowFields(w, 5), (WaterfallRowFields{"K6", "0", "1", "", ""}));
    EXPECT_EQ(waterfallTotalFields(w, false),
              (WaterfallRowFields{"Прогноз", "0", "1000", "", "1000"}));
}

TEST(FactorWaterfall, TheUnexplainedPartIsTheRatioOfTheMatchCoefficients) {
    // 12000 of 10000 is 1,2 and 9000 of 10000 is 0,9: the model leaves a factor 0,75.
    FactorWaterfall w =
        factorWaterfall(match({}, 10000, 10000, 12000), match({}, 10000, 10000, 9000));
    EXPECT_EQ(w.coefficientA, 1.2);
    EXPECT_EQ(w.coefficientB, 0.9);
    EXPECT_DOUBLE_EQ(*w.unexplainedRatio(), 0.75);
    EXPECT_EQ(waterfallTotalLine(w), "10000;10000;12000;9000");

    // No forecast to divide by, or no spectators at all in A: nothing to compare with.
    w = factorWaterfall(match({{kSlotK6, 0.0}}, 10000, 0, 12000), match({}, 10000, 10000, 9000));
    EXPECT_FALSE(w.coefficientA);
    EXPECT_FALSE(w.unexplainedRatio());
    w = factorWaterfall(match({}, 10000, 10000, 0), match({}, 10000, 10000, 9000));
    EXPECT_EQ(w.coefficientA, 0.0);
    EXPECT_FALSE(w.unexplainedRatio());
}

}  // namespace
}  // namespace zolta::planning
