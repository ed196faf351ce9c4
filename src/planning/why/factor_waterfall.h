#pragma once
// Why two matches' forecasts differ: the twenty factors of each, the logarithm of each factor's
// ratio, and the change in forecast attendance split among the factors in proportion to those
// logarithms. The forecast is the product of the factors, so the logarithms add up to the
// logarithm of the forecasts' ratio and each factor's share is what it moved.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/factor_table.h"
#include "planning/season_walk.h"

namespace zolta::planning {

// K1 to K19 and the extra factor KX, in the order of the factor table.
inline constexpr std::size_t kWaterfallFactorCount = model::kFactorCount;
using WaterfallValues = std::array<double, kWaterfallFactorCount>;

// "K1" … "K19", "KX": the table's captions.
std::string_view waterfallFactorName(std::size_t factor);

// The restored match's factors in the order of their numbers, K9 among them.
WaterfallValues waterfallValues(const RestoredMatch& match);

// Why the change cannot be split among the factors.
enum class SplitProblem {
    None,
    FactorNotPositive,  // a factor is 0 or less in one of the matches: it has no logarithm
    LogsSumToZero,      // the factors changed, but their logarithms cancel out
    SplitOutOfRange,    // the logarithms nearly cancel, so the shares leave the 32-bit range
};

struct WaterfallFactor {
    double a = 0.0;  // the value in match A
    double b = 0.0;  // and in match B
    // ln(b / a), exactly 0 for equal values; none when either is 0 or less.
    std::optional<double> logShare;
    // The factor's whole spectators of the change; none when the split is impossible.
    std::optional<std::int64_t> spectators;
    bool changed() const { return a != b; }
    friend bool operator==(const WaterfallFactor&, const WaterfallFactor&) = default;
};

struct FactorWaterfall {
    std::array<WaterfallFactor, kWaterfallFactorCount> factors{};
    std::int32_t forecastA = 0;
    std::int32_t forecastB = 0;
    std::int32_t realA = 0;
    std::int32_t realB = 0;
    SplitProblem problem = SplitProblem::None;
    // With FactorNotPositive: the first such factor, and whether it is so in match A.
    std::size_t problemFactor = 0;
    bool problemInA = false;
    // The match coefficients as Label39 shows them; none for a forecast of 0 or less.
    std::optional<double> coefficientA;
    std::optional<double> coefficientB;

    std::int64_t difference() const {
        return static_cast<std::int64_t>(forecastB) - static_cast<std::int64_t>(forecastA);
    }
    // What the model leaves unexplained of the real change: coefficient B over coefficient A,
    // since real = forecast x coefficient. None when either coefficient is missing or 0.
    std::optional<double> unexplainedRatio() const;
    friend bool operator==(const FactorWaterfall&, const FactorWaterfall&) = default;
};

// The waterfall from match A to match B. The share of factor i is
// (forecast B - forecast A) x ln(b_i / a_i) / sum of the logarithms, made whole by the largest
// remainder: each share is rounded down, and the spectators the rounding left over go one each
// to the factors with the largest fractions (ties to the lower number), so that the shares add
// up to the difference exactly and none is more than one spectator from its exact value. Equal
// matches split a difference of 0 into zeros.
FactorWaterfall factorWaterfall(const RestoredMatch& a, const RestoredMatch& b);

// The factors that changed, largest share first (by the logarithm's size when there is no
// split), ties to the lower number: the waterfall's bars.
std::vector<std::size_t> waterfallBarOrder(const FactorWaterfall& waterfall);

}  // namespace zolta::planning
