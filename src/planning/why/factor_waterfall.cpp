/*
 * Compares two restored matches factor by factor and splits the change in forecast among the
 * factors. factorWaterfall lines up the values of both matches, takes the logarithm of each ratio
 * and hands the sum to splitDifference, which turns the logarithms into whole spectators. Where a
 * step cannot go on, it sets the problem and returns what is filled in so far, so callers must
 * check the problem before reading the spectators. waterfallBarOrder sorts the changed factors for
 * drawing.
 */
#include "planning/why/factor_waterfall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "model/forecast.h"

namespace zolta::planning {
namespace {

// The largest share a whole spectator count may take, so that it converts safely.
constexpr double kLargestShare = std::numeric_limits<std::int32_t>::max();

// Splits the difference among the factors; false when a share leaves the range.
bool splitDifference(FactorWaterfall& waterfall, double logSum) {
    const auto difference = static_cast<double>(waterfall.difference());
    std::array<double, kWaterfallFactorCount> exact{};
    std::array<double, kWaterfallFactorCount> fraction{};
    std::array<std::int64_t, kWaterfallFactorCount> whole{};
    std::int64_t wholeSum = 0;
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i) {
        exact[i] = difference * *waterfall.factors[i].logShare / logSum;
        // A sum of logarithms close to zero can blow a share up to infinity or beyond 32 bits, so
        // this is tested before the conversion to an integer.
        if (!std::isfinite(exact[i]) || std::abs(exact[i]) > kLargestShare)
            return false;
        // floor goes down for negative shares too: -0.75 becomes -1 with a fraction of 0.25.
        // Fractions are therefore never negative, and the left-over is handed out by adding only.
        const double down = std::floor(exact[i]);
        whole[i] = static_cast<std::int64_t>(down);
        fraction[i] = exact[i] - down;
        wholeSum += whole[i];
    }
    // What rounding down left over: fewer spectators than factors with a fraction, as the
    // exact shares add up to the whole difference (a rounding error may make it one more).
    std::int64_t leftOver = waterfall.difference() - wholeSum;
    std::vector<std::size_t> order;
    // Only changed factors may receive a left-over spectator, so an unchanged one keeps its share
    // of 0.
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i)
        if (waterfall.factors[i].changed())
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&fraction](std::size_t x, std::size_t y) {
        return fraction[x] > fraction[y];
    });
    // For a difference of 10 with exact shares 3.5, 7.25 and -0.75, rounding down gives 3, 7 and
    // -1, which is 9. The one left over goes to the fraction 0.5, making 4, 7 and -1.
    for (std::size_t k = 0; leftOver > 0 && !order.empty(); ++k, --leftOver)
        ++whole[order[k % order.size()]];
    // Written only after every share has passed the range test, so a failed split leaves all
    // spectators none.
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i)
        waterfall.factors[i].spectators = whole[i];
    return true;
}

}  // namespace

std::string_view waterfallFactorName(std::size_t factor) {
    return model::kFactors.at(factor).caption;
}

WaterfallValues waterfallValues(const RestoredMatch& match) {
    WaterfallValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const model::Factor factor = model::kFactors[i].factor;
        // K9 is held apart from the other factors in the restored match, so it has no field slot
        // to read.
        values[i] =
            factor == model::Factor::K9 ? match.k9 : match.factors[model::fieldSlot(factor)];
    }
    return values;
}

std::optional<double> FactorWaterfall::unexplainedRatio() const {
    if (!coefficientA || !coefficientB || *coefficientA == 0.0)
        return std::nullopt;
    return *coefficientB / *coefficientA;
}

FactorWaterfall factorWaterfall(const RestoredMatch& a, const RestoredMatch& b) {
    FactorWaterfall waterfall;
    waterfall.forecastA = a.forecast;
    waterfall.forecastB = b.forecast;
    waterfall.realA = a.real;
    waterfall.realB = b.real;
    waterfall.coefficientA = model::matchCoefficient(a.real, a.forecast);
    waterfall.coefficientB = model::matchCoefficient(b.real, b.forecast);

    const WaterfallValues valuesA = waterfallValues(a);
    const WaterfallValues valuesB = waterfallValues(b);
    double logSum = 0.0;
    bool anyChanged = false;
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i) {
        WaterfallFactor& factor = waterfall.factors[i];
        factor.a = valuesA[i];
        factor.b = valuesB[i];
        anyChanged = anyChanged || factor.changed();
        // Only the first such factor is recorded, but the loop goes on so that every factor still
        // gets its two values for display.
        if (factor.a <= 0.0 || factor.b <= 0.0) {
            if (waterfall.problem == SplitProblem::None) {
                waterfall.problem = SplitProblem::FactorNotPositive;
                waterfall.problemFactor = i;
                waterfall.problemInA = factor.a <= 0.0;
            }
            continue;
        }
        factor.logShare = factor.changed() ? std::log(factor.b / factor.a) : 0.0;
        logSum += *factor.logShare;
    }
    if (waterfall.problem != SplitProblem::None)
        return waterfall;
    // Has to come before the zero-sum test: equal matches also have a logarithm sum of 0 and would
    // be reported as a problem.
    if (!anyChanged) {
        for (WaterfallFactor& factor : waterfall.factors)
            factor.spectators = 0;
        return waterfall;
    }
    // The sum is the divisor of every share. One factor going from 1 to 2 and another from 2 to 1
    // cancel out this way.
    if (logSum == 0.0) {
        waterfall.problem = SplitProblem::LogsSumToZero;
        return waterfall;
    }
    if (!splitDifference(waterfall, logSum))
        waterfall.problem = SplitProblem::SplitOutOfRange;
    return waterfall;
}

std::vector<std::size_t> waterfallBarOrder(const FactorWaterfall& waterfall) {
    std::vector<std::size_t> order;
    if (waterfall.problem != SplitProblem::None)
        return order;
    for (std::size_t i = 0; i < kWaterfallFactorCount; ++i)
        if (waterfall.factors[i].changed())
            order.push_back(i);
    // All shares have the same multiplier, so ordering by the logarithm's size orders the exact
    // shares by size as well. The stable sort keeps equal ones in table order.
    std::stable_sort(order.begin(), order.end(), [&waterfall](std::size_t x, std::size_t y) {
        return std::abs(*waterfall.factors[x].logShare) > std::abs(*waterfall.factors[y].logShare);
    });
    return order;
}

}  // namespace zolta::planning
