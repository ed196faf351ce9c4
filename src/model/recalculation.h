#pragma once
// The recalculation: the factors, K9, the price and the full house in; the forecast, the expected
// attendance and the forecast income out, or the figure that leaves the 32-bit range. Every place
// that works out a forecast (the forecast handlers, the held replay, the planning windows) calls
// these, so that they cannot drift apart by a spectator. And the safety bound, under which no
// forecast or income can leave that range.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/forecast.h"

namespace zolta::model {

// Which figure left the 32-bit range; both are refused with the same message.
enum class ForecastRefusal { None, Forecast, Income };

struct ForecastFigures {
    ForecastRefusal refusal = ForecastRefusal::None;
    // Edit22; 0 when the forecast itself is refused.
    std::int32_t forecast = 0;
    // The forecast capped at the full house; 0 when the forecast itself is refused.
    std::int32_t expected = 0;
    // Edit21; 0 when refused.
    std::int32_t income = 0;
    bool refused() const { return refusal != ForecastRefusal::None; }
    friend bool operator==(const ForecastFigures&, const ForecastFigures&) = default;
};

// The forecast alone, where nothing else of the recalculation is read; none beyond the 32-bit
// range.
inline std::optional<std::int32_t> recalculateAttendance(const FactorValues& factors, double k9) {
    return forecastAttendance(attendanceProduct(factors, k9));
}

// Inline: the planning windows run it for every price and every stadium size of a season.
inline ForecastFigures recalculateForecast(const FactorValues& factors, double k9, int price,
                                           int ceiling) {
    ForecastFigures figures;
    const double product = attendanceProduct(factors, k9);
    const std::optional<std::int32_t> forecast = forecastAttendance(product);
    if (!forecast) {
        figures.refusal = ForecastRefusal::Forecast;
        return figures;
    }
    figures.forecast = *forecast;
    figures.expected = std::min(*forecast, ceiling);
    const std::optional<std::int32_t> income = forecastIncome(product, *forecast, ceiling, price);
    if (!income) {
        figures.refusal = ForecastRefusal::Income;
        return figures;
    }
    figures.income = *income;
    return figures;
}

// Half the 32-bit range: the doubles' rounding on the way cannot take a figure below it across.
inline constexpr double kSafeBound = 1073741824.0;

// Whether every forecast and income stays in range where the factors' magnitudes multiply to at
// most `attendance` (or an attendance is at most that) and the price's magnitude is at most
// `price`. Written so that a bound that is no number fails too.
inline bool withinSafeBound(double attendance, double price) {
    return attendance * std::max(price, 1.0) < kSafeBound;
}

}  // namespace zolta::model
