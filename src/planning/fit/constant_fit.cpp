#include "planning/fit/constant_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace zolta::planning {
namespace {

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
// An average of exactly 1 in the report's own units, hundred-thousandths.
constexpr std::int64_t kOne = 100000;
// Rounds of the closing look at the neighbours; each one moves the constant.
constexpr int kPolishRounds = 32;

// Raising the constant raises every forecast, so the average falls as the constant grows, once
// the forecasts are above 0. The search leans on that and then checks the neighbours, which
// catches what a negative attendance or a forecast still at 0 does to it.
class ConstantSearch {
public:
    explicit ConstantSearch(const FitInputs& inputs) : m_inputs(inputs) {}

    std::int64_t average(std::int32_t constant) const {
        return std::llround(reportAverageAt(m_inputs, constant) * static_cast<double>(kOne));
    }

    // The neighbours a and a + 1 between which the average drops below 1.
    std::optional<std::pair<std::int32_t, std::int32_t>> crossing(std::int32_t start) const {
        std::int64_t low = start;
        std::int64_t high = start;
        std::int64_t step = 1;
        if (average(start) >= kOne) {
            for (;;) {
                if (low == kHighest)
                    return std::nullopt;
                high = std::min<std::int64_t>(low + step, kHighest);
                if (average(static_cast<std::int32_t>(high)) < kOne)
                    break;
                low = high;
                step *= 2;
            }
        } else {
            for (;;) {
                if (high == 0)
                    return std::nullopt;
                low = std::max<std::int64_t>(high - step, 0);
                if (average(static_cast<std::int32_t>(low)) >= kOne)
                    break;
                high = low;
                step *= 2;
            }
        }
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (average(static_cast<std::int32_t>(middle)) >= kOne ? low : high) = middle;
        }
        return std::pair{static_cast<std::int32_t>(low), static_cast<std::int32_t>(high)};
    }

    // The far end of the run of constants around `from` that give the same average, going
    // down (direction -1) or up (+1).
    std::int32_t plateauEnd(std::int32_t from, int direction) const {
        const std::int64_t value = average(from);
        const std::int64_t limit = direction < 0 ? 0 : kHighest;
        std::int64_t inside = from;
        std::int64_t outside = from;
        for (std::int64_t step = 1;; step *= 2) {
            if (inside == limit)
                return static_cast<std::int32_t>(limit);
            outside =
                direction < 0 ? std::max(inside - step, limit) : std::min(inside + step, limit);
            if (average(static_cast<std::int32_t>(outside)) != value)
                break;
            inside = outside;
        }
        while (std::llabs(outside - inside) > 1) {
            const std::int64_t middle = inside + (outside - inside) / 2;
            (average(static_cast<std::int32_t>(middle)) == value ? inside : outside) = middle;
        }
        return static_cast<std::int32_t>(inside);
    }

    std::int64_t distance(std::int32_t constant) const {
        return std::llabs(average(constant) - kOne);
    }

    // Closer to 1, or as close and nearer the present constant, or as near and smaller.
    bool better(std::int32_t candidate, std::int64_t candidateDistance, std::int32_t than,
                std::int64_t thanDistance) const {
        if (candidateDistance != thanDistance)
            return candidateDistance < thanDistance;
        const std::int64_t present = m_inputs.presentConstant;
        const std::int64_t away = std::llabs(candidate - present);
        const std::int64_t thanAway = std::llabs(than - present);
        return away != thanAway ? away < thanAway : candidate < than;
    }

    std::int32_t polish(std::int32_t best) const {
        std::int64_t bestDistance = distance(best);
        for (int round = 0; round < kPolishRounds; ++round) {
            std::int32_t next = best;
            std::int64_t nextDistance = bestDistance;
            for (const std::int64_t offset : {-2, -1, 1, 2}) {
                const std::int64_t candidate = best + offset;
                if (candidate < 0 || candidate > kHighest)
                    continue;
                const auto c = static_cast<std::int32_t>(candidate);
                const std::int64_t d = distance(c);
                if (better(c, d, next, nextDistance)) {
                    next = c;
                    nextDistance = d;
                }
            }
            if (next == best)
                break;
            best = next;
            bestDistance = nextDistance;
        }
        return best;
    }

private:
    const FitInputs& m_inputs;
};

// The constant at which the mean of real over forecast would be 1, were the forecasts not
// truncated: the mean of real over the other factors' product.
std::int32_t startingConstant(const FitInputs& inputs) {
    double sum = 0.0;
    int count = 0;
    for (const FitMatch& match : inputs.matches) {
        const double product = otherFactorsProduct(match);
        if (match.counted && product > 0.0) {
            sum += static_cast<double>(match.real) / product;
            ++count;
        }
    }
    const double mean = count > 0 ? sum / count : 0.0;
    if (!(mean > 0.0))
        return 0;
    return mean >= static_cast<double>(kHighest) ? kHighest
                                                 : static_cast<std::int32_t>(std::llround(mean));
}

}  // namespace

PlainFit fitPlainConstant(const FitInputs& inputs) {
    PlainFit fit{inputs.presentConstant, inputs.presentAverage, inputs.presentConstant,
                 inputs.presentAverage, inputs.counted};
    if (inputs.counted == 0)
        return fit;

    const ConstantSearch search(inputs);
    const std::int32_t start = startingConstant(inputs);
    std::int32_t best = start;
    if (const auto crossing = search.crossing(start); !crossing) {
        // No constant brings the average up to 1 (a factor of 0 in every counted match keeps
        // it flat): the present constant, unless the start does better.
        const std::int32_t present = std::max(inputs.presentConstant, 0);
        if (search.better(present, search.distance(present), start, search.distance(start)))
            best = present;
    } else {
        const auto [above, below] = *crossing;
        const std::int64_t overshoot = search.average(above) - kOne;
        const std::int64_t shortfall = kOne - search.average(below);
        // The constants as good as the better side of the crossing, or of both when they tie.
        const std::int32_t low = overshoot <= shortfall ? search.plateauEnd(above, -1) : below;
        const std::int32_t high = shortfall <= overshoot ? search.plateauEnd(below, +1) : above;
        best = std::clamp(inputs.presentConstant, low, high);
    }
    fit.constant = search.polish(best);
    fit.average = reportAverageAt(inputs, fit.constant);
    return fit;
}

}  // namespace zolta::planning
