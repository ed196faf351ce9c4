/*
 * Builds the item texts of both lists from the index arithmetic in the header.
 */
#include "ui/ticket_lists.h"

namespace zolta::ui {

std::string priceText(int dollars) {
    return std::to_string(dollars) + "$";
}

std::vector<std::string> priceItems() {
    std::vector<std::string> items;
    items.reserve(kPriceCount);
    // Items go in by index, so an item's position is the index ticketPrice takes: 0 gives "60$",
    // 55 gives "5$".
    for (int i = 0; i < kPriceCount; ++i)
        items.push_back(priceText(ticketPrice(i)));
    return items;
}

std::string thousandSeatsText(int thousands) {
    return std::to_string(thousands) + ".000";
}

std::string stadiumText(int stadiumIndex) {
    return thousandSeatsText(stadiumThousands(stadiumIndex));
}

std::vector<std::string> stadiumItems() {
    std::vector<std::string> items;
    items.reserve(kStadiumCount);
    for (int i = 0; i < kStadiumCount; ++i)
        items.push_back(stadiumText(i));
    return items;
}

}  // namespace zolta::ui
