#include "model/price_curve.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "model/forecast.h"
#include "model/number_text.h"
#include "ui/convert_error.h"
#include "ui/float_chars.h"

namespace zolta::model {
namespace {

using Extended = long double;

// The prices at which the list (4$ is the chart's first point, 61$ the list without a
// selection) and the chart evaluate the curve.
constexpr int kLowestEvaluatedPrice = 4;
constexpr int kHighestEvaluatedPrice = ticketPrice(-1);

constexpr double kLinearSlope = 0.0675;  // K4 per dollar below 40$
constexpr double kLinearFloor = 0.375;   // K4 at 40$ and above
constexpr int kLinearFloorIndex = 20;    // the index of "40$"

// Anchor prices come from typed text, so their differences and products are formed in 64 bits
// and checked instead of wrapping.
std::optional<std::int64_t> checkedProduct(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
    if (a != 0 && std::llabs(b) > kLimit / std::llabs(a))
        return std::nullopt;
    return a * b;
}

// A quotient formed in extended precision and kept as a 64-bit value.
double stored(Extended value) {
    return static_cast<double>(value);
}

bool isFinite(const CurveCoefficients& c) {
    return std::isfinite(c.A) && std::isfinite(c.B) && std::isfinite(c.C);
}

// A curve is only worth having when every value the list and the chart can ask for is a
// number: Edit4 must always receive a text the recalculation can read.
bool isFiniteOverPrices(int shape, const CurveCoefficients& c) {
    if (!isFinite(c))
        return false;
    for (int price = kLowestEvaluatedPrice; price <= kHighestEvaluatedPrice; ++price) {
        const auto listValue = priceCoefficient(shape, ui::priceIndex(price), c);
        const auto chartValue = curveValueForChart(shape, price, c);
        if (!listValue || !std::isfinite(static_cast<double>(*listValue)))
            return false;
        if (!chartValue || !std::isfinite(static_cast<double>(*chartValue)))
            return false;
    }
    return true;
}

}  // namespace

std::optional<CurveCoefficients> fitParabola(const CurveAnchors& anchors) {
    const std::int64_t p0 = anchors[0].price;
    const std::int64_t p1 = anchors[1].price;
    const std::int64_t p2 = anchors[2].price;
    const auto q0 = checkedProduct(p0 - p1, p0 - p2);
    const auto q1 = checkedProduct(p1 - p0, p1 - p2);
    const auto q2 = checkedProduct(p2 - p0, p2 - p1);
    if (!q0 || !q1 || !q2 || *q0 == 0 || *q1 == 0 || *q2 == 0)
        return std::nullopt;

    const double h = stored(Extended{anchors[0].coefficient} / static_cast<Extended>(*q0));
    const double l = stored(Extended{anchors[1].coefficient} / static_cast<Extended>(*q1));
    const double m = stored(Extended{anchors[2].coefficient} / static_cast<Extended>(*q2));

    // Sums of two 32-bit prices and products of two always fit in 64 bits.
    CurveCoefficients c;
    c.A = stored(Extended{h} + l + m);
    c.B = stored(static_cast<Extended>(-p1 - p2) * h + static_cast<Extended>(-p0 - p2) * l +
                 static_cast<Extended>(-p0 - p1) * m);
    c.C = stored(static_cast<Extended>(p1 * p2) * h + static_cast<Extended>(p0 * p2) * l +
                 static_cast<Extended>(p0 * p1) * m);
    if (!isFiniteOverPrices(static_cast<int>(CurveShapeIndex::Parabola), c))
        return std::nullopt;
    return c;
}

std::optional<CurveCoefficients> fitHyperbola(const CurveAnchors& anchors) {
    const std::int64_t p0 = anchors[0].price;
    const std::int64_t p1 = anchors[1].price;
    const std::int64_t p2 = anchors[2].price;
    if (p0 == 0 || p1 == 0 || p2 == 0)
        return std::nullopt;

    // Unlike the parabola's quotients, nothing here is kept at 64 bits before A and B.
    const Extended u1 = Extended{1} / p1 - Extended{1} / p0;
    const Extended u2 = Extended{1} / p2 - Extended{1} / p0;
    const std::int64_t w1 = p1 - p0;
    const std::int64_t w2 = p2 - p0;
    const Extended det = u1 * w2 - u2 * w1;
    if (det == 0)
        return std::nullopt;

    const Extended k0 = anchors[0].coefficient;
    const Extended rise1 = Extended{anchors[1].coefficient} - k0;
    const Extended rise2 = Extended{anchors[2].coefficient} - k0;
    CurveCoefficients c;
    c.A = stored((rise1 * w2 - rise2 * w1) / det);
    c.B = stored((u1 * rise2 - u2 * rise1) / det);
    if (!isFiniteOverPrices(static_cast<int>(CurveShapeIndex::Hyperbola), c))
        return std::nullopt;
    return c;
}

std::optional<CurveCoefficients> fitCurveCoefficients(int shape, const CurveAnchors& anchors,
                                                      const CurveCoefficients& current) {
    switch (shape) {
        case static_cast<int>(CurveShapeIndex::Parabola):
            return fitParabola(anchors);
        case static_cast<int>(CurveShapeIndex::Hyperbola):
            return fitHyperbola(anchors);
        default:
            return current;
    }
}

std::optional<long double> priceCoefficient(int shape, int priceIndex,
                                            const CurveCoefficients& coefficients) {
    const Extended p = ticketPrice(priceIndex);
    switch (shape) {
        case static_cast<int>(CurveShapeIndex::Linear):
            if (priceIndex < kLinearFloorIndex)
                return Extended{kLinearFloor};
            return static_cast<Extended>(priceIndex - kLinearFloorIndex) * kLinearSlope +
                   Extended{kLinearFloor};
        case static_cast<int>(CurveShapeIndex::Parabola):
            return (p * coefficients.A) * p + p * coefficients.B + coefficients.C;
        case static_cast<int>(CurveShapeIndex::Hyperbola):
            if (p == 0)
                return std::nullopt;
            return coefficients.A / p + p * coefficients.B;
        default:
            return std::nullopt;
    }
}

std::optional<long double> curveValueForChart(int shape, int price,
                                              const CurveCoefficients& coefficients) {
    const Extended p = price;
    switch (shape) {
        case static_cast<int>(CurveShapeIndex::Linear):
            return static_cast<Extended>(40 - price) * kLinearSlope + Extended{kLinearFloor};
        case static_cast<int>(CurveShapeIndex::Parabola):
            return (p * p) * coefficients.A + p * coefficients.B + coefficients.C;
        case static_cast<int>(CurveShapeIndex::Hyperbola):
            if (p == 0)
                return std::nullopt;
            return coefficients.A / p + p * coefficients.B;
        default:
            return std::nullopt;
    }
}

std::string priceCoefficientText(long double value) {
    // Round the extended value to the 15 digits the field shows; a double holding those 15
    // digits is written back with exactly them, so the general format can do the rest.
    const double narrow = static_cast<double>(value);
    if (!std::isfinite(narrow) || narrow == 0.0)
        return formatGeneral(narrow);
    char buffer[64];
    const auto written = ui::float_chars::toScientific(buffer, buffer + sizeof buffer, value, 14);
    if (written.ec != std::errc())
        return formatGeneral(narrow);
    double shown = 0.0;
    const auto read = ui::float_chars::fromChars(buffer, written.ptr, shown);
    if (read.ec != std::errc() || !std::isfinite(shown))
        return formatGeneral(narrow);
    return formatGeneral(shown);
}

const ui::ReadText& PriceCoefficientTexts::text(long double value, int priceIndex) {
    // Equal values have equal texts (both zeros write "0"); a NaN is never equal, so it is
    // written, and refused, every time.
    Entry& entry = m_entries[static_cast<std::size_t>(priceIndex) % m_entries.size()];
    if (!entry.known || !(entry.value == value)) {
        entry.written = ui::ReadText::read(priceCoefficientText(value), [](std::string_view text) {
            try {
                return std::optional<double>(parseDecimal(text));
            } catch (const ui::ConvertError&) {
                // Left to the recalculation, which reports it.
                return std::optional<double>();
            }
        });
        entry.value = value;
        entry.known = true;
    }
    return entry.written;
}

}  // namespace zolta::model
