#pragma once
// The forecast arithmetic as pure functions: the product of the twenty factors, its truncation
// into the forecast attendance, the incomes and the match coefficient.

#include <array>
#include <cstdint>
#include <optional>

namespace zolta::model {

// The nineteen factor fields in the order they are multiplied: K1 to K8, K10 to K17, K18, K19
// and the extra factor. K9 is not among them; it comes from the correction constant.
inline constexpr std::size_t kFactorFieldCount = 19;
using FactorValues = std::array<double, kFactorFieldCount>;

// The price list's item as dollars: "60$" at index 0 down to "5$" at 55; no selection (-1)
// gives 61 as the arithmetic says.
constexpr int ticketPrice(int priceIndex) {
    return 60 - priceIndex;
}
// The stadium list's item in thousands of seats: 100 at index 0 down to 10 at 90.
constexpr int stadiumThousands(int stadiumIndex) {
    return 100 - stadiumIndex;
}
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
double attendanceProduct(const FactorValues& factors, double k9);

// The product truncated toward zero. The forecast is a 32-bit integer that other handlers and
// the reports read back from its field, so a product beyond that range has no forecast. A
// product that is no number (a zero factor after the others overflowed) is 0, as the exact
// product of finite factors with a zero in them is.
std::optional<std::int32_t> forecastAttendance(double product);

// The forecast income: the forecast times the price while the product stays below the ceiling,
// otherwise the ceiling times the price. None beyond the 32-bit range.
std::optional<std::int32_t> forecastIncome(double product, std::int32_t forecast, int ceiling,
                                           int price);

// Real attendance times the price, with no cap; none beyond the 32-bit range.
std::optional<std::int32_t> realIncome(std::int32_t realAttendance, int price);

// Real over forecast attendance, truncated (not rounded) to three decimals. No value for a
// forecast of 0 or less: there is nothing to divide by.
std::optional<double> matchCoefficient(std::int32_t realAttendance, std::int32_t forecast);

// A whole-number product, or none when it leaves the 32-bit range.
std::optional<std::int32_t> int32Product(std::int32_t a, std::int32_t b);

}  // namespace zolta::model
