#pragma once
// The season review: what each counted match earned, what its best price would have earned with
// its own crowd, and what the price planner would have advised for it from the matches before
// it only; then how good the forecast was out of sample.

#include <cstdint>
#include <optional>
#include <vector>

#include "planning/review/review_inputs.h"

namespace zolta::planning {

struct ReviewRow {
    int match = 0;                // the match number, from 1
    int price = 0;                // dollars
    std::int32_t real = 0;        // Edit27
    std::int64_t income = 0;      // real x price
    int bestPrice = 0;            // the hindsight best at the match's own coefficient
    std::int64_t bestIncome = 0;  // rounded down
    std::int64_t left = 0;        // bestIncome - income, never below 0
    bool soldOut = false;         // the real crowd filled the ceiling: its demand a lower bound
    // The expected-income best from the matches before it, once kMinSpreadMatches are; the
    // income that price would have earned at the match's own coefficient.
    std::optional<int> plannerPrice;
    std::optional<std::int64_t> plannerIncome;
    friend bool operator==(const ReviewRow&, const ReviewRow&) = default;
};

// Over the rows with a planner's price, so that the three compare.
struct ReviewTotals {
    std::int64_t actual = 0;
    std::int64_t hindsight = 0;
    std::int64_t planner = 0;
    int matches = 0;
    friend bool operator==(const ReviewTotals&, const ReviewTotals&) = default;
};

// Each match forecast with the constant the plain fit finds on the matches before it, once
// kMinSpreadMatches are before it.
struct ForecastAccuracy {
    std::optional<double> medianAbsErrorPercent;  // |forecast - real| / real x 100; none, none
    int inside = 0;  // real crowds inside the 10-90% range the planner would have shown
    int count = 0;   // the matches forecast
    friend bool operator==(const ForecastAccuracy&, const ForecastAccuracy&) = default;
};

struct SeasonReview {
    std::vector<ReviewRow> rows;
    ReviewTotals totals;
    ForecastAccuracy accuracy;
    friend bool operator==(const SeasonReview&, const SeasonReview&) = default;
};

// Throws ui::UserError with the main window's message where a match's figures at some price
// would be refused, and ui::ConvertError where a typed K4 does not parse.
SeasonReview reviewSeason(const ReviewInputs& inputs);

// One match's row; `before` holds the coefficients of the counted matches before it.
ReviewRow reviewMatch(const ReviewInputs& inputs, const ReviewMatch& match,
                      const std::vector<double>& before);
// The same with the match's plan and K4 at each price worked out already.
ReviewRow reviewMatch(const ReviewMatch& match, const PlanInputs& plan, const PriceK4s& k4s);

// The accuracy over the counted matches, each forecast from the ones before it.
ForecastAccuracy forecastAccuracy(const ReviewInputs& inputs);

}  // namespace zolta::planning
