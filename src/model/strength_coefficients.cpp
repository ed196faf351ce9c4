#include "model/strength_coefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/number_text.h"

namespace zolta::model {
namespace {

// Whole points of difference, at most 20. The difference of two floats is exact in double.
// A difference that is no number (from a NaN figure) counts as none.
int cappedPoints(float higher, float lower) {
    const double points = std::floor(static_cast<double>(higher) - static_cast<double>(lower));
    if (!(points > 0.0))
        return 0;
    if (points >= 20.0)
        return 20;
    return static_cast<int>(points);
}

}  // namespace

double strengthK13(float own, float opponent) {
    if (own > opponent) {
        // A stronger host lowers the interest, down to 0,6.
        const int e = cappedPoints(own, opponent);
        return (100 - 2 * e) * 0.01;
    }
    // An opponent as strong or stronger raises it, up to 1,25.
    const int e = cappedPoints(opponent, own);
    return (125 * e + 10000) * 0.0001;
}

double strengthK14(float opponent, float league) {
    if (opponent > league) {
        const int e = cappedPoints(opponent, league);
        return (100 + e) * 0.01;
    }
    const int e = cappedPoints(league, opponent);
    return (100 - e) * 0.01;
}

double starsK18(double ownStars, double opponentStars, double own, double opponent) {
    // A club with no figure counts as 1, so the ratios never divide by zero.
    if (ownStars == 0.0)
        ownStars = 1.0;
    if (own == 0.0)
        own = 1.0;
    if (!(opponentStars > ownStars))
        return 1.0;
    const double q = (opponentStars / ownStars) * (opponent / own);
    // The product cut to three decimals, weighted by 0.01: 2.4 gives 1,024.
    return std::floor(q * 1000) * 0.00001 + 1;
}

float narrowToFloat(double value) {
    if (std::isnan(value))
        return 0.0F;
    constexpr double highest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -highest, highest));
}

float strengthFigure(const ui::EditField& field) {
    return narrowToFloat(parseDecimal(field));
}

}  // namespace zolta::model
