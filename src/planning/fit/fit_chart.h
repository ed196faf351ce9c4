#pragma once
// The constant fit's chart: each counted match as a point, its forecast across and its real
// attendance up, beside the line where the two are equal. A sold-out match is an upward
// triangle: its demand was at least what the stadium let in. Each point carries its match.

#include <cstdint>
#include <string>
#include <vector>

#include "planning/fit/fit_points.h"
#include "ui/canvas.h"

namespace zolta::planning {

// Draws the chart on a surface of width x height pixels, painting over any earlier drawing, at
// `constant`; `labels` names each point's match ("5 (Динамо)"), one per point. Returns one hot
// spot per point, in the points' order, each with its figures in the window's language.
std::vector<ui::HotSpot> drawFitChart(ui::Canvas& canvas, int width, int height,
                                      const std::vector<FitPoint>& points,
                                      const std::vector<std::string>& labels, std::int32_t constant,
                                      bool latin);

// The figures of one point, a line each, and what a click on it does: the chart's hint. A point
// drawn at the edge of the scale (`offScale`) says so.
std::string fitPointHint(const FitPoint& point, const std::string& label, bool offScale,
                         bool latin);

}  // namespace zolta::planning
