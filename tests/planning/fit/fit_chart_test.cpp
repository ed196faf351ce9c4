// The constant fit's chart: each point where its figures put it on the one scale both ways, a
// sold-out match as a triangle and the others as circles, and each point's hot spot around it
// naming its own match, so that a click goes to the match drawn there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planning/fit/fit_chart.h"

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
              "Матч 2 (Динамо)\nпрогноз: 50\u00A0000\nреальная: 25\u00A0000\nщелчок — перейти к "
              "матчу");
    EXPECT_EQ(spots[1].hint,
              "Матч 5 (Зенит)\nпрогноз: 20\u00A0000\nреальная: 50\u00A0000\nаншлаг: спрос был не "
              "меньше\n"
              "щелчок — перейти к матчу");

    const std::vector<ui::DrawOp>& ops = canvas.ops();
    // The circle of match 2 is around its point; no circle is drawn around match 5's.
    const auto circleAt = [&ops](int x, int y) {
        return std::any_of(ops.begin(), ops.end(), [x, y](const ui::DrawOp& op) {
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

    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const ui::DrawOp& op) {
        return op.kind == Kind::Text && op.text == "Константа 12345";
    }));
}

// Twenty matches between 20.000 and 50.000 spectators and one sold-out match forecast at
// 685.000: the scale is the twenty's, and the far one sits at the right edge, saying so.
TEST(FitChart, AFarPointSitsAtTheEdgeAndTheBulkSetsTheScale) {
    std::vector<FitPoint> points;
    std::vector<std::string> labels;
    for (int i = 0; i < 20; ++i) {
        points.push_back({i + 1, 20000 + 1500 * i, 21000 + 1400 * i, false});
        labels.push_back(std::to_string(i + 1));
    }
    points.push_back({21, 685000, 45000, true});
    labels.emplace_back("21 (Зенит)");
    const auto draw = [&labels](const std::vector<FitPoint>& shown) {
        ui::RecordingCanvas canvas;
        std::vector<ui::HotSpot> spots = drawFitChart(canvas, 600, 320, shown, labels, 0, false);
        return std::pair(canvas.ops(), spots);
    };
    const auto hasText = [](const std::vector<ui::DrawOp>& ops, const std::string& text) {
        return std::any_of(ops.begin(), ops.end(), [&text](const ui::DrawOp& op) {
            return op.kind == Kind::Text && op.text == text;
        });
    };

    const auto [ops, spots] = draw(points);
    ASSERT_EQ(spots.size(), 21u);
    const auto centreX = [](const ui::HotSpot& s) { return (s.x1 + s.x2 - 1) / 2; };
    EXPECT_EQ(centreX(spots[20]), 600 - 14) << "at the plot's right edge";
    EXPECT_GT(centreX(spots[19]), 400) << "the bulk spreads across the plot";
    EXPECT_EQ(spots[20].hint,
              "Матч 21 (Зенит)\nпрогноз: 685\u00A0000\nреальная: 45\u00A0000\nаншлаг: спрос был "
              "не меньше\nза краем шкалы: нарисован у края\nщелчок — перейти к матчу");
    EXPECT_EQ(spots[19].hint.find("за краем"), std::string::npos);
    EXPECT_TRUE(hasText(ops, "→ ↑ за краем шкалы"));
    EXPECT_TRUE(hasText(ops, "→"));
    EXPECT_FALSE(hasText(ops, "↑")) << "its real attendance is on the scale";
    EXPECT_TRUE(hasText(ops, "40\u00A0000"));
    EXPECT_FALSE(hasText(ops, "100\u00A0000"));

    // Without it, nothing is off the scale.
    points.pop_back();
    const auto [bulkOps, bulkSpots] = draw(points);
    EXPECT_FALSE(hasText(bulkOps, "→ ↑ за краем шкалы"));
    EXPECT_EQ(centreX(bulkSpots[19]), centreX(spots[19])) << "the same scale";
}

}  // namespace
}  // namespace zolta::planning
