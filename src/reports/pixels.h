#pragma once
// A chart's scaled value as a pixel coordinate, for the price-curve chart and the planning charts.

#include "model/number_text.h"

namespace zolta::reports {

// Truncated toward zero as the canvas wants it; far-off values (a steep curve, a wild match
// coefficient) are clamped instead of overflowing, and the surface clips them.
inline int px(double value) {
    return model::truncateToInt32(value);
}

}  // namespace zolta::reports
