#pragma once
// K13, K14 and K18 as pure functions of the strength figures, and a field's figure as they read it.

#include "ui/controls.h"

namespace zolta::model {

// The СС-14 figures are compared in single precision: 33,3 against 30,3 differ by exactly 3
// as floats, but by a hair less than 3 as doubles.
double strengthK13(float own, float opponent);
double strengthK14(float opponent, float league);
// K18 is no finite number when the ratios of the figures leave the double range (an opponent
// figure of 1e308, an own figure of 1e-300): its handler refuses those figures.
double starsK18(double ownStars, double opponentStars, double own, double opponent);

// A parsed figure as the float the two СС-14 factors take. Values beyond the float range are
// clamped to its ends (a plain conversion of those is undefined), NaN becomes 0.
float narrowToFloat(double value);
// A strength field's figure as the СС-14 factors compare it: in single precision.
float strengthFigure(const ui::EditField& field);

}  // namespace zolta::model
