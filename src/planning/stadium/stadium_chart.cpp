/*
 * Draws the season's income against stadium size and returns the hover areas with their hints.
 * drawStadiumChart fixes the plot's box and income scale first, and the drawing helpers take their
 * coordinates from that one Plot, so lines, marks and hover areas agree. The painting order
 * matters, because later strokes cover earlier ones. Stadium indices run from the largest size
 * down, while the horizontal axis runs from the smallest up.
 */
#include "planning/stadium/stadium_chart.h"

#include <algorithm>
#include <string_view>

#include "model/forecast.h"
#include "model/number_text.h"
#include "reports/chart_parts.h"
#include "ui/ticket_lists.h"

namespace zolta::planning {
namespace {

using reports::drawMark;
using reports::kHeadroom;
using reports::Legend;
using reports::PlotBox;
using reports::px;

// A line and its legend entry share one of these constants, so a colour changed here changes in
// both.
constexpr ui::Rgb kIncome{0, 130, 60};
constexpr ui::Rgb kPlayed{90, 90, 90};
constexpr ui::Rgb kChosen{200, 0, 200};
constexpr ui::Rgb kPresent{0, 70, 200};

// Index 0 is the largest stadium and the last index the smallest; the axis ends depend on that
// order.
constexpr int kSmallest = model::stadiumThousands(kStadiumCount - 1);
constexpr int kLargest = model::stadiumThousands(0);
constexpr int kLabelStep = 10;  // thousands of seats between the size labels

// The views point into string literals, which live as long as the program.
struct Texts {
    std::string_view income;
    std::string_view played;
    std::string_view chosen;
    std::string_view present;
    std::string_view seats;
    std::string_view stadium;  // the hint's lines
    std::string_view seasonIncome;
    std::string_view fullHouses;
    std::string_view refused;
    std::string_view of;  // full houses "of" the matches
};

// Both tables are filled by position, so a field added to or moved in Texts must be added or moved
// in each of them.
constexpr Texts kRussian{"Доход сезона, если все матчи на этом стадионе",
                         "как сыграно",
                         "выбранный",
                         "текущий",
                         "мест",
                         "Стадион",
                         "Доход сезона",
                         "Аншлагов",
                         "прогноз вне диапазона",
                         "из"};
constexpr Texts kLatin{"Dohod sezona, esli vse matchi na etom stadione",
                       "kak sygrano",
                       "vybrannyi",
                       "tekuschii",
                       "mest",
                       "Stadion",
                       "Dohod sezona",
                       "Anshlagov",
                       "prognoz vne diapazona",
                       "iz"};

const Texts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// The plot's box on the surface; sizes run from the smallest stadium at the left.
struct Plot : PlotBox {
    // Linear between the two ends: with left 70 and right 700, a size midway between smallest and
    // largest lands at 70 + 630 / 2 = 385. It takes a double so that the hover areas can ask for
    // half sizes, which at the ends fall just outside the box.
    int x(double thousands) const {
        return px(left + (thousands - kSmallest) * (right - left) / (kLargest - kSmallest));
    }
    int xOf(int stadiumIndex) const { return x(model::stadiumThousands(stadiumIndex)); }
};

// Guards the index into the curve; an index such as -1 fails here and drawSize then draws nothing.
bool isListed(int stadiumIndex) {
    return stadiumIndex >= 0 && stadiumIndex < kStadiumCount;
}

void drawFrame(ui::Canvas& canvas, const Plot& plot, int labelLeft) {
    std::vector<int> gridXs;
    // Grid lines leave out both ends of the axis, whereas the labels below start at the smallest
    // size itself and include the largest if a step lands on it.
    for (int seats = kSmallest + kLabelStep; seats < kLargest; seats += kLabelStep)
        gridXs.push_back(plot.x(seats));
    reports::drawPlotFrame(canvas, plot, gridXs, labelLeft);
    for (int seats = kSmallest; seats <= kLargest; seats += kLabelStep)
        plot.drawLabelUnder(canvas, plot.x(seats), ui::thousandSeatsText(seats));
}

// Two pixels thick; a size whose figures would be refused breaks the line.
void drawCurve(ui::Canvas& canvas, const Plot& plot, const std::vector<StadiumPoint>& curve) {
    // The second pass repeats the line one pixel away. Its drawing flag starts false again, so
    // that it opens with moveTo and is not joined to the end of the first pass.
    canvas.setPen(kIncome);
    for (const int lift : {0, 1}) {
        bool drawing = false;
        // The list runs from the largest stadium down; the line from the smallest up.
        for (auto point = curve.rbegin(); point != curve.rend(); ++point) {
            // After a refused size the next good one starts with moveTo, which leaves a gap. A
            // good size with refused ones on both sides therefore gets no line at all.
            if (!point->income) {
                drawing = false;
                continue;
            }
            const int x = plot.xOf(point->stadiumIndex);
            const int y = plot.y(static_cast<double>(*point->income)) - lift;
            if (drawing)
                canvas.lineTo(x, y);
            else
                canvas.moveTo(x, y);
            drawing = true;
        }
    }
}

// The upright line shows even for a size whose income was refused; the mark needs an income to
// have a height. The curve is indexed by stadium, so it must hold a point for every listed stadium
// in list order.
void drawSize(ui::Canvas& canvas, const Plot& plot, const StadiumWhatIf& whatIf, int stadiumIndex,
              ui::Rgb colour) {
    if (!isListed(stadiumIndex))
        return;
    const int x = plot.xOf(stadiumIndex);
    canvas.setPen(colour);
    plot.lineUp(canvas, x);
    const StadiumPoint& point = whatIf.curve[static_cast<std::size_t>(stadiumIndex)];
    if (!point.income)
        return;
    drawMark(canvas, x, plot.y(static_cast<double>(*point.income)), colour);
}

// The income as played counts too, so that its line fits the scale even when it lies above the
// whole curve. With no income above zero the top is 1, which keeps the scale from having no
// height.
double highestIncome(const StadiumWhatIf& whatIf) {
    double highest = static_cast<double>(whatIf.totals.incomeOwn);
    for (const StadiumPoint& point : whatIf.curve)
        if (point.income)
            highest = std::max(highest, static_cast<double>(*point.income));
    return highest > 0.0 ? highest * kHeadroom : 1.0;
}

}  // namespace

// A refused size ends after the second line, without full houses. Otherwise the third line reads,
// for 3 full houses in 12 matches in Latin letters, "Anshlagov: 3 iz 12".
std::string stadiumPointHint(const StadiumPoint& point, int matches, bool latin) {
    const Texts& t = textsIn(latin);
    std::string hint = std::string(t.stadium) + ": " + stadiumText(point.stadiumIndex) + " " +
                       std::string(t.seats) + "\n" + std::string(t.seasonIncome) + ": ";
    if (!point.income)
        return hint + std::string(t.refused);
    return hint + model::formatInteger(*point.income) + "\n" + std::string(t.fullHouses) + ": " +
           model::formatInteger(point.fullHouses) + " " + std::string(t.of) + " " +
           model::formatInteger(matches);
}

std::vector<ui::HotSpot> drawStadiumChart(ui::Canvas& canvas, int width, int height,
                                          const StadiumWhatIf& whatIf, bool latin) {
    const Texts& t = textsIn(latin);
    constexpr int kLabelLeft = 4;
    constexpr int kLegendHeight = 18;
    constexpr int kSizeLabels = 20;
    const int left = 70;
    // However narrow the window, the plot keeps at least one pixel per thousand seats, and the
    // next line keeps it 38 pixels high: at height 50 the bottom is 58, not 30, with the top at
    // 20.
    const int right = std::max(left + kLargest - kSmallest, width - 24);
    const int bottom = std::max(kLegendHeight + 40, height - kSizeLabels);

    reports::drawBackground(canvas, width, height);

    const Plot plot{{left, right, kLegendHeight + 2, bottom, highestIncome(whatIf)}};
    drawFrame(canvas, plot, kLabelLeft);

    // The season as it was played, each match at its own stadium.
    const double played = static_cast<double>(whatIf.totals.incomeOwn);
    // Drawn before the curve, so that the curve stays visible where the two meet.
    canvas.setPen(kPlayed);
    plot.lineAcross(canvas, played);

    drawCurve(canvas, plot, whatIf.curve);
    // The chosen size comes second, so its colour lies on top when it is also the present one.
    drawSize(canvas, plot, whatIf, whatIf.presentStadium, kPresent);
    drawSize(canvas, plot, whatIf, whatIf.stadiumIndex, kChosen);

    Legend legend(canvas, left, 1);
    legend.line(kIncome, t.income);
    legend.line(kPlayed, t.played);
    legend.line(kChosen, t.chosen);
    legend.line(kPresent, t.present);

    // Each size's column reaches halfway to its neighbours, so the columns tile the plot.
    const int matches = static_cast<int>(whatIf.rows.size());
    std::vector<ui::HotSpot> spots;
    spots.reserve(whatIf.curve.size());
    for (const StadiumPoint& point : whatIf.curve) {
        const int seats = model::stadiumThousands(point.stadiumIndex);
        // Neighbouring sizes a thousand seats apart share an edge: one area ends at seats + 0.5,
        // where the next begins. A refused size gets its area as well, and its hint tells of the
        // refusal.
        spots.push_back({plot.x(seats - 0.5), plot.top, plot.x(seats + 0.5), plot.bottom + 1,
                         stadiumPointHint(point, matches, latin)});
    }
    return spots;
}

}  // namespace zolta::planning
