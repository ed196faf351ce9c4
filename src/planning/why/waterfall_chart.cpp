/*
 * Turns a factor waterfall into columns and paints them on a canvas. The split is first reduced to
 * a flat list of bars, each with two levels, a colour and its finished texts; the drawing then
 * sizes the value axis from those levels and paints the grid, the legend, the bars and the lines
 * joining them. The hints composed in the first step come back to the caller as hot spots, one per
 * column. No state is kept from one call to the next.
 */
#include "planning/why/waterfall_chart.h"

#include <algorithm>

#include "model/number_text.h"
#include "reports/chart_parts.h"
#include "ui/messages.h"

namespace zolta::planning {
namespace {

using reports::kChartFrame;
using reports::kChartGrid;
using reports::kChartWhite;
using reports::niceStep;
using reports::PlotBox;
using reports::px;
using reports::textWidth;

constexpr ui::Rgb kForecast{70, 110, 200};
constexpr ui::Rgb kUp{0, 160, 70};
constexpr ui::Rgb kDown{210, 40, 40};
constexpr ui::Rgb kNoChange{150, 150, 150};
constexpr ui::Rgb kConnector{110, 110, 110};

constexpr int kTextHeight = 13;
// Room above the highest and below the lowest level, for the figures over the bars.
constexpr double kBarHeadroom = 1.12;

// Both languages are filled with the same arguments, so a hint needs the same holes in the same
// order in each.
struct Texts {
    std::string_view forecastA;
    std::string_view forecastB;
    std::string_view up;
    std::string_view down;
    std::string_view forecastHint;  // the letter, the match and the forecast fill the holes
    std::string_view valuesHint;
    std::string_view logHint;
    std::string_view spectatorsHint;
};

constexpr Texts kRussian{"Прогноз A",
                         "Прогноз B",
                         "множитель поднял прогноз",
                         "опустил",
                         "Прогноз матча {} ({}): {}",
                         "Матч A: {}, матч B: {}",
                         "ln(B/A): {}",
                         "Зрителей: {}"};
constexpr Texts kLatin{"Prognoz A",
                       "Prognoz B",
                       "mnozhitel' podnial prognoz",
                       "opustil",
                       "Prognoz matcha {} ({}): {}",
                       "Match A: {}, match B: {}",
                       "ln(B/A): {}",
                       "Zritelei: {}"};

// One column of the chart: a bar between two levels.
struct Column {
    // The level before and after the bar. A falling factor has to below from, so the drawing sorts
    // the two before it makes a rectangle.
    double from = 0.0;
    double to = 0.0;
    ui::Rgb colour;
    std::string label;  // under the column
    std::string value;  // over the bar
    std::string hint;
};

// Forecasts stand on 0, while a factor's bar starts at the level the last one reached. With
// forecast A of 1000 and shares of +300 and -100 the columns run 0 to 1000, 1000 to 1300, 1300 to
// 1200, then 0 to forecast B. That the last bar ends at forecast B rests on the shares adding up
// to the difference; it is not checked here.
std::vector<Column> columnsOf(const FactorWaterfall& waterfall, const WaterfallLabels& labels) {
    const Texts& t = labels.latin ? kLatin : kRussian;
    std::vector<Column> columns;
    const auto forecast = [&](std::int32_t value, std::string_view label, std::string_view letter,
                              std::string_view match) {
        const std::string whole = model::formatInteger(value);
        columns.push_back({0.0, static_cast<double>(value), kForecast, std::string(label), whole,
                           ui::fillIn(t.forecastHint, {letter, match, whole})});
    };
    forecast(waterfall.forecastA, t.forecastA, "A", labels.matchA);
    double level = waterfall.forecastA;
    // Both optionals of a listed factor are read without a test, so the order may name only
    // factors that have a share and a logarithm.
    for (const std::size_t i : waterfallBarOrder(waterfall)) {
        const WaterfallFactor& f = waterfall.factors[i];
        const std::int64_t spectators = *f.spectators;
        const std::string name(waterfallFactorName(i));
        std::string hint = name;
        if (!labels.factorHints[i].empty())
            hint += ": " + labels.factorHints[i];
        hint +=
            '\n' + ui::fillIn(t.valuesHint, {model::formatGeneral(f.a), model::formatGeneral(f.b)});
        hint += '\n' + ui::fillIn(t.logHint, {model::formatGeneral(*f.logShare)});
        // Ungrouped, so that the figure fits over its narrow bar.
        const std::string change = model::formatSignedInteger(spectators);
        hint += '\n' + ui::fillIn(t.spectatorsHint, {change});
        const double next = level + static_cast<double>(spectators);
        const ui::Rgb colour = spectators > 0 ? kUp : spectators < 0 ? kDown : kNoChange;
        columns.push_back({level, next, colour, name, change, std::move(hint)});
        level = next;
    }
    forecast(waterfall.forecastB, t.forecastB, "B", labels.matchB);
    return columns;
}

// The grid across at each step of the value axis, the line of 0 in the frame's colour when the
// bars go below it, each step's label at the left.
void drawAxis(ui::Canvas& canvas, const PlotBox& plot) {
    for (const double value : plot.axisValues(niceStep(plot.maxValue - plot.minValue))) {
        // A line at the minimum would fall on the bottom edge of the box; when no bar goes below
        // 0, that is the line of 0.
        if (value > plot.minValue) {
            canvas.setPen(value == 0.0 ? kChartFrame : kChartGrid);
            plot.lineAcross(canvas, value);
        }
        canvas.setSolidBrush(kChartWhite);
        plot.drawValueLabel(canvas, value, 4);
    }
}

}  // namespace

std::vector<ui::HotSpot> drawWaterfallChart(ui::Canvas& canvas, int width, int height,
                                            const FactorWaterfall& waterfall,
                                            const WaterfallLabels& labels) {
    const Texts& t = labels.latin ? kLatin : kRussian;
    reports::drawBackground(canvas, width, height);

    const std::vector<Column> columns = columnsOf(waterfall, labels);
    // Starting both at 0 keeps 0 on the axis, where the forecast columns stand.
    double low = 0.0;
    double high = 0.0;
    for (const Column& c : columns) {
        low = std::min({low, c.from, c.to});
        high = std::max({high, c.from, c.to});
    }
    // Happens only when every level is 0; the span of 1 then gives the axis a height to divide by.
    if (high <= low)
        high = low + 1.0;
    const double span = high - low;
    constexpr int kLegendHeight = 18;
    constexpr int kLabelHeight = 18;
    // Levels from 0 to 1000 give an axis from 0 to 1120. Levels from -200 to 1000 have a span of
    // 1200 and give -344 to 1144, which is 144 spare at both ends. The two std::max calls keep the
    // plot at least 2 pixels wide per column and 20 high on a tiny surface.
    const PlotBox plot{58,
                       std::max(58 + 2 * static_cast<int>(columns.size()), width - 10),
                       kLegendHeight,
                       std::max(kLegendHeight + 20, height - kLabelHeight),
                       low + span * kBarHeadroom,
                       low < 0.0 ? high - span * kBarHeadroom : 0.0};

    plot.drawBox(canvas);
    drawAxis(canvas, plot);
    reports::Legend legend(canvas, plot.left, 2);
    legend.bar(kUp, t.up);
    legend.bar(kDown, t.down);

    // The two forecasts are always among the columns, so the divisor is at least 2.
    const double columnWidth =
        static_cast<double>(plot.right - plot.left) / static_cast<double>(columns.size());
    const int barWidth = std::max(1, px(columnWidth * 0.7));
    std::vector<ui::HotSpot> spots;
    spots.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        // Both edges are rounded from the exact width, so one column's right edge is the next
        // one's left: the hot spots leave no gap and rounding errors do not add up.
        const int columnLeft = px(plot.left + columnWidth * static_cast<double>(i));
        const int columnRight = px(plot.left + columnWidth * static_cast<double>(i + 1));
        // The bar takes the middle 70 percent of its column: 15 pixels free, 70 of bar and 15 free
        // in a column of 100.
        const int x1 = px(plot.left + columnWidth * (static_cast<double>(i) + 0.15));
        const int top = std::min(plot.y(c.from), plot.y(c.to));
        const int bottom = std::max(plot.y(c.from), plot.y(c.to));
        canvas.setPen(c.colour);
        canvas.setSolidBrush(c.colour);
        // A share of 0 has equal levels; the extra pixel keeps its bar from having no height.
        canvas.rectangle(x1, top, x1 + barWidth, std::max(bottom, top + 1));
        // A thin line carries the level on to the next bar.
        if (i + 1 < columns.size()) {
            canvas.setPen(kConnector);
            canvas.moveTo(x1 + barWidth, plot.y(c.to));
            canvas.lineTo(px(plot.left + columnWidth * (static_cast<double>(i + 1) + 0.15)),
                          plot.y(c.to));
        }
        // The brush still holds the bar's colour; it goes back to white before the texts.
        canvas.setSolidBrush(kChartWhite);
        const int center = x1 + barWidth / 2;
        // "Прогноз A" shrinks to "A" in a narrow column.
        const std::string label = textWidth(c.label) <= columnRight - columnLeft
                                      ? c.label
                                      : c.label.substr(c.label.rfind(' ') + 1);
        // A label without a space stays whole at any width: rfind gives npos, and npos + 1 wraps
        // to 0.
        plot.drawLabelUnder(canvas, center, label);
        // A figure too wide for its column is left out; the hint still carries it.
        if (textWidth(c.value) <= columnRight - columnLeft)
            canvas.textOut(center - textWidth(c.value) / 2, top - kTextHeight - 1, c.value);
        // The spot spans the full height and the label below, so a thin bar is as easy to point at
        // as a tall one.
        spots.push_back({columnLeft, plot.top, columnRight, plot.bottom + kLabelHeight, c.hint});
    }
    return spots;
}

}  // namespace zolta::planning
