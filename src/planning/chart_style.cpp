/*
 * Maps values to whole pixels inside a plot's box and picks round grid steps.
 */
#include "planning/chart_style.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace zolta::planning {

int px(double value) {
    return model::truncateToInt32(value);
}

int PlotBox::y(double value) const {
    // Rows grow downward, so the scaled value is taken off bottom; maxValue must be above 0, as it
    // divides.
    return px(bottom - std::clamp(value, 0.0, maxValue) * (bottom - top) / maxValue);
}

int PlotBox::across(double value) const {
    return px(left + std::clamp(value, 0.0, maxValue) * (right - left) / maxValue);
}

void PlotBox::drawBox(ui::Canvas& canvas) const {
    canvas.setSolidBrush(kWhite);
    canvas.setPen(kFrame);
    canvas.rectangle(left, top, right + 1, bottom + 1);
}

double niceStep(double range, double parts) {
    const double rough = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    // Reached when rough exceeds 5 x power: range 32 in 4 parts gives 8, so 10.
    return 10.0 * power;
}

}  // namespace zolta::planning
