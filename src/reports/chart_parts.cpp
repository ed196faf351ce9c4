/*
 * Drawing pieces for charts: number labels, axis steps, a plot box that maps values to pixels, and
 * a legend. `drawPlotFrame` puts the box together in layers, taking its step from `niceStep` and
 * its positions from `PlotBox`. The legend's methods share `m_x`, a pen position that each entry
 * moves right, so entries appear in the order of the calls.
 */
#include "reports/chart_parts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "ui/shown_figures.h"
#include "ui/utf8.h"

namespace zolta::reports {

// An estimate from a fixed width per character, with no font measured; centred labels and legend
// spacing both rest on it.
int textWidth(std::string_view text) {
    return static_cast<int>(ui::utf8Length(text)) * kCharWidth;
}

std::string axisLabel(double value) {
    return ui::groupedThousands(model::formatGeneral(value));
}

// Rounds the step up to 1, 2 or 5 times a power of ten, or to the next power. A range of 70 in 5
// parts gives 14, so 20; a range of 45 gives 9, so 10. Both arguments must be positive for the
// logarithm.
double niceStep(double range, double parts) {
    const double rough = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

void drawBackground(ui::Canvas& canvas, int width, int height, ui::Rgb edge) {
    canvas.setSolidBrush(kChartWhite);
    canvas.setPen(edge);
    canvas.rectangle(0, 0, width, height);
}

// Canvas y grows downwards, so the lowest value lands on `bottom`. With top 0, bottom 200 and
// values 0 to 100, 25 lands at 150. Values outside the range stick to the edge; `maxValue` must
// exceed `minValue`.
int PlotBox::y(double value) const {
    const double shown = std::clamp(value, minValue, maxValue);
    return px(bottom - (shown - minValue) * (bottom - top) / (maxValue - minValue));
}

int PlotBox::across(double value) const {
    const double shown = std::clamp(value, minValue, maxValue);
    return px(left + (shown - minValue) * (right - left) / (maxValue - minValue));
}

void PlotBox::drawBox(ui::Canvas& canvas) const {
    canvas.setSolidBrush(kChartWhite);
    canvas.setPen(kChartFrame);
    canvas.rectangle(left, top, right + 1, bottom + 1);
}

std::vector<double> PlotBox::axisValues(double step) const {
    std::vector<double> values;
    // Starts at the first multiple of the step not below the minimum and stops short of the
    // maximum: 15 to 100 by 20 gives 20, 40, 60, 80. The step must be positive.
    for (double value = std::ceil(minValue / step) * step; value < maxValue; value += step)
        values.push_back(value);
    return values;
}

void PlotBox::lineAcross(ui::Canvas& canvas, double value) const {
    canvas.moveTo(left + 1, y(value));
    canvas.lineTo(right, y(value));
}

void PlotBox::lineUp(ui::Canvas& canvas, int x) const {
    canvas.moveTo(x, top + 1);
    canvas.lineTo(x, bottom);
}

void PlotBox::drawValueLabel(ui::Canvas& canvas, double value, int labelLeft) const {
    canvas.textOut(labelLeft, y(value) - 6, axisLabel(value));
}

void PlotBox::drawLabelUnder(ui::Canvas& canvas, int x, const std::string& label) const {
    canvas.textOut(x - textWidth(label) / 2, bottom + 4, label);
}

void drawPlotFrame(ui::Canvas& canvas, const PlotBox& plot, const std::vector<int>& gridXs,
                   int labelLeft) {
    // The box comes first because its white fill would cover the grid.
    plot.drawBox(canvas);
    canvas.setPen(kChartGrid);
    for (const int x : gridXs)
        plot.lineUp(canvas, x);
    const std::vector<double> values = plot.axisValues(niceStep(plot.maxValue - plot.minValue));
    for (const double value : values)
        if (value > plot.minValue)
            plot.lineAcross(canvas, value);
    for (const double value : values)
        plot.drawValueLabel(canvas, value, labelLeft);
}

void drawMark(ui::Canvas& canvas, int x, int y, ui::Rgb colour) {
    canvas.setPen(kChartBlack);
    canvas.setSolidBrush(colour);
    canvas.ellipse(x - kMarkRadius, y - kMarkRadius, x + kMarkRadius + 1, y + kMarkRadius + 1);
}

void Legend::mark(ui::Rgb colour, std::string_view text) {
    drawMark(m_canvas, m_x + kMarkRadius, m_y + m_spacing.markMiddle, colour);
    m_x += 2 * kMarkRadius + 5;
    word(text);
}

void Legend::sign(int width, const std::function<void(ui::Canvas&, int x, int y)>& draw,
                  std::string_view text) {
    draw(m_canvas, m_x, m_y);
    m_x += width;
    word(text);
}

void Legend::swatch(ui::Rgb colour, int top, int bottom, std::string_view text) {
    m_canvas.setPen(colour);
    m_canvas.setSolidBrush(colour);
    m_canvas.rectangle(m_x, m_y + top, m_x + 14, m_y + bottom);
    // The swatch is 14 wide, so a gap of 4 is left before its text.
    m_x += 18;
    word(text);
}

void Legend::word(std::string_view text) {
    // The mark or swatch before the text leaves its own colour in the brush, so white is set
    // again.
    m_canvas.setSolidBrush(kChartWhite);
    m_canvas.textOut(m_x, m_y, std::string(text));
    m_x += textWidth(text) + m_spacing.afterWord;
}

}  // namespace zolta::reports
