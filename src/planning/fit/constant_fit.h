#pragma once
// The plain fit of the correction constant: the whole number that, typed into Edit25, brings the
// season report's average match coefficient closest to 1, as the user would find it by trying
// constant after constant and pressing "HTML".

#include <cstdint>

#include "planning/fit/fit_inputs.h"

namespace zolta::planning {

struct PlainFit {
    std::int32_t presentConstant = 0;
    double presentAverage = 0.0;  // the report's average now
    std::int32_t constant = 0;    // the fitted constant
    double average = 0.0;         // the report's average with it
    int count = 0;                // the matches in both averages
    friend bool operator==(const PlainFit&, const PlainFit&) = default;
};

// Among the constants from 0 up, the one whose report average is closest to 1 as the report
// writes it (to five decimals); among equally close ones the one nearest the present constant,
// the smaller of two equally near. With no counted match every constant is as good, so the
// present one stays.
PlainFit fitPlainConstant(const FitInputs& inputs);

}  // namespace zolta::planning
