#pragma once
// The season review's chart: the season's income summed match by match, as played, at each
// match's hindsight best and at the planner's advice (the played price where it had none yet).
// Every match's column carries its figures as a hint.

#include <string>
#include <vector>

#include "planning/review/season_review.h"
#include "ui/canvas.h"

namespace zolta::planning {

// Draws the whole chart on a surface of width x height pixels, painting over any earlier
// drawing, and returns one hot spot per match in the window's language. A review without rows
// draws the empty frame.
std::vector<ui::HotSpot> drawReviewChart(ui::Canvas& canvas, int width, int height,
                                         const SeasonReview& review, bool latin);

}  // namespace zolta::planning
