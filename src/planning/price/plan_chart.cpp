/*
 * Paints a price table as two plots, one above the other, and returns the hint areas that lie over
 * them. drawPlanChart lays out the boxes and describes each curve as a function from a row to a
 * number; the same helpers then take these functions to find the scales and to draw bands and
 * curves in either plot. Rows are looked up by price, so the helpers can walk the axis upwards
 * although the table starts at the highest price. Rows with a curve fault interrupt the bands and
 * curves and get a grey column instead.
 */
#include "planning/price/plan_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "model/forecast.h"
#include "model/number_text.h"
#include "planning/price/price_table_csv.h"
#include "reports/chart_parts.h"
#include "ui/ticket_lists.h"

namespace zolta::planning {
namespace {

using reports::drawMark;
using reports::kChartWhite;
using reports::kHeadroom;
using reports::Legend;
using reports::PlotBox;
using reports::px;
using reports::textWidth;

constexpr ui::Rgb kAttendance{0, 70, 200};
constexpr ui::Rgb kAttendanceBand{205, 220, 250};
constexpr ui::Rgb kIncome{0, 130, 60};
constexpr ui::Rgb kIncomeBand{200, 236, 205};
constexpr ui::Rgb kExpectedIncome{150, 60, 0};
constexpr ui::Rgb kCapacity{90, 90, 90};
constexpr ui::Rgb kCeiling{220, 0, 0};
constexpr ui::Rgb kCurrent{200, 0, 200};
constexpr ui::Rgb kBestIncome{0, 200, 80};
constexpr ui::Rgb kSellOut{0, 170, 190};
constexpr ui::Rgb kAdvised{255, 190, 0};
constexpr ui::Rgb kNoCurve{212, 212, 212};

// The price list runs downwards: index 0 is the dearest ticket and the last index the cheapest,
// the reverse of the chart's axis.
constexpr int kLowestPrice = model::ticketPrice(kPriceCount - 1);
constexpr int kHighestPrice = model::ticketPrice(0);
constexpr int kLabelStep = 5;  // dollars between the price labels

struct Texts {
    std::string_view attendance;
    std::string_view income;
    std::string_view range;
    std::string_view capacity;
    std::string_view ceiling;
    std::string_view bestIncome;
    std::string_view sellOut;
    std::string_view advised;
    std::string_view current;
    std::string_view noCurve;
    std::string_view expectedIncome;
};

// Both language tables fill Texts by position, so a new field needs its words at the same place in
// each of them.
constexpr Texts kRussian{"Посещаемость (ожидаемая)",
                         "Доход",
                         "разброс 10–90%",
                         "стадион",
                         "потолок 120%",
                         "наибольший доход",
                         "аншлаг",
                         "105–108%",
                         "текущая цена",
                         "K4 без смысла",
                         "ожидаемый"};
constexpr Texts kLatin{"Poseschaemost' (ozhidaemaia)",
                       "Dohod",
                       "razbros 10–90%",
                       "stadion",
                       "potolok 120%",
                       "naibol'shii dohod",
                       "anshlag",
                       "105–108%",
                       "tekuschaia cena",
                       "K4 bez smysla",
                       "ozhidaemyi"};

const Texts& textsIn(bool latin) {
    return latin ? kLatin : kRussian;
}

// The price must be on the ticket list, as nothing here checks the index. The callers keep to
// kLowestPrice through kHighestPrice by their loop bounds or by clamping.
const PriceRow& rowAt(const PriceTable& table, int price) {
    return table.rows[static_cast<std::size_t>(ui::priceIndex(price))];
}

// One plot: a box on the surface, prices across and the values from 0 up.
struct Plot : PlotBox {
    // Puts the lowest price on the left edge and the highest on the right. A price half a dollar
    // beyond either end falls outside the box, which drawNoCurve has to clip.
    double x(double price) const {
        return left + (price - kLowestPrice) * (right - left) / (kHighestPrice - kLowestPrice);
    }
};

using RowValue = std::function<double(const PriceRow&)>;

// Any fault at all takes a row out of the bands and curves. The marks and the current price's line
// do not ask for this; they follow the row's flags alone.
bool isSound(const PriceRow& row) {
    return row.curveFault == CurveFault::None;
}

// The value between two neighbouring prices, on the straight line between theirs.
double valueAt(const PriceTable& table, double price, const RowValue& value) {
    // With 1000 at 20 dollars and 900 at 21, a price of 20.25 gives 1000 + 0.25 x (900 - 1000) =
    // 975. At the highest price both neighbours are the same row, so the lookup stays inside the
    // table.
    const int below = std::clamp(static_cast<int>(std::floor(price)), kLowestPrice, kHighestPrice);
    const int above = std::min(below + 1, kHighestPrice);
    const double fraction = std::clamp(price - below, 0.0, 1.0);
    const double a = value(rowAt(table, below));
    return a + fraction * (value(rowAt(table, above)) - a);
}

void drawFrame(ui::Canvas& canvas, const Plot& plot, int labelLeft) {
    std::vector<int> gridXs;
    // Starts one step in and stops short of the highest price, so no grid line falls on the box's
    // left or right edge.
    for (int price = kLowestPrice + kLabelStep; price < kHighestPrice; price += kLabelStep)
        gridXs.push_back(px(plot.x(price)));
    reports::drawPlotFrame(canvas, plot, gridXs, labelLeft);
}

// The band between the low and the high curve, a pixel column at a time.
void drawBand(ui::Canvas& canvas, const Plot& plot, const PriceTable& table, ui::Rgb colour,
              const RowValue& low, const RowValue& high) {
    canvas.setPen(colour);
    canvas.setSolidBrush(colour);
    const int first = px(plot.x(kLowestPrice));
    const int last = px(plot.x(kHighestPrice));
    for (int x = first; x <= last; ++x) {
        // The inverse of Plot::x: the pixel column is turned back into a price, usually a
        // fractional one, for valueAt to interpolate.
        const double price = kLowestPrice + static_cast<double>(x - plot.left) *
                                                (kHighestPrice - kLowestPrice) /
                                                (plot.right - plot.left);
        const int below =
            std::clamp(static_cast<int>(std::floor(price)), kLowestPrice, kHighestPrice);
        // valueAt mixes the rows on both sides of the price, so one faulty neighbour is enough to
        // leave the column out.
        if (!isSound(rowAt(table, below)) ||
            !isSound(rowAt(table, std::min(below + 1, kHighestPrice))))
            continue;
        const int top = plot.y(valueAt(table, price, high));
        const int bottom = plot.y(valueAt(table, price, low));
        // A higher value has a smaller y, hence the ordering by min and max. The added pixel keeps
        // the column visible where low and high meet, as they do for a row without a range.
        canvas.rectangle(x, std::min(top, bottom), x + 1, std::max(top, bottom) + 1);
    }
}

// Two pixels thick: the line and the one just above it. It breaks off where the curve means
// nothing.
void drawCurve(ui::Canvas& canvas, const Plot& plot, const PriceTable& table, ui::Rgb colour,
               const RowValue& value) {
    canvas.setPen(colour);
    for (const int lift : {0, 1}) {
        bool drawing = false;
        for (int price = kLowestPrice; price <= kHighestPrice; ++price) {
            const PriceRow& row = rowAt(table, price);
            // Forgetting the pen's position here makes the next sound price start with moveTo, so
            // no line is drawn across the faulty prices.
            if (!isSound(row)) {
                drawing = false;
                continue;
            }
            const int x = px(plot.x(price));
            const int y = plot.y(value(row)) - lift;
            if (drawing)
                canvas.lineTo(x, y);
            else
                canvas.moveTo(x, y);
            drawing = true;
        }
    }
}

// A grey column over each price whose curve means nothing, as wide as its hot spot.
void drawNoCurve(ui::Canvas& canvas, const Plot& plot, const PriceTable& table) {
    if (std::all_of(table.rows.begin(), table.rows.end(), isSound))
        return;
    canvas.setPen(kNoCurve);
    canvas.setSolidBrush(kNoCurve);
    for (const PriceRow& row : table.rows) {
        if (isSound(row))
            continue;
        // The column reaches half a dollar to each side. At the lowest and highest prices half of
        // that lies outside the box, so it is cut to stay within the frame.
        const int left = std::max(plot.left + 1, px(plot.x(row.price - 0.5)));
        const int right = std::min(plot.right, px(plot.x(row.price + 0.5)));
        canvas.rectangle(left, plot.top + 1, right, plot.bottom);
    }
}

void drawLevel(ui::Canvas& canvas, const Plot& plot, double value, ui::Rgb colour,
               std::string_view label) {
    canvas.setPen(colour);
    plot.lineAcross(canvas, value);
    canvas.setSolidBrush(kChartWhite);
    canvas.textOut(plot.right - textWidth(label) - 4, plot.y(value) - 14, std::string(label));
}

// The top of a plot's scale: the largest value with some headroom. Faulty rows count as well. When
// no value is above zero it returns 1.0, so the scale never ends at zero.
double highestOf(const PriceTable& table, const RowValue& value) {
    double highest = 0.0;
    for (const PriceRow& row : table.rows)
        highest = std::max(highest, value(row));
    return highest > 0.0 ? highest * kHeadroom : 1.0;
}

// Joins the words of the set marks with commas, in the order of the calls below. A row with none
// of them gives an empty text, which makes priceRowHint drop the whole line.
std::string markWords(const PriceMarks& marks, bool latin) {
    const Texts& t = textsIn(latin);
    std::string words;
    const auto add = [&words](bool on, std::string_view word) {
        if (!on)
            return;
        if (!words.empty())
            words += ", ";
        words += word;
    };
    add(marks.current, t.current);
    add(marks.bestIncome, t.bestIncome);
    add(marks.sellOut, t.sellOut);
    add(marks.advised, t.advised);
    return words;
}

}  // namespace

// Starts from the fields of the exported table and puts words in the marks column. Headings and
// fields are paired by index, so both must keep the same column order; an empty field loses its
// heading too.
std::string priceRowHint(const PriceRow& row, bool latin) {
    const auto& headings = priceTableHeadings(latin);
    PriceRowFields fields = priceRowFields(row, latin);
    fields[kPriceMarksColumn] = markWords(row.marks, latin);
    std::string hint;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty())
            continue;
        if (!hint.empty())
            hint += '\n';
        hint += std::string(headings[i]) + ": " + fields[i];
    }
    return hint;
}

