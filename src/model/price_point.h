#pragma once
// An anchor of the price curve: a ticket price in whole dollars and its K4 coefficient.

#include <cstdint>

namespace zolta::model {

struct PricePoint {
    std::int32_t price = 0;
    double coefficient = 0.0;
    friend bool operator==(const PricePoint&, const PricePoint&) = default;
};

// The curve shapes, numbered as the shape list's items and as stored in season files.
enum class CurveShapeIndex : int { Linear = 0, Parabola = 1, Hyperbola = 2 };

}  // namespace zolta::model
