#pragma once
// The stadium what-if's chart: the season's forecast income with every counted match at each size
// of the stadium list, the income as the matches were played as a level, and the chosen and the
// present size marked. Every size's column carries its figures as a hint.

#include <string>
#include <vector>

#include "planning/stadium/stadium_whatif.h"
#include "ui/canvas.h"

namespace zolta::planning {

// Draws the whole chart on a surface of width x height pixels, painting over any earlier
// drawing, and returns one hot spot per size in the window's language.
std::vector<ui::HotSpot> drawStadiumChart(ui::Canvas& canvas, int width, int height,
                                          const StadiumWhatIf& whatIf, bool latin);

// The figures of one size, a line each: what the chart's hint shows.
std::string stadiumPointHint(const StadiumPoint& point, int matches, bool latin);

}  // namespace zolta::planning
