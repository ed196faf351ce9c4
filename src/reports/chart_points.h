#pragma once
// The matches of the last season report as points for the chart window, which draws and then
// empties them.

#include <array>
#include <cstdint>

namespace zolta::reports {

struct ChartPoint {
    std::int32_t price = 0;  // 0 ends the list
    double coefficient = 0.0;
    std::int32_t fullHouse = 0;
};

using ChartPointList = std::array<ChartPoint, 100>;

}  // namespace zolta::reports
