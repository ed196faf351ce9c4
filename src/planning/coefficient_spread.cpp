#include "planning/coefficient_spread.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "planning/planning_messages.h"
#include "ui/bit_cast.h"

namespace zolta::planning {
namespace {

// The IEEE total order, std::strong_order's on doubles (-NaN, -inf, ..., -0, +0, ..., +inf, +NaN),
// as the order of signed integers: the bits with those of a negative's magnitude turned over.
std::int64_t totalOrderKey(double value) {
    const auto bits = ui::bitCast<std::int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

// The rank is formed in whole hundredths, so that 10 of 11 values is exactly the second one
// rather than a hair off it.
double interpolate(std::span<const double> ascending, int percent) {
    const std::int64_t scaled = static_cast<std::int64_t>(ascending.size() - 1) * percent;
    const auto below = static_cast<std::size_t>(scaled / 100);
    const double fraction = static_cast<double>(scaled % 100) / 100.0;
    if (fraction == 0.0)
        return ascending[below];
    return ascending[below] + fraction * (ascending[below + 1] - ascending[below]);
}

}  // namespace

// A total order, so that even a value that is no number cannot upset the sort.
std::vector<double> ascendingValues(std::span<const double> values) {
    std::vector<double> result(values.begin(), values.end());
    std::sort(result.begin(), result.end(),
              [](double a, double b) { return totalOrderKey(a) < totalOrderKey(b); });
    return result;
}

std::optional<double> percentile(std::span<const double> values, int percent) {
    if (values.empty())
        return std::nullopt;
    return interpolate(ascendingValues(values), std::clamp(percent, 0, 100));
}

std::optional<double> percentileOfAscending(std::span<const double> ascending, int percent) {
    if (ascending.empty())
        return std::nullopt;
    return interpolate(ascending, std::clamp(percent, 0, 100));
}

std::optional<CoefficientSpread> coefficientSpread(std::span<const double> coefficients) {
    if (coefficients.size() < static_cast<std::size_t>(kMinSpreadMatches))
        return std::nullopt;
    const std::vector<double> ascending = ascendingValues(coefficients);
    return CoefficientSpread{interpolate(ascending, 10), interpolate(ascending, 90)};
}

std::string fewMatchesReason(int count, bool latin) {
    return fewSpreadMatchesReason(count, latin);
}

}  // namespace zolta::planning
