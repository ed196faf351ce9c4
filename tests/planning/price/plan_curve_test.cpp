// The planner where the price curve stops meaning anything: a K4 of 0 or less, or one that rises
// with the price, shows why in place of figures, takes no mark and no range, and is greyed on the
// chart; a curve that leaves no price says so instead of a spread.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planning/planning_fixture.h"
#include "planning/price/plan_chart.h"
#include "planning/price/price_table_csv.h"

namespace zolta::planning {
namespace {

class PlanCurve : public test_support::PlanningFixture {
protected:
    // Eight counted matches for a spread, and a constant large enough that the cheap prices sell
    // out; the window on a stored match.
    void SetUp() override {
        PlanningFixture::SetUp();
        storeVariedMatches(8);
        moveTo(4);
        user([this] { app.Form1.ButtonPlan.click(); });
    }
    void useCurve(int shape, const std::string& price, const std::string& coefficient) {
        pick(app.Form1.ComboBox20, shape);
        // Each shape brings its own constant.
        type(app.Form1.Edit25, "100000");
        type(app.Form1.Edit29, price);
        type(app.Form1.Edit30, coefficient);
    }
};

// The prices from `from` up to 60$ have `fault`, every other price none.
struct Case {
    const char* name;
    int shape;
    const char* price;
    const char* coefficient;
    CurveFault fault;
    int from;  // 61: no price is left out
};

TEST_F(PlanCurve, LeavesOutWhereTheCurveReachesZeroOrTurnsUp) {
    const Case cases[] = {
        {"Linear", 0, "35", "0,7125", CurveFault::None, 61},
        {"HyperbolaBelowZero", 2, "36", "0,493", CurveFault::NotPositive, 38},
        {"HyperbolaTurnsUp", 2, "50", "0,4", CurveFault::Rising, 43},
        {"ParabolaBelowZero", 1, "45", "0,1", CurveFault::NotPositive, 47},
        {"ParabolaTurnsUp", 1, "36", "0,493", CurveFault::Rising, 49},
        {"DefaultHyperbola", 2, "35", "0,493", CurveFault::None, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useCurve(c.shape, c.price, c.coefficient);
        ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
        ASSERT_TRUE(app.plan.table());
        const PriceTable& table = *app.plan.table();
        ASSERT_TRUE(table.spread);

        const PriceRow* best = nullptr;
        for (const PriceRow& row : table.rows) {
            SCOPED_TRACE(row.price);
            const bool out = row.price >= c.from;
            EXPECT_EQ(row.curveFault, out ? c.fault : CurveFault::None);
            const PriceRowFields fields = priceRowFields(row, false);
            if (out) {
                EXPECT_FALSE(row.range);
                EXPECT_EQ(markLetters(row.marks), row.marks.current ? "C" : "");
                EXPECT_EQ(fields[2], c.fault == CurveFault::Rising ? "нет прогноза: K4 растёт"
                                                                   : "нет прогноза: K4 ≤ 0");
                const auto empty = [](const std::string& f) { return f.empty(); };
                EXPECT_TRUE(
                    std::all_of(fields.begin() + 3, fields.begin() + kPriceMarksColumn, empty));
                EXPECT_TRUE(
                    std::all_of(fields.begin() + kPriceMarksColumn + 1, fields.end(), empty));
                continue;
            }
            ASSERT_TRUE(row.range);
            EXPECT_LE(row.range->lowIncome, row.range->highIncome);
            EXPECT_LE(row.range->lowAttendance, row.range->highAttendance);
            EXPECT_GE(row.forecast, 0);
            if (!best || row.income > best->income)
                best = &row;
        }
        // The marks come from the sound rows alone: the best income is theirs, and the
        // highest price that sells out is one of them.
        ASSERT_NE(best, nullptr);
        EXPECT_TRUE(best->marks.bestIncome);
        const auto soldOut = std::find_if(table.rows.begin(), table.rows.end(),
                                          [](const PriceRow& row) { return row.marks.sellOut; });
        ASSERT_NE(soldOut, table.rows.end());
        EXPECT_LT(soldOut->price, c.from);
        EXPECT_GE(soldOut->forecast, table.capacity);
        const std::string& line = app.FormPlan.rangeLabel.caption();
        EXPECT_EQ(line.find("не в счёт") != std::string::npos, c.from <= 60) << line;
    }
}

TEST_F(PlanCurve, ReadsWhichPricesAreLeftOut) {
    useCurve(1, "36", "0,493");
    EXPECT_NE(app.FormPlan.rangeLabel.caption().find(
                  ". Цены 49$–60$ не в счёт: K4 там не больше 0 или растёт с ценой"),
              std::string::npos)
        << app.FormPlan.rangeLabel.caption();
}

TEST_F(PlanCurve, SaysWhyWhenNoPriceIsLeft) {
    useCurve(2, "25", "1,4");
    ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
    ASSERT_TRUE(app.plan.table());
    EXPECT_FALSE(hasSoundPrice(*app.plan.table()));
    for (const PriceRow& row : app.plan.table()->rows) {
        SCOPED_TRACE(row.price);
        EXPECT_EQ(row.curveFault, CurveFault::NotPositive);
        EXPECT_FALSE(row.range);
        EXPECT_EQ(markLetters(row.marks), row.marks.current ? "C" : "");
    }
    EXPECT_EQ(app.FormPlan.rangeLabel.caption(),
              "Совета по цене нет: при каждой цене K4 не больше 0 или растёт с ценой. Поправьте "
              "точку кривой цены (цена и коэффициент) или выберите другую форму кривой");
    // The rows still show their prices and K4, and the CSV says the same as the window.
    const std::string csv = priceTableCsv(*app.plan.table(), false);
    EXPECT_NE(csv.find("\r\n\"60\";\"" + app.plan.table()->rows[0].k4Text +
                       "\";\"нет прогноза: K4 ≤ 0\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"),
              std::string::npos);

    useCurve(2, "35", "0,493");
    EXPECT_TRUE(hasSoundPrice(*app.plan.table()));
    EXPECT_EQ(app.FormPlan.rangeLabel.caption().find("Совета"), std::string::npos);
}

// Grey columns over the prices left out, in both plots, and no curve or mark drawn there.
TEST_F(PlanCurve, ChartGreysTheStretchAndDrawsNothingThere) {
    useCurve(2, "36", "0,493");
    ASSERT_TRUE(app.plan.table());
    ui::RecordingCanvas canvas;
    const std::vector<ui::HotSpot> spots =
        drawPlanChart(canvas, 700, 300, *app.plan.table(), false);
    // The hot spot of 38$ (row 22) starts where the left-out stretch starts.
    const int greyFrom = spots[22].x1;
    const ui::Rgb grey{212, 212, 212};
    const ui::Rgb attendance{0, 70, 200};
    const ui::Rgb income{0, 130, 60};
    int greyColumns = 0;
    int curveLines = 0;
    ui::Rgb pen{};
    for (const ui::DrawOp& op : canvas.ops()) {
        if (op.kind == ui::DrawOp::Kind::Pen)
            pen = op.colour;
        if (op.kind == ui::DrawOp::Kind::Rect && pen == grey && op.x1 >= greyFrom)
            ++greyColumns;
        if (op.kind == ui::DrawOp::Kind::Line && (pen == attendance || pen == income)) {
            ++curveLines;
            EXPECT_LT(op.x1, greyFrom) << ui::formatDrawOp(op);
        }
    }
    EXPECT_GT(curveLines, 0);
    EXPECT_EQ(greyColumns, 2 * 23 + 1) << "a column a price in each plot, and the legend's";
}

// A factor typed below 0 turns the forecast round; the range's ends stay in order.
TEST(PlanRange, LowEndNeverLiesAboveTheHighEnd) {
    PlanInputs in;
    in.factors.fill(1.0);
    in.factors[0] = -1.0;
    in.k9 = 1000;
    in.stadiumIndex = 90;
    in.curveShape = 0;
    in.matchCoefficients = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
    const PriceTable table = planPrices(in);
    for (const PriceRow& row : table.rows) {
        SCOPED_TRACE(row.price);
        ASSERT_TRUE(row.range);
        EXPECT_LT(row.forecast, 0);
        EXPECT_LE(row.range->lowAttendance, row.range->highAttendance);
        EXPECT_LE(row.range->lowIncome, row.range->highIncome);
    }
}

}  // namespace
}  // namespace zolta::planning
