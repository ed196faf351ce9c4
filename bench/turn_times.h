#pragma once
// The timing tools' reading of their turns: the first turn's time, and the median of the second
// half, as an engine that optimises a function only once it runs hot has warmed up by then.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zolta::bench {

struct TurnTimes {
    double first = 0;
    double median = 0;
};

// `times` holds 2 × `turns` turns in their order.
inline TurnTimes readTurns(std::vector<double> times, int turns) {
    const double first = times.front();
    std::sort(times.begin() + turns, times.end());
    return {first, times[static_cast<std::size_t>(turns + turns / 2)]};
}

}  // namespace zolta::bench
