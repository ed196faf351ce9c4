#pragma once
// The chart of K4 against the ticket price: grid, labels, reference lines for the match
// coefficient, the curve of the current shape, its three anchors and the last report's matches.

#include <array>
#include <cstdint>
#include <span>

#include "model/price_curve.h"
#include "model/price_point.h"
#include "reports/chart_points.h"
#include "ui/canvas.h"

namespace zolta::reports {

struct PriceChartData {
    std::uint8_t curveShape = 2;  // item index of the shape list; other values draw no curve
    model::CurveCoefficients coefficients;
    std::array<model::PricePoint, 3> anchors{};
    std::span<const ChartPoint> points;  // read up to the first entry with price 0
};

// Draws the whole chart on a surface of width x height pixels, painting over any earlier drawing.
void drawPriceChart(ui::Canvas& canvas, int width, int height, const PriceChartData& data);

}  // namespace zolta::reports
