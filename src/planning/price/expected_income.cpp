#include "planning/price/expected_income.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "planning/coefficient_spread.h"

namespace zolta::planning {
namespace {

constexpr int kCautiousPercent = 10;

std::int64_t roundedDown(double income) {
    return static_cast<std::int64_t>(std::floor(income));
}

}  // namespace

double incomeAtCoefficient(std::int32_t forecast, double coefficient, std::int32_t ceiling,
                           int price) {
    const double crowd =
        std::min(coefficient * static_cast<double>(forecast), static_cast<double>(ceiling));
    return crowd * static_cast<double>(price);
}

std::optional<ExpectedIncome> expectedIncome(std::span<const double> ascending,
                                             std::int32_t forecast, std::int32_t ceiling,
                                             int price) {
    if (ascending.size() < static_cast<std::size_t>(kMinSpreadMatches))
        return std::nullopt;
    // The income never falls as the coefficient grows over a forecast of 0 or more, and never
    // rises over one below 0, so the incomes in the coefficients' order are sorted one way.
    std::vector<double> incomes;
    incomes.reserve(ascending.size());
    double sum = 0.0;
    for (const double coefficient : ascending) {
        incomes.push_back(incomeAtCoefficient(forecast, coefficient, ceiling, price));
        sum += incomes.back();
    }
    if (forecast < 0)
        std::reverse(incomes.begin(), incomes.end());
    const double cautious = *percentileOfAscending(incomes, kCautiousPercent);
    return ExpectedIncome{roundedDown(sum / static_cast<double>(incomes.size())),
                          roundedDown(cautious)};
}

}  // namespace zolta::planning
