// The constant fit's chart: each point where its figures put it on the one scale both ways, a
// sold-out match as a triangle and the others as circles, and each point's hot spot around it
// naming its own match, so that a click goes to the match drawn there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planning/fit_chart.h"

namespace zolta::planning {
namespace {

using Kind = ui::DrawOp::Kind;

TEST(FitChart, PointsSitOnOneScaleWithTheirMarkAndTheirMatchsHotSpot) {
    const std::vector<FitPoint> points = {{2, 50000, 25000, false}, {5, 20000, 50000, true}};
    const std::vector<std::string> labels = {"2 (Динамо)", "5 (Зенит)"};
    ui::RecordingCanvas canvas;
    const std::vector<ui::HotSpot> spots =
        drawFitChart(canvas, 600, 320, points, labels, 12345, false);

    ASSERT_EQ(spots.size(), 2u);
    const auto centre = [](const ui::HotSpot& s) {
        return std::pair((s.x1 + s.x2 - 1) / 2, (s.y1 + s.y2 - 1) / 2);
    };
    const auto [x2, y2] = centre(spots[0]);
    const auto [x5, y5] = centre(spots[1]);
    // The larger forecast further right, the larger real attendance higher up.
    EXPECT_LT(x5, x2);
    EXPECT_LT(y5, y2);
    EXPECT_EQ(spots[0].hint,
              "Матч 2 (Динамо)\nпрогноз: 50000\nреальная: 25000\nщелчок — перейти к "
              "матчу");
    EXPECT_EQ(spots[1].hint,
              "Матч 5 (Зенит)\nпрогноз: 20000\nреальная: 50000\nаншлаг: спрос был не меньше\n"
              "щелчок — перейти к матчу");

    const std::vector<ui::DrawOp>& ops = canvas.ops();
    // The circle of match 2 is around its point; no circle is drawn around match 5's.
    const auto circleAt = [&ops](int x, int y) {
        return std::ranges::any_of(ops, [x, y](const ui::DrawOp& op) {
            return op.kind == Kind::Ellipse && op.x1 < x && x < op.x2 && op.y1 < y && y < op.y2;
        });
    };
    EXPECT_TRUE(circleAt(x2, y2));
    EXPECT_FALSE(circleAt(x5, y5));
    // The triangle's outline: from its apex straight above the point down to both sides of
    // its base below the point and back.
    const auto outlinedAt = [&ops](int x, int y) {
        for (std::size_t i = 0; i + 3 < ops.size(); ++i) {
            const ui::DrawOp& apex = ops[i];
            if (apex.kind == Kind::Move && apex.x1 == x && apex.y1 < y &&
                ops[i + 1].kind == Kind::Line && ops[i + 1].x1 < x && ops[i + 1].y1 > y &&
                ops[i + 2].kind == Kind::Line && ops[i + 2].x1 > x &&
                ops[i + 2].y1 == ops[i + 1].y1 && ops[i + 3].kind == Kind::Line &&
                ops[i + 3].x1 == x && ops[i + 3].y1 == apex.y1)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(outlinedAt(x5, y5));
    EXPECT_FALSE(outlinedAt(x2, y2));

    EXPECT_TRUE(std::ranges::any_of(ops, [](const ui::DrawOp& op) {
        return op.kind == Kind::Text && op.text == "Константа 12345";
    }));
}

}  // namespace
}  // namespace zolta::planning
