#pragma once
// The forecast arithmetic as pure functions: the product of the twenty factors in the order of
// the factor table, its truncation into the forecast attendance, the incomes and the match
// coefficient. Defined here, since every recalculation of a restore runs them.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/factor_table.h"
#include "ui/ticket_lists.h"

namespace zolta::model {

// The arithmetic reads the price in dollars and the size in thousands of seats from the lists.
using ui::stadiumThousands;
using ui::ticketPrice;

// The seats: 1000 x the thousands of seats.
constexpr int stadiumCapacity(int stadiumIndex) {
    return 1000 * stadiumThousands(stadiumIndex);
}
// 1200 x the thousands of seats, 120% of the stadium; no selection (-1) gives 121200.
constexpr int attendanceCeiling(int stadiumIndex) {
    return 1200 * stadiumThousands(stadiumIndex);
}

// K1 x K2 x ... x K8 x K9 x K10 x ... x the extra factor, left to right in double. The order
// matters: the forecast is the product truncated, so a different order can lose one spectator.
inline double attendanceProduct(const FactorValues& factors, double k9) {
    // K9 sits between K8 and K10: as many fields come before it as factors do.
    constexpr std::size_t kBeforeK9 = position(Factor::K9);
    double product = factors[0];
    for (std::size_t i = 1; i < kBeforeK9; ++i)
        product *= factors[i];
    product *= k9;
    for (std::size_t i = kBeforeK9; i < factors.size(); ++i)
        product *= factors[i];
    return product;
}

// The product truncated toward zero. The forecast is a 32-bit integer that other handlers and
// the reports read back from its field, so a product beyond that range has no forecast. A
// product that is no number (a zero factor after the others overflowed) is 0, as the exact
// product of finite factors with a zero in them is.
inline std::optional<std::int32_t> forecastAttendance(double product) {
    if (std::isnan(product))
        return 0;
    const double truncated = std::trunc(product);
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}

// A whole-number product, or none when it leaves the 32-bit range.
inline std::optional<std::int32_t> int32Product(std::int32_t a, std::int32_t b) {
    // Two 32-bit factors always fit in 64 bits.
    const std::int64_t product = std::int64_t{a} * std::int64_t{b};
    if (product < std::numeric_limits<std::int32_t>::min() ||
        product > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(product);
}

// The forecast income: the forecast times the price while the product stays below the ceiling,
// otherwise the ceiling times the price. None beyond the 32-bit range.
inline std::optional<std::int32_t> forecastIncome(double product, std::int32_t forecast,
                                                  int ceiling, int price) {
    // Compared with the product itself, so 11999.5 under a ceiling of 12000 is not a full house.
    // A product that is no number counts as 0, as it does for the forecast.
    if (std::isnan(product) || ceiling > product)
        return int32Product(forecast, price);
    return int32Product(ceiling, price);
}

// Real attendance times the price, with no cap; none beyond the 32-bit range.
inline std::optional<std::int32_t> realIncome(std::int32_t realAttendance, int price) {
    return int32Product(realAttendance, price);
}

// Real over forecast attendance, truncated (not rounded) to three decimals. No value for a
// forecast of 0 or less: there is nothing to divide by.
inline std::optional<double> matchCoefficient(std::int32_t realAttendance, std::int32_t forecast) {
    if (forecast <= 0)
        return std::nullopt;
    const double ratio = static_cast<double>(realAttendance) / static_cast<double>(forecast);
    return std::floor(ratio * 1000.0) * 0.001;
}
// The same coefficient as whole thousandths, a whole number of at most 13 digits: the
// coefficient is their product by 0.001.
inline std::optional<std::int64_t> matchCoefficientThousandths(std::int32_t realAttendance,
                                                               std::int32_t forecast) {
    if (forecast <= 0)
        return std::nullopt;
    const double ratio = static_cast<double>(realAttendance) / static_cast<double>(forecast);
    return static_cast<std::int64_t>(std::floor(ratio * 1000.0));
}

}  // namespace zolta::model
