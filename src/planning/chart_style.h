#pragma once
// What the planning charts share: their frame's colours, the size of a mark, the font's rough
// character width, whole pixels and round grid steps.

#include "ui/canvas.h"
#include "ui/controls.h"

namespace zolta::planning {

inline constexpr ui::Rgb kWhite{255, 255, 255};
inline constexpr ui::Rgb kBlack{0, 0, 0};
inline constexpr ui::Rgb kFrame{150, 150, 150};
inline constexpr ui::Rgb kGrid{228, 228, 228};

inline constexpr int kMarkRadius = 4;
// Rough width of a character of the window font, for placing the legend's entries one by one.
inline constexpr int kCharWidth = 6;
// Room above the highest value, so that the top of a curve or the highest point stays inside.
inline constexpr double kHeadroom = 1.1;

// A scaled value as the surface takes it, truncated toward zero.
int px(double value);

// A plot: a box on the surface and the value range it shows upward, from 0.
struct PlotBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    double maxValue = 1.0;

    // Values outside the range stay on the box's edge.
    int y(double value) const;
    // The value's place across on the same scale, for a plot of one figure against another.
    int across(double value) const;
    // White inside a grey frame.
    void drawBox(ui::Canvas& canvas) const;
};

// A step of 1, 2 or 5 times a power of ten that splits the range into about `parts` parts.
double niceStep(double range, double parts = 4.0);

}  // namespace zolta::planning
