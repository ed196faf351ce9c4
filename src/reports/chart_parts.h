#pragma once
// What the charts draw alike: the colours of the paper and the frame, a value axis from
// 0 with grid steps a reader takes in at a glance, the framed plot, round marks and a legend.

#include <string>
#include <string_view>
#include <vector>

#include "reports/pixels.h"
#include "ui/canvas.h"

namespace zolta::reports {

inline constexpr ui::Rgb kChartWhite{255, 255, 255};
inline constexpr ui::Rgb kChartBlack{0, 0, 0};
inline constexpr ui::Rgb kChartFrame{150, 150, 150};
inline constexpr ui::Rgb kChartGrid{228, 228, 228};
inline constexpr int kMarkRadius = 4;
// Rough width of a character of the window font, for placing texts one after another.
inline constexpr int kCharWidth = 6;
// Room above the highest value, so that the top of a curve or the highest point stays inside.
inline constexpr double kHeadroom = 1.1;

// The rough width of a text in pixels.
int textWidth(std::string_view text);

// A value of the axis as its label shows it, in groups of three digits: "2 000 000".
std::string axisLabel(double value);

// A step of 1, 2 or 5 times a power of ten that splits the range into about `parts` parts.
double niceStep(double range, double parts = 4.0);

// A plot's box on the surface, and the values from 0 up that it shows.
struct PlotBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    double maxValue = 1.0;

    // Values outside the range stay on the plot's edge.
    int y(double value) const;
    // The value's place across on the same scale, for a plot of one figure against another.
    int across(double value) const;
    // White inside a grey frame.
    void drawBox(ui::Canvas& canvas) const;
};

// The white box in its frame, a vertical grid line at each of `gridXs`, the horizontal grid of
// the value axis and its labels at `labelLeft`.
void drawPlotFrame(ui::Canvas& canvas, const PlotBox& plot, const std::vector<int>& gridXs,
                   int labelLeft);

// A round mark of the colour, outlined in black, centred on the point.
void drawMark(ui::Canvas& canvas, int x, int y, ui::Rgb colour);

// Entries of a swatch and a word, left to right on one line.
class Legend {
public:
    Legend(ui::Canvas& canvas, int x, int y) : m_canvas(canvas), m_x(x), m_y(y) {}

    void line(ui::Rgb colour, std::string_view text) { swatch(colour, 5, 7, text); }
    void band(ui::Rgb colour, std::string_view text) { swatch(colour, 1, 11, text); }
    void mark(ui::Rgb colour, std::string_view text);

private:
    // A box of the colour from `top` to `bottom` below the line's top.
    void swatch(ui::Rgb colour, int top, int bottom, std::string_view text);
    void word(std::string_view text);

    ui::Canvas& m_canvas;
    int m_x;
    int m_y;
};

}  // namespace zolta::reports
