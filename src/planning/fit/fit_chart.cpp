#include "planning/fit/fit_chart.h"

#include <algorithm>
#include <string_view>

#include "model/number_text.h"
#include "planning/coefficient_spread.h"
#include "reports/chart_parts.h"
#include "ui/messages.h"
#include "ui/shown_figures.h"
#include "ui/utf8.h"

namespace zolta::planning {
namespace {

using reports::axisLabel;
using reports::drawMark;
using reports::kChartBlack;
using reports::kChartGrid;
using reports::kChartWhite;
using reports::kHeadroom;
using reports::kMarkRadius;
using reports::Legend;
using reports::niceStep;
using reports::PlotBox;
using reports::textWidth;

constexpr ui::Rgb kEqual{220, 0, 0};
constexpr ui::Rgb kMatch{0, 70, 200};
constexpr ui::Rgb kSoldOut{255, 150, 0};

// Fewer points than this say too little about their bulk: every point sets the scale.
constexpr std::size_t kMinPointsForBulk = 4;

// The larger of a point's two figures, which the one scale must hold.
double reach(const FitPoint& point) {
    return std::max({0.0, static_cast<double>(point.forecast), static_cast<double>(point.real)});
}

// The highest figure the bulk of the points reaches. A point beyond the upper quartile by three
// times the distance between the quartiles, and beyond twice that quartile, lies far out; it
// is drawn at the edge, so that one sold-out match forecast far above the rest does not squeeze
// the others into a corner.
double bulkReach(const std::vector<FitPoint>& points) {
    std::vector<double> reaches;
    reaches.reserve(points.size());
    for (const FitPoint& point : points)
        reaches.push_back(reach(point));
    const double highest =
        reaches.empty() ? 0.0 : *std::max_element(reaches.begin(), reaches.end());
    if (reaches.size() < kMinPointsForBulk)
        return highest;
    const double lower = percentile(reaches, 25).value_or(0.0);
    const double upper = percentile(reaches, 75).value_or(0.0);
    const double fence = std::max(upper + 3.0 * (upper - lower), 2.0 * upper);
    double bulk = 0.0;
    for (const double r : reaches)
        if (r <= fence)
            bulk = std::max(bulk, r);
    return bulk;
}

// Half the side of the box around a point that shows its hint and takes its click.
constexpr int kSpotRadius = 6;
// About this many grid steps along each axis, both of which carry attendance figures.
constexpr double kGridParts = 6.0;

struct Texts {
    std::string_view title;  // the constant fills the hole
    std::string_view match;
    std::string_view soldOut;
    std::string_view equal;
    std::string_view forecastAxis;
    std::string_view realAxis;
    std::string_view hintMatch;
    std::string_view hintForecast;
    std::string_view hintReal;
    std::string_view hintSoldOut;
    std::string_view hintClick;
    std::string_view offScale;      // the note in the plot's corner
    std::string_view hintOffScale;  // the hint's line of a point at the edge
};

constexpr Texts kRussian{"Константа {}",
                         "матч",
                         "аншлаг (спрос не меньше)",
                         "реальная = прогноз",
                         "прогноз →",
                         "реальная ↑",
                         "Матч {}",
                         "прогноз: {}",
                         "реальная: {}",
                         "аншлаг: спрос был не меньше",
                         "щелчок — перейти к матчу",
                         "→ ↑ за краем шкалы",
                         "за краем шкалы: нарисован у края"};
constexpr Texts kLatin{"Konstanta {}",
                       "match",
                       "anshlag (spros ne men'she)",
                       "real'naia = prognoz",
                       "prognoz →",
                       "real'naia ↑",
                       "Match {}",
                       "prognoz: {}",
                       "real'naia: {}",
                       "anshlag: spros byl ne men'she",
                       "schelchok — pereiti k matchu",
                       "→ ↑ za kraem shkaly",
                       "za kraem shkaly: narisovan u kraia"};

const Texts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// The one scale both ways, from 0 up, so that equal figures lie on the diagonal.
struct Plot : PlotBox {
    int x(double value) const { return across(value); }
    bool beyond(double value) const { return value > maxValue; }
};

// Beside a point drawn at the edge, an arrow the way its figure lies: right for the forecast,
// up for the real attendance.
void drawOffScale(ui::Canvas& canvas, const Plot& plot, const FitPoint& point, int x, int y) {
    const bool right = plot.beyond(point.forecast);
    const bool up = plot.beyond(point.real);
    canvas.setSolidBrush(kChartWhite);
    if (right)
        canvas.textOut(x - kMarkRadius - 14, y - 7, "→");
    if (up)
        canvas.textOut(x - 4, y + kMarkRadius + 2, "↑");
}

// Both axes carry the same values, so each value's grid line up is drawn beside its line across
// and its label stands both left of the plot and under it.
void drawFrame(ui::Canvas& canvas, const Plot& plot) {
    plot.drawBox(canvas);
    const std::vector<double> values = plot.axisValues(niceStep(plot.maxValue, kGridParts));
    canvas.setPen(kChartGrid);
    for (const double value : values) {
        if (value <= plot.minValue)
            continue;
        plot.lineUp(canvas, plot.x(value));
        plot.lineAcross(canvas, value);
    }
    for (const double value : values) {
        plot.drawValueLabel(canvas, value, 4);
        plot.drawLabelUnder(canvas, plot.x(value), axisLabel(value));
    }
}

// Point up, filled a pixel row at a time and outlined: the surface has no polygons.
void drawTriangle(ui::Canvas& canvas, int x, int y) {
    constexpr int kHalf = kMarkRadius + 1;
    const int top = y - kHalf;
    const int bottom = y + kHalf;
    canvas.setPen(kSoldOut);
    for (int row = top + 1; row < bottom; ++row) {
        const int half = (row - top) * kHalf / (bottom - top);
        canvas.moveTo(x - half, row);
        canvas.lineTo(x + half + 1, row);
    }
    canvas.setPen(kChartBlack);
    canvas.moveTo(x, top);
    canvas.lineTo(x - kHalf, bottom);
    canvas.lineTo(x + kHalf, bottom);
    canvas.lineTo(x, top);
}

// Spaced wider than the other charts' legends for the triangle, with the marks a pixel lower.
constexpr reports::LegendSpacing kLegendSpacing{14, 7};

}  // namespace

std::string fitPointHint(const FitPoint& point, const std::string& label, bool offScale,
                         bool latin) {
    const Texts& t = textsIn(latin);
    const auto figure = [](std::int32_t value) {
        return ui::groupedThousands(model::formatInteger(value));
    };
    std::string hint = ui::fillIn(t.hintMatch, {label}) + '\n' +
                       ui::fillIn(t.hintForecast, {figure(point.forecast)}) + '\n' +
                       ui::fillIn(t.hintReal, {figure(point.real)});
    if (point.soldOut)
        hint += '\n' + std::string(t.hintSoldOut);
    if (offScale)
        hint += '\n' + std::string(t.hintOffScale);
    return hint + '\n' + std::string(t.hintClick);
}

std::vector<ui::HotSpot> drawFitChart(ui::Canvas& canvas, int width, int height,
                                      const std::vector<FitPoint>& points,
                                      const std::vector<std::string>& labels, std::int32_t constant,
                                      bool latin) {
    const Texts& t = textsIn(latin);
    constexpr int kLegendHeight = 18;
    constexpr int kAxisLabels = 20;
    const double highest = bulkReach(points);
    const Plot plot{58, std::max(78, width - 14), kLegendHeight + 4,
                    std::max(kLegendHeight + 24, height - kAxisLabels),
                    highest > 0.0 ? highest * kHeadroom : 1.0};

    reports::drawBackground(canvas, width, height);
    drawFrame(canvas, plot);

    canvas.setPen(kEqual);
    canvas.moveTo(plot.x(0.0), plot.y(0.0));
    canvas.lineTo(plot.x(plot.maxValue), plot.y(plot.maxValue));

    std::vector<ui::HotSpot> spots;
    spots.reserve(points.size());
    bool anyOffScale = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FitPoint& point = points[i];
        const int x = plot.x(point.forecast);
        const int y = plot.y(point.real);
        if (point.soldOut)
            drawTriangle(canvas, x, y);
        else
            drawMark(canvas, x, y, kMatch);
        const bool offScale = plot.beyond(reach(point));
        if (offScale)
            drawOffScale(canvas, plot, point, x, y);
        anyOffScale = anyOffScale || offScale;
        const std::string& label = i < labels.size() ? labels[i] : std::string();
        spots.push_back({x - kSpotRadius, y - kSpotRadius, x + kSpotRadius + 1, y + kSpotRadius + 1,
                         fitPointHint(point, label, offScale, latin)});
    }

    Legend legend(canvas, plot.left, 2, kLegendSpacing);
    legend.word(ui::fillIn(t.title, {model::formatInteger(constant)}));
    legend.mark(kMatch, t.match);
    legend.sign(
        2 * kMarkRadius + 6,
        [](ui::Canvas& c, int x, int y) {
            drawTriangle(c, x + kMarkRadius, y + kLegendSpacing.markMiddle);
        },
        t.soldOut);
    legend.sign(
        16,
        [](ui::Canvas& c, int x, int y) {
            c.setPen(kEqual);
            c.moveTo(x, y + 12);
            c.lineTo(x + 12, y + 2);
        },
        t.equal);
    canvas.setSolidBrush(kChartWhite);
    canvas.textOut(plot.right - 70, plot.bottom - 18, std::string(t.forecastAxis));
    canvas.textOut(plot.left + 6, plot.top + 4, std::string(t.realAxis));
    if (anyOffScale)
        canvas.textOut(plot.right - textWidth(t.offScale) - 6, plot.top + 4,
                       std::string(t.offScale));
    return spots;
}

}  // namespace zolta::planning
