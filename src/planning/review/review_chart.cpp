/*
 * Draws three running sums of income over the matches of a season and returns the hover areas that
 * explain them. drawReviewChart first sums the rows, since the highest sum sets the vertical
 * scale, then draws the frame, the lines and the legend on the geometry Plot holds. The hot spots
 * come from the same Plot, so they stay aligned with the points drawn.
 */
#include "planning/review/review_chart.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/number_text.h"
#include "reports/chart_parts.h"

namespace zolta::planning {
namespace {

using reports::drawMark;
using reports::kChartWhite;
using reports::kHeadroom;
using reports::Legend;
using reports::PlotBox;
using reports::px;
using reports::textWidth;

constexpr ui::Rgb kActual{0, 70, 200};
constexpr ui::Rgb kHindsight{0, 130, 60};
constexpr ui::Rgb kPlanner{220, 120, 0};

struct Texts {
    std::string_view actual;
    std::string_view hindsight;
    std::string_view planner;
    std::string_view match;  // the hint's lines
    std::string_view sums;
};

constexpr Texts kRussian{"как сыграно", "лучшая цена задним числом",
                         "совет планировщика (до него своя цена)", "Матч", "Доход с начала сезона"};
constexpr Texts kLatin{"kak sygrano", "luchshaia cena zadnim chislom",
                       "sovet planirovschika (do nego svoia cena)", "Match",
                       "Dohod s nachala sezona"};

const Texts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// The three running sums after each row.
using Sums = std::array<double, 3>;

// A match without the planner's advice adds its played income to the third sum, so that line runs
// together with the played one until the first advice and parts from it only by what advised
// matches gain or lose.
std::vector<Sums> runningSums(const std::vector<ReviewRow>& rows) {
    std::vector<Sums> sums;
    sums.reserve(rows.size());
    Sums sum{};
    for (const ReviewRow& row : rows) {
        sum[0] += static_cast<double>(row.income);
        sum[1] += static_cast<double>(row.bestIncome);
        sum[2] += static_cast<double>(row.plannerIncome.value_or(row.income));
        sums.push_back(sum);
    }
    return sums;
}

// Matches run from the first at the left to the last at the right.
struct Plot : PlotBox {
    int count = 1;
    // Spreads the matches evenly: with 5 matches between 70 and 470, match 1 lies at 70 + 1 * 400
    // / 4 = 170. A single match goes to the middle, which also avoids dividing by zero. `at` may
    // be fractional, for the borders between matches.
    int x(double at) const {
        if (count <= 1)
            return px((left + right) / 2.0);
        return px(left + at * (right - left) / (count - 1));
    }
};

// Two pixels thick.
void drawLine(ui::Canvas& canvas, const Plot& plot, const std::vector<Sums>& sums,
              std::size_t which, ui::Rgb colour) {
    canvas.setPen(colour);
    // The whole line is drawn twice, the second time one pixel higher.
    for (const int lift : {0, 1})
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const int x = plot.x(static_cast<double>(i));
            const int y = plot.y(sums[i][which]) - lift;
            if (i == 0)
                canvas.moveTo(x, y);
            else
                canvas.lineTo(x, y);
        }
    // One point gives no line segment, so a mark stands for it.
    if (sums.size() == 1)
        drawMark(canvas, plot.x(0), plot.y(sums[0][which]), colour);
}

std::string matchHint(const ReviewRow& row, const Sums& sum, bool latin) {
    const Texts& t = textsIn(latin);
    return std::string(t.match) + ": " + model::formatInteger(row.match) + "\n" +
           std::string(t.sums) + ":\n" + std::string(t.actual) + ": " +
           model::formatInteger(static_cast<std::int64_t>(sum[0])) + "\n" +
           std::string(t.hindsight) + ": " +
           model::formatInteger(static_cast<std::int64_t>(sum[1])) + "\n" + std::string(t.planner) +
           ": " + model::formatInteger(static_cast<std::int64_t>(sum[2]));
}

}  // namespace

std::vector<ui::HotSpot> drawReviewChart(ui::Canvas& canvas, int width, int height,
                                         const SeasonReview& review, bool latin) {
    const Texts& t = textsIn(latin);
    constexpr int kLabelLeft = 4;
    constexpr int kLegendHeight = 18;
    constexpr int kMatchLabels = 20;
    const int left = 70;
    // However small the surface, the plot keeps a width of at least 40 pixels and a bottom below
    // its top.
    const int right = std::max(left + 40, width - 24);
    const int bottom = std::max(kLegendHeight + 40, height - kMatchLabels);

    reports::drawBackground(canvas, width, height);

    const std::vector<Sums> sums = runningSums(review.rows);
    double highest = 0.0;
    for (const Sums& sum : sums)
        highest = std::max({highest, sum[0], sum[1], sum[2]});
    // With no income at all the scale ends at 1, so that its range is not zero.
    Plot plot{{left, right, kLegendHeight + 2, bottom, highest > 0.0 ? highest * kHeadroom : 1.0}};
    plot.count = static_cast<int>(sums.size());

    std::vector<int> gridXs;
    // Keeps the labels readable in a long season: 38 matches give a step of 3, with labels at 0, 3
    // and so on to 36. Grid lines skip the first and last match, where the plot's own edges are.
    const int step = std::max(1, plot.count / 10);
    for (int i = step; i < plot.count - 1; i += step)
        gridXs.push_back(plot.x(i));
    reports::drawPlotFrame(canvas, plot, gridXs, kLabelLeft);
    for (int i = 0; i < plot.count; i += step) {
        const std::string label =
            model::formatInteger(review.rows[static_cast<std::size_t>(i)].match);
        plot.drawLabelUnder(canvas, plot.x(i), label);
    }
    if (sums.empty())
        return {};
    // The played line comes last and so lies on top where the planner's line coincides with it.
    drawLine(canvas, plot, sums, 1, kHindsight);
    drawLine(canvas, plot, sums, 2, kPlanner);
    drawLine(canvas, plot, sums, 0, kActual);

    Legend legend(canvas, left, 1);
    legend.line(kActual, t.actual);
    legend.line(kHindsight, t.hindsight);
    legend.line(kPlanner, t.planner);

    // Each match's column reaches halfway to its neighbours.
    std::vector<ui::HotSpot> spots;
    spots.reserve(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const double at = static_cast<double>(i);
        // Neighbours compute the same border, so no gap is left between them. With 5 matches
        // between 70 and 470, match 1 spans 120 to 220, while the first match, which would begin
        // at 20, is cut to the plot's left edge.
        const int x1 = plot.count <= 1 ? plot.left : plot.x(at - 0.5);
        const int x2 = plot.count <= 1 ? plot.right : plot.x(at + 0.5);
        spots.push_back({std::max(x1, plot.left), plot.top, std::min(x2, plot.right) + 1,
                         plot.bottom + 1, matchHint(review.rows[i], sums[i], latin)});
    }
    return spots;
}

}  // namespace zolta::planning
