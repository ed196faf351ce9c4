#pragma once
// The spread of the season's match coefficients: the 10th and 90th percentiles from which the
// price planner draws its low and high forecast.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zolta::planning {

// Fewer counted matches than this say too little about the spread to show one.
inline constexpr int kMinSpreadMatches = 5;

struct CoefficientSpread {
    double low = 0.0;   // the 10th percentile
    double high = 0.0;  // the 90th percentile
    friend bool operator==(const CoefficientSpread&, const CoefficientSpread&) = default;
};

// The percentile (0 to 100) of the values, in any order: linear between the order statistics
// around rank h = (n - 1) x percent / 100, counted from 0. No value for an empty list.
std::optional<double> percentile(std::span<const double> values, int percent);
// The values in ascending order, by a total order (std::strong_order).
std::vector<double> ascendingValues(std::span<const double> values);
// The percentile of values already in ascending order; no value for an empty list.
std::optional<double> percentileOfAscending(std::span<const double> ascending, int percent);

// The 10th and 90th percentiles; none with fewer than kMinSpreadMatches coefficients.
std::optional<CoefficientSpread> coefficientSpread(std::span<const double> coefficients);

// Why there is no range: "мало матчей для разброса: N".
std::string fewMatchesReason(int count, bool latin);

}  // namespace zolta::planning
