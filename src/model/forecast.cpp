#include "model/forecast.h"

#include <cmath>
#include <limits>

#include "model/number_text.h"

namespace zolta::model {

double attendanceProduct(const FactorValues& factors, double k9) {
    double product = factors[0];
    for (std::size_t i = 1; i < factors.size(); ++i) {
        product *= factors[i];
        // K9 sits between K8 (the eighth field) and K10.
        if (i == 7)
            product *= k9;
    }
    return product;
}

std::int32_t forecastAttendance(double product) {
    return truncateToInt32(product);
}

std::int32_t forecastIncome(double product, std::int32_t forecast, int ceiling, int price) {
    // Compared with the product itself, so 11999.5 under a ceiling of 12000 is not a full house.
    // A product that is no number counts as 0, as it does for the forecast.
    if (std::isnan(product) || ceiling > product)
        return saturatingProduct(forecast, price);
    return saturatingProduct(ceiling, price);
}

std::int32_t realIncome(std::int32_t realAttendance, int price) {
    return saturatingProduct(realAttendance, price);
}

std::optional<double> matchCoefficient(std::int32_t realAttendance, std::int32_t forecast) {
    if (forecast <= 0)
        return std::nullopt;
    const double ratio = static_cast<double>(realAttendance) / static_cast<double>(forecast);
    return std::floor(ratio * 1000.0) * 0.001;
}

std::int32_t saturatingProduct(std::int32_t a, std::int32_t b) {
    // Two 32-bit factors always fit in 64 bits.
    const std::int64_t product = std::int64_t{a} * std::int64_t{b};
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (product < lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (product > highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(product);
}

}  // namespace zolta::model
