/*
 * Turns the counted matches into chart points: where the asked constant is spelled exactly as
 * Edit25 shows it, the stored forecast is used, and otherwise the forecast is worked out at that
 * constant.
 */
#include "planning/fit/fit_points.h"

#include "model/number_text.h"

namespace zolta::planning {

std::vector<FitPoint> fitPoints(const FitInputs& inputs, std::int32_t constant) {
    // Typing the text Edit25 already shows changes nothing.
    const bool present = model::formatInteger(constant) == inputs.presentText;
    std::vector<FitPoint> points;
    for (const FitMatch& match : inputs.matches)
        if (match.counted)
            points.push_back({match.number, present ? match.forecast : forecastAt(match, constant),
                              match.real, match.real >= match.ceiling});
    return points;
}

}  // namespace zolta::planning