std::vector<ui::HotSpot> drawPlanChart(ui::Canvas& canvas, int width, int height,
                                       const PriceTable& table, bool latin) {
    const Texts& t = textsIn(latin);
    constexpr int kLabelLeft = 4;
    constexpr int kTitleHeight = 16;
    constexpr int kGap = 8;
    constexpr int kPriceLabels = 20;
    const int left = 58;
    // However narrow the surface, the plots keep at least one pixel for each dollar, so
    // neighbouring prices do not share a column and drawBand never divides by zero.
    const int right = std::max(left + kHighestPrice - kLowestPrice, width - 14);
    // A height of 466 gives (466 - 66) / 2 = 200 pixels for each plot: attendance from 18 to 218,
    // income from 244 to 444 and the price labels from 448. Below a height of 106 the plots stay
    // at 20 pixels.
    const int plotHeight = std::max(20, (height - 2 * kTitleHeight - kGap - kPriceLabels - 6) / 2);

    reports::drawBackground(canvas, width, height);

    const auto expected = [](const PriceRow& r) { return static_cast<double>(r.expected); };
    const auto income = [](const PriceRow& r) { return static_cast<double>(r.income); };
    // This and the four functions below fall back to the point forecast when a row lacks the
    // figure, so they can serve for the scales even in a table without a spread.
    const auto expectedIncome = [](const PriceRow& r) {
        return static_cast<double>(r.expectedIncome ? r.expectedIncome->mean : r.income);
    };
    const auto lowAttendance = [](const PriceRow& r) {
        return static_cast<double>(r.range ? r.range->lowAttendance : r.expected);
    };
    const auto highAttendance = [](const PriceRow& r) {
        return static_cast<double>(r.range ? r.range->highAttendance : r.expected);
    };
    const auto lowIncome = [](const PriceRow& r) {
        return static_cast<double>(r.range ? r.range->lowIncome : r.income);
    };
    const auto highIncome = [](const PriceRow& r) {
        return static_cast<double>(r.range ? r.range->highIncome : r.income);
    };

    // The high end of the range need not lie above the forecast, so both are measured. The ceiling
    // is included to keep its line inside the box even when every crowd is small.
    Plot people{{left, right, kTitleHeight + 2, kTitleHeight + 2 + plotHeight,
                 std::max({highestOf(table, highAttendance), highestOf(table, expected),
                           static_cast<double>(table.ceiling) * kHeadroom, 1.0})}};
    const int incomeTop = people.bottom + kGap + kTitleHeight + 2;
    Plot money{{left, right, incomeTop, incomeTop + plotHeight,
                std::max(highestOf(table, highIncome), highestOf(table, income))}};

    drawFrame(canvas, people, kLabelLeft);
    drawFrame(canvas, money, kLabelLeft);
    // Later drawing covers earlier drawing, so the filled areas come first: grey columns, then
    // bands, with the levels, curves and marks on top of them.
    drawNoCurve(canvas, people, table);
    drawNoCurve(canvas, money, table);
    if (table.spread) {
        drawBand(canvas, people, table, kAttendanceBand, lowAttendance, highAttendance);
        drawBand(canvas, money, table, kIncomeBand, lowIncome, highIncome);
    }
    drawLevel(canvas, people, table.capacity, kCapacity, t.capacity);
    drawLevel(canvas, people, table.ceiling, kCeiling, t.ceiling);
    drawCurve(canvas, people, table, kAttendance, expected);
    drawCurve(canvas, money, table, kIncome, income);
    if (table.spread)
        drawCurve(canvas, money, table, kExpectedIncome, expectedIncome);

    for (const PriceRow& row : table.rows) {
        if (!row.marks.current)
            continue;
        // Both plots share their left and right edges, so one x serves for the two of them and the
        // line can run through the gap between.
        const int x = px(people.x(row.price));
        canvas.setPen(kCurrent);
        canvas.moveTo(x, people.top + 1);
        canvas.lineTo(x, money.bottom);
    }
    // Sold-out and advised marks sit at the same point of the attendance curve. On a row with
    // both, the sold-out mark is drawn later and ends up on top.
    for (const PriceRow& row : table.rows) {
        const int x = px(people.x(row.price));
        if (row.marks.advised)
            drawMark(canvas, x, people.y(row.expected), kAdvised);
        if (row.marks.sellOut)
            drawMark(canvas, x, people.y(row.expected), kSellOut);
        if (row.marks.bestIncome)
            drawMark(canvas, x, money.y(row.income), kBestIncome);
    }

    // The legends name only what was drawn: the bands and the expected income need a spread, and
    // the grey patch needs at least one faulty row.
    Legend top(canvas, left, 1);
    top.line(kAttendance, t.attendance);
    if (table.spread)
        top.band(kAttendanceBand, t.range);
    top.mark(kSellOut, t.sellOut);
    top.mark(kAdvised, t.advised);
    Legend bottom(canvas, left, people.bottom + kGap);
    bottom.line(kIncome, t.income);
    if (table.spread) {
        bottom.line(kExpectedIncome, t.expectedIncome);
        bottom.band(kIncomeBand, t.range);
    }
    bottom.mark(kBestIncome, t.bestIncome);
    bottom.line(kCurrent, t.current);
    if (!std::all_of(table.rows.begin(), table.rows.end(), isSound))
        bottom.band(kNoCurve, t.noCurve);

    canvas.setSolidBrush(kChartWhite);
    for (int price = kLowestPrice; price <= kHighestPrice; price += kLabelStep)
        canvas.textOut(px(money.x(price)) - 8, money.bottom + 4, ui::priceText(price));

    // Each price's column reaches halfway to its neighbours, so the columns tile the plots.
    std::vector<ui::HotSpot> spots;
    // One spot for each row, in the table's order. It spans both plots and the gap between them,
    // so the same hint appears at any height over a price.
    spots.reserve(table.rows.size());
    for (const PriceRow& row : table.rows)
        spots.push_back({px(people.x(row.price - 0.5)), people.top, px(people.x(row.price + 0.5)),
                         money.bottom + 1, priceRowHint(row, latin)});
    return spots;
}

}  // namespace zolta::planning
