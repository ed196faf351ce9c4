#pragma once
// What the runner can read off a control, by property name. Each kind of control has its own
// set; a value is one or more lines (items and drawings have one line per entry).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "planning/fit/fit_window.h"
#include "planning/price/price_plan.h"
#include "planning/review/season_review.h"
#include "planning/stadium/stadium_whatif.h"
#include "planning/why/factor_waterfall.h"
#include "ui/controls.h"

namespace zolta::tools {

struct Property {
    std::string name;
    std::vector<std::string> lines;
};

// The parts one after another, the separator between each two.
std::string joined(std::span<const std::string> parts, char separator);

// Every property of the control's kind, sorted by name.
std::vector<Property> propertiesOf(const ui::Control& control);

// The price planner's own properties, of the table it shows (none when the main window's fields
// gave none): "table", a line per price with the fields separated by ';', and "range",
// "LOW;HIGH;COUNT" (";;COUNT" without a spread, ";;" without a table).
std::vector<Property> plannerProperties(const std::optional<planning::PriceTable>& table,
                                        bool latin);

// The factor waterfall's own properties, of the comparison it shows (none without one): "table",
// a line per factor NAME;VALUE_A;VALUE_B;LOG_SHARE;SPECTATORS, and "total",
// FORECAST_A;FORECAST_B;REAL_A;REAL_B (empty without a comparison).
std::vector<Property> waterfallProperties(
    const std::optional<planning::FactorWaterfall>& waterfall);

// The stadium what-if's own properties (none when there is no size or the main window's fields
// gave none): "table", a line per counted match,
// "MATCH;FORECAST_OWN;FORECAST_NEW;EXPECTED_NEW;INCOME_OWN;INCOME_NEW;FULL_NEW", and "total",
// "INCOME_OWN;INCOME_NEW;FULL_OWN;FULL_NEW" (";;;" without a what-if).
std::vector<Property> stadiumProperties(const std::optional<planning::StadiumWhatIf>& whatIf);

// The season review's own properties (none when the main window's fields gave none): "table", a
// line per counted match, "MATCH;PRICE;REAL;INCOME;BEST_PRICE;BEST_INCOME;LEFT;SOLDOUT;
// PLANNER_PRICE;PLANNER_INCOME"; "total", "ACTUAL;HINDSIGHT;PLANNER"; "accuracy",
// "MEDIAN_ABS_ERROR_PCT;INSIDE;COUNT" (";;" and ";;" without a review).
std::vector<Property> reviewProperties(const std::optional<planning::SeasonReview>& review);

// The constant fit's own properties: "plain", "CONSTANT;AVERAGE;COUNT"; "censored",
// "CONSTANT;SPREAD;SOLDOUT;COUNT" or "none: REASON"; "points", a line per drawn point,
// "MATCH;FORECAST;REAL;SOLDOUT"; "check", a line per problem, "MATCH;CODE;TEXT". Without
// results (a field that does not parse) "plain" and "censored" are "none: REASON" and the lists
// are empty.
std::vector<Property> fitProperties(const planning::FitWindow& window, bool latin);

}  // namespace zolta::tools
