#pragma once
// The season review as text: a row's fields as the window and the script runner show them, and
// the totals and the accuracy as one line each.

#include <string>
#include <vector>

#include "planning/review/season_review.h"

namespace zolta::planning {

// MATCH;PRICE;REAL;INCOME;BEST_PRICE;BEST_INCOME;LEFT;SOLDOUT;PLANNER_PRICE;PLANNER_INCOME, the
// planner's two empty without a price; `soldOut` is what the sold-out field says for a match
// that sold out (the runner's "1", the window's word), and a match that did not gets "0" or "".
std::vector<std::string> reviewRowFields(const ReviewRow& row, const std::string& soldOut,
                                         const std::string& notSoldOut);

// ACTUAL;HINDSIGHT;PLANNER.
std::string reviewTotalsLine(const ReviewTotals& totals);
// MEDIAN_ABS_ERROR_PCT;INSIDE;COUNT, the median empty without a match forecast.
std::string forecastAccuracyLine(const ForecastAccuracy& accuracy);

}  // namespace zolta::planning
