#include "reports/price_chart.h"

#include "model/number_text.h"
#include "reports/chart_parts.h"

namespace zolta::reports {

namespace {

constexpr ui::Rgb kTeal{0, 128, 128};
constexpr ui::Rgb kRed{255, 0, 0};
constexpr ui::Rgb kFuchsia{255, 0, 255};
constexpr ui::Rgb kBlue{0, 0, 255};
constexpr ui::Rgb kGreen{0, 128, 0};

constexpr int kFirstCurvePrice = 4;
constexpr int kLastPrice = 60;
constexpr double kPointRadius = 5.0;

// Pixel scales of one drawing, taken from the surface size each time.
struct Scales {
    double perTenth;   // pixels per 0.1 of K4
    double perDollar;  // pixels per dollar
    double zeroY;      // y of K4 = 0

    Scales(int width, int height)
        : perTenth((height - 30) / 35.0),
          perDollar((width - 30) / 60.0),
          zeroY(35.0 * perTenth + 10.0) {}

    double x(double price) const { return price * perDollar + 10.0; }
    double y(double k4) const { return zeroY - k4 * perTenth * 10.0; }
    double gridY(double tenths) const { return tenths * perTenth + 10.0; }
};

void line(ui::Canvas& canvas, double x1, double y1, double x2, double y2) {
    canvas.moveTo(px(x1), px(y1));
    canvas.lineTo(px(x2), px(y2));
}

void mark(ui::Canvas& canvas, double x, double y) {
    canvas.ellipse(px(x + kPointRadius), px(y + kPointRadius), px(x - kPointRadius),
                   px(y - kPointRadius));
}

}  // namespace

void drawPriceChart(ui::Canvas& canvas, int width, int height, const PriceChartData& data) {
    const Scales s(width, height);
    const double right = s.x(kLastPrice);
    const double bottom = s.zeroY;

    drawBackground(canvas, width, height, kChartBlack);

    for (int k = 0; k <= 35; k += 5) {
        line(canvas, 10.0, s.gridY(k), right, s.gridY(k));
    }
    for (int q = 0; q <= kLastPrice; q += 5) {
        line(canvas, s.x(q), 10.0, s.x(q), bottom);
    }

    // Each K4 label sits at the right edge, just above the grid line of its value.
    for (int v = 0; v <= 35; v += 5) {
        canvas.textOut(width - 18, px(v * s.perTenth), model::formatGeneral(3.5 - 0.1 * v));
    }
    // Each price label sits under the plot, left of the grid line of its price.
    for (int v = 0; v <= kLastPrice; v += 5) {
        canvas.textOut(px(v * s.perDollar), height - 14, model::formatInteger(v));
    }

    // Match coefficients 1.25, 1.1, 0.9 and 0.75.
    canvas.setPen(kTeal);
    for (const double tenths : {22.5, 24.0, 26.0, 27.5}) {
        line(canvas, s.x(5), s.gridY(tenths), s.x(55), s.gridY(tenths));
    }

    canvas.setPen(kRed);
    // The chart's curve has no floor at 0.375: the linear shape runs on below zero above 40$.
    if (model::curveValueForChart(data.curveShape, kFirstCurvePrice, data.coefficients)) {
        for (int p = kFirstCurvePrice; p <= kLastPrice; ++p) {
            const auto k4 = static_cast<double>(
                *model::curveValueForChart(data.curveShape, p, data.coefficients));
            if (p == kFirstCurvePrice) {
                canvas.moveTo(px(s.x(p)), px(s.y(k4)));
            } else {
                canvas.lineTo(px(s.x(p)), px(s.y(k4)));
            }
        }
    }

    canvas.setPen(kFuchsia);
    for (const model::PricePoint& anchor : data.anchors) {
        mark(canvas, s.x(anchor.price), s.y(anchor.coefficient));
    }

    for (const ChartPoint& point : data.points) {
        if (point.price == 0) {
            break;
        }
        canvas.setPen(point.fullHouse == 1 ? kBlue : kGreen);
        mark(canvas, s.x(point.price), s.y(point.coefficient));
    }
}

}  // namespace zolta::reports
