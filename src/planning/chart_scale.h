#pragma once
// What the planning charts share in placing things on a Canvas: whole pixels, the step of the
// value grid, and the rough width of a text in the window font.

#include <string_view>

namespace zolta::planning {

// A scaled value as the Canvas takes it: truncated toward zero.
int chartPixel(double value);

// A step of 1, 2 or 5 times a power of ten that splits the range into about four parts.
double niceStep(double range);

// About 6 pixels a character, enough for placing labels one after another or in a column.
int roughTextWidth(std::string_view text);

}  // namespace zolta::planning
