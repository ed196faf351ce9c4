#pragma once
// The income a price can expect over an uncertain crowd: the season's match coefficients stand
// for how far a real crowd falls from its forecast, and the stadium's ceiling caps every crowd,
// so the mean income at a price is not the income at the point forecast.

#include <cstdint>
#include <optional>
#include <span>

namespace zolta::planning {

struct ExpectedIncome {
    std::int64_t mean = 0;      // over the coefficients, rounded down to whole money units
    std::int64_t cautious = 0;  // the 10th percentile of the same incomes, rounded down
    friend bool operator==(const ExpectedIncome&, const ExpectedIncome&) = default;
};

// min(coefficient x forecast, ceiling) x price, unrounded.
double incomeAtCoefficient(std::int32_t forecast, double coefficient, std::int32_t ceiling,
                           int price);

// The coefficients in ascending order (ascendingValues), so that a table of prices sorts them
// once. None with fewer than kMinSpreadMatches of them, as for the range.
std::optional<ExpectedIncome> expectedIncome(std::span<const double> ascending,
                                             std::int32_t forecast, std::int32_t ceiling,
                                             int price);

}  // namespace zolta::planning
