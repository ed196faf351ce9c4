#include "reports/chart_parts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "model/number_text.h"
#include "ui/shown_figures.h"
#include "ui/utf8.h"

namespace zolta::reports {

int textWidth(std::string_view text) {
    return static_cast<int>(ui::utf8Length(text)) * kCharWidth;
}

std::string axisLabel(double value) {
    return ui::groupedThousands(model::formatGeneral(value));
}

double niceStep(double range, double parts) {
    const double rough = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

int PlotBox::y(double value) const {
    const double shown = std::clamp(value, 0.0, maxValue);
    return px(bottom - shown * (bottom - top) / maxValue);
}

int PlotBox::across(double value) const {
    const double shown = std::clamp(value, 0.0, maxValue);
    return px(left + shown * (right - left) / maxValue);
}

void PlotBox::drawBox(ui::Canvas& canvas) const {
    canvas.setSolidBrush(kChartWhite);
    canvas.setPen(kChartFrame);
    canvas.rectangle(left, top, right + 1, bottom + 1);
}

void drawPlotFrame(ui::Canvas& canvas, const PlotBox& plot, const std::vector<int>& gridXs,
                   int labelLeft) {
    plot.drawBox(canvas);
    canvas.setPen(kChartGrid);
    for (const int x : gridXs) {
        canvas.moveTo(x, plot.top + 1);
        canvas.lineTo(x, plot.bottom);
    }
    const double step = niceStep(plot.maxValue);
    for (double value = step; value < plot.maxValue; value += step) {
        canvas.moveTo(plot.left + 1, plot.y(value));
        canvas.lineTo(plot.right, plot.y(value));
    }
    for (double value = 0.0; value < plot.maxValue; value += step)
        canvas.textOut(labelLeft, plot.y(value) - 6, axisLabel(value));
}

void drawMark(ui::Canvas& canvas, int x, int y, ui::Rgb colour) {
    canvas.setPen(kChartBlack);
    canvas.setSolidBrush(colour);
    canvas.ellipse(x - kMarkRadius, y - kMarkRadius, x + kMarkRadius + 1, y + kMarkRadius + 1);
}

void Legend::mark(ui::Rgb colour, std::string_view text) {
    drawMark(m_canvas, m_x + kMarkRadius, m_y + 6, colour);
    m_x += 2 * kMarkRadius + 5;
    word(text);
}

void Legend::swatch(ui::Rgb colour, int top, int bottom, std::string_view text) {
    m_canvas.setPen(colour);
    m_canvas.setSolidBrush(colour);
    m_canvas.rectangle(m_x, m_y + top, m_x + 14, m_y + bottom);
    m_x += 18;
    word(text);
}

void Legend::word(std::string_view text) {
    m_canvas.setSolidBrush(kChartWhite);
    m_canvas.textOut(m_x, m_y, std::string(text));
    m_x += textWidth(text) + 12;
}

}  // namespace zolta::reports
