#pragma once
// K13, K14 and K18 as pure functions of the strength figures.

namespace zolta::model {

double CalcK13(float own, float opponent);
double CalcK14(float opponent, float league);
double CalcK18(double ownStars, double opponentStars, double own, double opponent);

}  // namespace zolta::model
