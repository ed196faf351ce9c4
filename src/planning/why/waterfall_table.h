#pragma once
// The factor waterfall as text: a line per factor as the window's table and the script runner
// show it, the forecasts' line under it, and the column headings in both caption languages.

#include <array>
#include <string>
#include <string_view>

#include "planning/why/factor_waterfall.h"

namespace zolta::planning {

inline constexpr std::size_t kWaterfallColumnCount = 5;
using WaterfallRowFields = std::array<std::string, kWaterfallColumnCount>;

// The name (K1 … K19, KX), both values in the general number format, the logarithm in the
// general number format ("0" for equal values, empty without one) and the spectators as a whole
// number (empty when the split is impossible).
WaterfallRowFields waterfallRowFields(const FactorWaterfall& waterfall, std::size_t factor);

// "Прогноз", both forecasts, the sum of the logarithms (empty when one is missing) and the
// difference.
WaterfallRowFields waterfallTotalFields(const FactorWaterfall& waterfall, bool latin);

// FORECAST_A;FORECAST_B;REAL_A;REAL_B.
std::string waterfallTotalLine(const FactorWaterfall& waterfall);

const std::array<std::string_view, kWaterfallColumnCount>& waterfallHeadings(bool latin);

}  // namespace zolta::planning
