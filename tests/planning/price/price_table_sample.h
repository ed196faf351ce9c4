#pragma once
// A price table for the file exports' tests: two rows worth reading (60$ current and best income
// with a range, 59$ sell-out and advised without one); every other row is its price with K4 "1"
// and nothing sold.

#include <string>

#include "planning/price/price_plan.h"

namespace zolta::planning {

inline PriceTable samplePriceTable() {
    PriceTable table;
    for (int i = 0; i < kPriceCount; ++i) {
        PriceRow& row = table.rows[static_cast<std::size_t>(i)];
        row.priceIndex = i;
        row.price = 60 - i;
        row.k4Text = std::string(1, '1');
    }
    table.rows[0] = {.priceIndex = 0,
                     .price = 60,
                     .k4Text = "0,0473333333333334",
                     .forecast = 1979,
                     .expected = 1979,
                     .percentTenths = 40,
                     .income = 118740,
                     .range = AttendanceRange{1000, 3000, 60000, 180000},
                     .marks = {.current = true, .bestIncome = true}};
    table.rows[1] = {.priceIndex = 1,
                     .price = 59,
                     .k4Text = "2,4",
                     .forecast = 10551,
                     .expected = 10551,
                     .percentTenths = 1055,
                     .income = 622509,
                     .marks = {.sellOut = true, .advised = true}};
    return table;
}

}  // namespace zolta::planning
