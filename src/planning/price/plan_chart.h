#pragma once
// The price planner's chart: the expected attendance above and the forecast income below, both
// against the ticket price, each with its low-high range as a band; the stadium's capacity and
// ceiling, the marked prices and the current price. Every price's column carries its row's
// figures as a hint.

#include <vector>

#include "planning/price/price_plan.h"
#include "ui/canvas.h"

namespace zolta::planning {

// Draws the whole chart on a surface of width x height pixels, painting over any earlier
// drawing, and returns one hot spot per price, each its row's figures in the window's language.
std::vector<ui::HotSpot> drawPlanChart(ui::Canvas& canvas, int width, int height,
                                       const PriceTable& table, bool latin);

// The figures of one row, a line per column: what the chart's hint shows.
std::string priceRowHint(const PriceRow& row, bool latin);

}  // namespace zolta::planning
