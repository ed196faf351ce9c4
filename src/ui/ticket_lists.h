#pragma once
// The two lists the forecast rests on: the ticket prices ComboBox4 offers and the stadium sizes
// ComboBox8 (and the what-if's Size) offer. The controls build their items here, and every
// reader turns an index into dollars or seats here, so a list is changed in one place.

#include <string>
#include <vector>

namespace zolta::ui {

// The price list: "60$" at index 0 down to "5$" at 55.
inline constexpr int kPriceCount = 56;
// The item's price in dollars; no selection (-1) gives 61 as the arithmetic says.
constexpr int ticketPrice(int priceIndex) {
    return 60 - priceIndex;
}
// The index of a price of the list: the inverse of ticketPrice.
constexpr int priceIndex(int dollars) {
    return ticketPrice(0) - dollars;
}
// A price as the list writes it: "45$".
std::string priceText(int dollars);
// The items of the price list.
std::vector<std::string> priceItems();

// The stadium list: "100.000" at index 0 down to "10.000" at 90.
inline constexpr int kStadiumCount = 91;
// The item's size in thousands of seats; no selection (-1) gives 101.
constexpr int stadiumThousands(int stadiumIndex) {
    return 100 - stadiumIndex;
}
// A size in thousands of seats as the list writes it: "50.000".
std::string thousandSeatsText(int thousands);
// The item at the index as the list writes it.
std::string stadiumText(int stadiumIndex);
// The items of the stadium list.
std::vector<std::string> stadiumItems();

}  // namespace zolta::ui
