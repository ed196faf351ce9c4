#pragma once
// The factor waterfall's chart: forecast A as a column from 0, then one bar per factor that
// changed, largest first, each starting where the last one ended (green up, red down), and
// forecast B as a column from 0. Each column carries its figures and the factor's hint.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "planning/why/factor_waterfall.h"
#include "ui/canvas.h"

namespace zolta::planning {

// What the hints and labels say beside the figures: each factor's own hint from the main window
// (empty where it has none) and the two matches as the lists show them.
struct WaterfallLabels {
    std::array<std::string, kWaterfallFactorCount> factorHints;
    std::string matchA;
    std::string matchB;
    bool latin = false;
    friend bool operator==(const WaterfallLabels&, const WaterfallLabels&) = default;
};

// Draws the whole chart on a surface of width x height pixels, painting over any earlier
// drawing, and returns one hot spot per column. Without a split only the two forecasts show.
std::vector<ui::HotSpot> drawWaterfallChart(ui::Canvas& canvas, int width, int height,
                                            const FactorWaterfall& waterfall,
                                            const WaterfallLabels& labels);

}  // namespace zolta::planning
