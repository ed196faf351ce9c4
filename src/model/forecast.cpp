#include "model/forecast.h"

#include <cmath>
#include <limits>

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

std::optional<std::int32_t> forecastAttendance(double product) {
    if (std::isnan(product))
        return 0;
    const double truncated = std::trunc(product);
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}

std::optional<std::int32_t> forecastIncome(double product, std::int32_t forecast, int ceiling,
                                           int price) {
    // Compared with the product itself, so 11999.5 under a ceiling of 12000 is not a full house.
    // A product that is no number counts as 0, as it does for the forecast.
    if (std::isnan(product) || ceiling > product)
        return int32Product(forecast, price);
    return int32Product(ceiling, price);
}

std::optional<std::int32_t> realIncome(std::int32_t realAttendance, int price) {
    return int32Product(realAttendance, price);
}

std::optional<double> matchCoefficient(std::int32_t realAttendance, std::int32_t forecast) {
    if (forecast <= 0)
        return std::nullopt;
    const double ratio = static_cast<double>(realAttendance) / static_cast<double>(forecast);
    return std::floor(ratio * 1000.0) * 0.001;
}

std::optional<std::int32_t> int32Product(std::int32_t a, std::int32_t b) {
    // Two 32-bit factors always fit in 64 bits.
    const std::int64_t product = std::int64_t{a} * std::int64_t{b};
    if (product < std::numeric_limits<std::int32_t>::min() ||
        product > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(product);
}

}  // namespace zolta::model
