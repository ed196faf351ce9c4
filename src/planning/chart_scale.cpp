#include "planning/chart_scale.h"

#include <cmath>

#include "model/number_text.h"
#include "ui/utf8.h"

namespace zolta::planning {

namespace {

constexpr int kCharWidth = 6;

}  // namespace

int chartPixel(double value) {
    return model::truncateToInt32(value);
}

double niceStep(double range) {
    const double rough = range / 4.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

int roughTextWidth(std::string_view text) {
    return static_cast<int>(ui::utf8Length(text)) * kCharWidth;
}

}  // namespace zolta::planning
