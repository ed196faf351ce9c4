#pragma once
// The price curve as pure functions: the fit through three anchors and K4 at a price.
//
// K4 is formed in extended precision from the 64-bit coefficients: only the last of the 15 shown
// digits depends on it, but users compare those texts with the ones they noted before.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/price_point.h"
#include "ui/controls.h"

namespace zolta::model {

struct CurveCoefficients {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    friend bool operator==(const CurveCoefficients&, const CurveCoefficients&) = default;
};

using CurveAnchors = std::array<PricePoint, 3>;

// Shape indexes outside 0..2 (a list without a selection, a damaged file) name no shape.
inline constexpr bool isCurveShape(int shape) {
    return shape >= 0 && shape <= 2;
}
// The shape's slot in the tables kept per shape (the constants, the remembered anchors); none
// for an index that names no shape.
inline constexpr std::optional<std::size_t> curveShapeSlot(int shape) {
    if (!isCurveShape(shape))
        return std::nullopt;
    return static_cast<std::size_t>(shape);
}
// The correction constant kept for the shape; none for an index that names no shape.
inline constexpr std::optional<std::int32_t> shapeConstant(
    const std::array<std::int32_t, 3>& constants, int shape) {
    if (const auto slot = curveShapeSlot(shape))
        return constants[*slot];
    return std::nullopt;
}
// The parabola and the hyperbola are fitted through the anchors; the linear shape is fixed.
inline constexpr bool shapeHasFit(int shape) {
    return shape == static_cast<int>(CurveShapeIndex::Parabola) ||
           shape == static_cast<int>(CurveShapeIndex::Hyperbola);
}

// A*p^2 + B*p + C through the three anchors (Lagrange form). No curve when two anchor prices
// coincide, or when the coefficients or the curve over the chart and list prices (4$ to 61$)
// would not be finite.
std::optional<CurveCoefficients> fitParabola(const CurveAnchors& anchors);

// A/p + B*p from the curve A/p + B*p + c through the three anchors (C stays 0: the constant term
// is dropped, so the curve passes near the anchors). No curve when an anchor price is 0 or two
// coincide, or when the result would not be finite over 4$ to 61$.
std::optional<CurveCoefficients> fitHyperbola(const CurveAnchors& anchors);

// The coefficients for the shape: fitted for the parabola and hyperbola, `current` unchanged for
// any other shape; no value when the anchors admit no curve of the shape.
std::optional<CurveCoefficients> fitCurveCoefficients(int shape, const CurveAnchors& anchors,
                                                      const CurveCoefficients& current);

// K4 for the price list's item index: linear with its floor of 0.375 above 40$, parabola
// (p*A)*p + p*B + C, hyperbola A/p + p*B. No value for an unknown shape or a price of 0.
std::optional<long double> priceCoefficient(int shape, int priceIndex,
                                            const CurveCoefficients& coefficients);

// The curve as the chart draws it, for p = 4..60: the linear shape goes on below 0.375 above
// 40$ and the parabola is formed as (p*p)*A + p*B + C. No value for an unknown shape or p = 0.
std::optional<long double> curveValueForChart(int shape, int price,
                                              const CurveCoefficients& coefficients);

// The text Edit4 shows for K4: the extended value's 15 significant digits in the general
// number format.
std::string priceCoefficientText(long double value);

// priceCoefficientText remembered for the last value of each price, with the number it reads as
// (none where it does not read): a restore writes the same few prices again and again, and the
// digits of an extended value are slow to get.
class PriceCoefficientTexts {
public:
    const ui::ReadText& text(long double value, int priceIndex);

private:
    struct Entry {
        bool known = false;
        long double value = 0;
        ui::ReadText written;
    };
    std::array<Entry, 64> m_entries{};
};

}  // namespace zolta::model
