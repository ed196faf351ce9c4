/*
 * Picks chart grid steps by rounding a quarter of the range up.
 */
#include "planning/chart_scale.h"

#include <cmath>
#include <initializer_list>

namespace zolta::planning {

double niceStep(double range) {
    const double rough = range / 4.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Range 70: rough 17.5, power 10, so 20.
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

}  // namespace zolta::planning
