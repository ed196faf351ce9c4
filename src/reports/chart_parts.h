#pragma once
// What the charts draw alike: the paper, the colours of the frame and the grid, a value axis
// with grid steps a reader takes in at a glance, the framed plot, round marks and a legend. The
// price-curve chart and the planning charts draw with them; a chart that places a part a pixel
// apart from the others passes that as a parameter, so every drawing stays as it was.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/number_text.h"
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

// A scaled value as a pixel coordinate: truncated toward zero as the canvas wants it; far-off
// values (a steep curve, a wild match coefficient) are clamped instead of overflowing, and the
// surface clips them.
inline int px(double value) {
    return model::truncateToInt32(value);
}

// The rough width of a text in pixels.
int textWidth(std::string_view text);

// A value of the axis as its label shows it, in groups of three digits: "2 000 000".
std::string axisLabel(double value);

// A step of 1, 2 or 5 times a power of ten that splits the range into about `parts` parts.
double niceStep(double range, double parts = 4.0);

// The whole surface in white, edged with `edge`, painting over any earlier drawing.
void drawBackground(ui::Canvas& canvas, int width, int height, ui::Rgb edge = kChartWhite);

// A plot's box on the surface, and the values from `minValue` (0 but for a chart that goes
// below it) up to `maxValue` that it shows.
struct PlotBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    double maxValue = 1.0;
    double minValue = 0.0;

    // Values outside the range stay on the plot's edge.
    int y(double value) const;
    // The value's place across on the same scale, for a plot of one figure against another.
    int across(double value) const;
    // White inside a grey frame.
    void drawBox(ui::Canvas& canvas) const;
    // The values of the axis's grid and labels: the multiples of `step` from the lowest at or
    // above `minValue` up to below `maxValue`.
    std::vector<double> axisValues(double step) const;
    // A line across the plot at the value and one up the plot at `x`, inside the frame.
    void lineAcross(ui::Canvas& canvas, double value) const;
    void lineUp(ui::Canvas& canvas, int x) const;
    // The value's label at `labelLeft`, level with its line across.
    void drawValueLabel(ui::Canvas& canvas, double value, int labelLeft) const;
    // A label under the plot, centred on `x`.
    void drawLabelUnder(ui::Canvas& canvas, int x, const std::string& label) const;
};

// The white box in its frame, a grid line up at each of `gridXs`, the grid across of the value
// axis and its labels at `labelLeft`.
void drawPlotFrame(ui::Canvas& canvas, const PlotBox& plot, const std::vector<int>& gridXs,
                   int labelLeft);

// A round mark of the colour, outlined in black, centred on the point.
void drawMark(ui::Canvas& canvas, int x, int y, ui::Rgb colour);

// The room after each word of a legend, and how far below the line's top a mark's centre lies.
struct LegendSpacing {
    int afterWord = 12;
    int markMiddle = 6;
};

// Entries of a sign and a word, left to right on one line.
class Legend {
public:
    Legend(ui::Canvas& canvas, int x, int y, LegendSpacing spacing = {})
        : m_canvas(canvas), m_x(x), m_y(y), m_spacing(spacing) {}

    void line(ui::Rgb colour, std::string_view text) { swatch(colour, 5, 7, text); }
    void band(ui::Rgb colour, std::string_view text) { swatch(colour, 1, 11, text); }
    void bar(ui::Rgb colour, std::string_view text) { swatch(colour, 2, 11, text); }
    void mark(ui::Rgb colour, std::string_view text);
    // A sign the chart draws itself from the entry's left and the line's top, `width` wide.
    void sign(int width, const std::function<void(ui::Canvas&, int x, int y)>& draw,
              std::string_view text);
    // A word without a sign.
    void word(std::string_view text);

private:
    // A box of the colour from `top` to `bottom` below the line's top.
    void swatch(ui::Rgb colour, int top, int bottom, std::string_view text);

    ui::Canvas& m_canvas;
    int m_x;
    int m_y;
    LegendSpacing m_spacing;
};

}  // namespace zolta::reports
