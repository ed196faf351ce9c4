#pragma once
// The price curve as pure functions: the fit through three anchors and K4 at a price.

#include <array>
#include <optional>

#include "model/price_point.h"

namespace zolta::model {

struct CurveCoefficients {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
};

}  // namespace zolta::model
