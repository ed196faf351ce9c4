#pragma once
// The constant fit's chart: forecast against real attendance of the matches the report counts,
// at a chosen constant.

#include <cstdint>
#include <vector>

#include "planning/fit/fit_inputs.h"

namespace zolta::planning {

struct FitPoint {
    int match = 0;              // the match number, from 1
    std::int32_t forecast = 0;  // Edit22 after the constant was typed into Edit25
    std::int32_t real = 0;      // Edit27 as the report shows it
    bool soldOut = false;       // the real attendance reached the ceiling: demand was higher
    friend bool operator==(const FitPoint&, const FitPoint&) = default;
};

// One point per counted match, in match order; skipped and uncounted matches have none.
std::vector<FitPoint> fitPoints(const FitInputs& inputs, std::int32_t constant);

}  // namespace zolta::planning
