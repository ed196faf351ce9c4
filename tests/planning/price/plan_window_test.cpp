// The planner's table against the main window itself: for every price, picking it in ComboBox4
// through the real handlers shows the table's K4, forecast and income.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "model/number_text.h"
#include "planning/planning_fixture.h"
#include "planning/price/price_plan.h"

namespace zolta::planning {
namespace {

class PlanWindow : public test_support::PlanningFixture {};

TEST_F(PlanWindow, EveryPriceShowsWhatTheWindowShowsAfterPickingIt) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"Linear",
         [this] {
             pick(app.Form1.ComboBox20, 0);
             type(app.Form1.Edit25, "9000");
             pick(app.Form1.ComboBox8, 50);
             pick(app.Form1.ComboBox1, 0);
             pick(app.Form1.ComboBox5, 7);
             type(app.Form1.Edit6, "1,1");
         }},
        {"ParabolaThroughAMovedAnchor",
         [this] {
             pick(app.Form1.ComboBox20, 1);
             type(app.Form1.Edit29, "25");
             type(app.Form1.Edit30, "1,2");
             type(app.Form1.Edit25, "7000");
             pick(app.Form1.ComboBox8, 30);
             pick(app.Form1.ComboBox4, 45);
         }},
        {"Hyperbola",
         [this] {
             pick(app.Form1.ComboBox20, 2);
             type(app.Form1.Edit25, "12345");
             pick(app.Form1.ComboBox8, 60);
             pick(app.Form1.ComboBox2_1, 0);
             pick(app.Form1.ComboBox11, 2);
         }},
        // 10.000 seats and a large constant: the cheaper prices forecast beyond the ceiling.
        {"SoldOutStadium",
         [this] {
             pick(app.Form1.ComboBox20, 0);
             pick(app.Form1.ComboBox8, 90);
             type(app.Form1.Edit25, "1500");
         }},
        {"NoConstant",
         [this] {
             type(app.Form1.Edit25, "0");
             pick(app.Form1.ComboBox8, 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
        const int shownPrice = app.Form1.ComboBox4.index();
        const PriceTable table = planPrices(inputs());

        int beyondCeiling = 0;
        for (const PriceRow& row : table.rows) {
            SCOPED_TRACE(row.price);
            EXPECT_EQ(row.marks.current, row.priceIndex == shownPrice);
            // Where the curve turns up or reaches 0 the planner shows no figures to compare.
            if (row.curveFault != CurveFault::None)
                continue;
            // Come from a price with another K4, so that the window really recalculates.
            pick(app.Form1.ComboBox4, row.priceIndex == 55 ? 0 : 55);
            pick(app.Form1.ComboBox4, row.priceIndex);
            EXPECT_EQ(app.Form1.Edit4.text(), row.k4Text);
            EXPECT_EQ(app.Form1.Edit22.text(), model::formatInteger(row.forecast));
            EXPECT_EQ(app.Form1.Edit21.text(), model::formatInteger(row.income));
            beyondCeiling += row.forecast > table.ceiling ? 1 : 0;
        }
        // Both branches of the income, capped and not, are reached where the case means to.
        if (std::string_view(c.name) == "SoldOutStadium") {
            EXPECT_GT(beyondCeiling, 0);
            EXPECT_LT(beyondCeiling, kPriceCount);
        }
        if (std::string_view(c.name) == "NoConstant") {
            EXPECT_EQ(table.rows.back().forecast, 0);
        }
        EXPECT_TRUE(platform.errors.empty());
    }
}

}  // namespace
}  // namespace zolta::planning
