#pragma once
// K13, K14 and K18 as pure functions of the strength figures.

namespace zolta::model {

// The СС-14 figures are compared in single precision: 33,3 against 30,3 differ by exactly 3
// as floats, but by a hair less than 3 as doubles.
double CalcK13(float own, float opponent);
double CalcK14(float opponent, float league);
double CalcK18(double ownStars, double opponentStars, double own, double opponent);

// A parsed figure as the float the two СС-14 factors take. Values beyond the float range are
// clamped to its ends (a plain conversion of those is undefined), NaN becomes 0.
float narrowToFloat(double value);

}  // namespace zolta::model
