// The parts every chart draws with: a plot's scale from its lowest value (below 0 for the
// waterfall) to its highest, the axis values that scale carries, and a legend's entries placed
// one after another at the spacing the chart asks for.

#include "reports/chart_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolta::reports {
namespace {

TEST(ChartParts, APlotPlacesItsLowestValueAtTheBottomAndKeepsOthersInside) {
    struct Case {
        double minValue;
        double value;
        int y;
        int across;
    };
    // 100 pixels each way over a range of 200.
    for (const Case& c :
         {Case{0.0, 0.0, 100, 10}, Case{0.0, 50.0, 75, 35}, Case{0.0, 200.0, 0, 110},
          Case{0.0, -30.0, 100, 10}, Case{0.0, 250.0, 0, 110}, Case{-50.0, -50.0, 100, 10},
          Case{-50.0, 0.0, 75, 35}, Case{-50.0, 50.0, 50, 60}, Case{-50.0, 150.0, 0, 110},
          Case{-50.0, -80.0, 100, 10}}) {
        const PlotBox plot{10, 110, 0, 100, c.minValue + 200.0, c.minValue};
        EXPECT_EQ(plot.y(c.value), c.y) << c.minValue << " " << c.value;
        EXPECT_EQ(plot.across(c.value), c.across) << c.minValue << " " << c.value;
    }
}

TEST(ChartParts, TheAxisCarriesTheStepsMultiplesFromItsLowestValueUpToBelowItsHighest) {
    struct Case {
        double minValue;
        double maxValue;
        double step;
        std::vector<double> values;
    };
    for (const Case& c :
         {Case{0.0, 10.0, 2.5, {0.0, 2.5, 5.0, 7.5}}, Case{0.0, 100.0, 50.0, {0.0, 50.0}},
          Case{-50.0, 120.0, 50.0, {-50.0, 0.0, 50.0, 100.0}},
          Case{-40.0, 120.0, 50.0, {0.0, 50.0, 100.0}}}) {
        const PlotBox plot{0, 100, 0, 100, c.maxValue, c.minValue};
        EXPECT_EQ(plot.axisValues(c.step), c.values) << c.minValue << " " << c.maxValue;
    }
}

// The texts and marks of a legend, where they were drawn.
std::vector<std::string> placed(const ui::RecordingCanvas& canvas) {
    std::vector<std::string> lines;
    for (const ui::DrawOp& op : canvas.ops())
        if (op.kind == ui::DrawOp::Kind::Text || op.kind == ui::DrawOp::Kind::Ellipse ||
            op.kind == ui::DrawOp::Kind::Rect)
            lines.push_back(ui::formatDrawOp(op));
    return lines;
}

TEST(ChartParts, ALegendPlacesEachEntryAfterTheLastAtItsSpacing) {
    constexpr ui::Rgb kColour{1, 2, 3};
    ui::RecordingCanvas plain;
    Legend ordinary(plain, 10, 2);
    ordinary.band(kColour, "ab");
    ordinary.mark(kColour, "x");
    ordinary.bar(kColour, "y");
    EXPECT_EQ(placed(plain),
              (std::vector<std::string>{"rect 10 3 24 13", "text 28 2 ab", "ellipse 52 4 61 13",
                                        "text 65 2 x", "rect 83 4 97 13", "text 101 2 y"}));

    ui::RecordingCanvas wide;
    Legend spaced(wide, 10, 2, {14, 7});
    spaced.word("ab");
    spaced.mark(kColour, "x");
    spaced.sign(
        20, [](ui::Canvas& canvas, int x, int y) { canvas.rectangle(x, y, x + 1, y + 1); }, "z");
    EXPECT_EQ(placed(wide),
              (std::vector<std::string>{"text 10 2 ab", "ellipse 36 5 45 14", "text 49 2 x",
                                        "rect 69 2 70 3", "text 89 2 z"}));
}

}  // namespace
}  // namespace zolta::reports
