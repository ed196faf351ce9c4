/*
 * Checks the price chart by turning recorded canvas operations into text lines and comparing them
 * with expected coordinates. The PriceChart tests call drawPriceChart through draw, and slice cuts
 * a run of lines out of the result. Operations come in a fixed order, so the curve and the anchors
 * are found by index. The ChartWindowTest tests go through the window's own handlers instead and
 * read what was drawn on the form's image. Activating the window also clears the point list it
 * shares with the fixture, so the order of activations matters there.
 */
#include "reports/price_chart.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "reports/chart_window.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::reports {
namespace {

// At this size the plot runs from x 10 to 507 and from y 10 to 321. The expected numbers follow x
// = 10 + price * 497 / 60 and y = 321 - K4 * 311 / 3.5, with the fraction dropped. The anchor at
// 10$ and 2.4 gives 92.8 and 107.7, so its centre is (92, 107).
constexpr int kWidth = 527;
constexpr int kHeight = 341;

// Operation indexes at any size: frame 0-2, grid 3-44, labels 45-65, teal 66-74, red pen 75.
constexpr std::size_t kCurvePen = 75;
// One move for 4$ and then 56 lines for 5$ to 60$ take indexes 76 to 132, which puts the anchor
// pen at 133.
constexpr std::size_t kCurveMove = 76;
constexpr std::size_t kAnchorPen = 133;

// The expected points fit K4 = 24.584 / price - 0.00604 * price. At 7$ that is 3.512 - 0.042 =
// 3.470, which lands on y 12.
const model::CurveCoefficients kDefaultHyperbola{24.584, -0.00604, 0.0};
// The expected points fit a * price² + b * price + c. At 4$ that is 0.016 - 0.469 + 3.473 = 3.020,
// which lands on y 52.
const model::CurveCoefficients kDefaultParabola{0.000996, -0.1173, 3.4734};
const std::array<model::PricePoint, 3> kDefaultAnchors{{{10, 2.4}, {35, 0.493}, {40, 0.375}}};

std::vector<std::string> opLines(const ui::RecordingCanvas& canvas) {
    std::vector<std::string> lines;
    for (const ui::DrawOp& op : canvas.ops()) {
        lines.push_back(ui::formatDrawOp(op));
    }
    return lines;
}

std::vector<std::string> draw(const PriceChartData& data, int width = kWidth,
                              int height = kHeight) {
    ui::RecordingCanvas canvas;
    drawPriceChart(canvas, width, height, data);
    return opLines(canvas);
}

std::vector<std::string> slice(const std::vector<std::string>& lines, std::size_t from,
                               std::size_t count) {
    // A drawing that is too short yields one line with its operation count, so the comparison
    // fails readably instead of copying past the end of the vector.
    if (from + count > lines.size()) {
        return {"(only " + std::to_string(lines.size()) + " operations)"};
    }
    return {lines.begin() + static_cast<std::ptrdiff_t>(from),
            lines.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(PriceChart, DrawsFrameGridLabelsAndReferenceLinesAtTheDesignedSize) {
    std::vector<std::string> expected{"brush 255,255,255", "pen 0,0,0", "rect 0 0 527 341"};
    for (const int y : {10, 54, 98, 143, 187, 232, 276, 321}) {
        expected.push_back("move 10 " + std::to_string(y));
        expected.push_back("line 507 " + std::to_string(y));
    }
    for (const int x : {10, 51, 92, 134, 175, 217, 258, 299, 341, 382, 424, 465, 507}) {
        expected.push_back("move " + std::to_string(x) + " 10");
        expected.push_back("line " + std::to_string(x) + " 321");
    }
    // Each K4 label starts 10 pixels above its grid line and 2 pixels right of the plot: 3,5
    // belongs to the line at y 10 and is written at y 0.
    for (const auto& [y, text] : std::vector<std::pair<int, std::string>>{{0, "3,5"},
                                                                          {44, "3"},
                                                                          {88, "2,5"},
                                                                          {133, "2"},
                                                                          {177, "1,5"},
                                                                          {222, "1"},
                                                                          {266, "0,5"},
                                                                          {311, "0"}}) {
        expected.push_back("text 509 " + std::to_string(y) + " " + text);
    }
    const std::vector<std::pair<int, int>> priceLabels{
        {0, 0},    {41, 5},   {82, 10},  {124, 15}, {165, 20}, {207, 25}, {248, 30},
        {289, 35}, {331, 40}, {372, 45}, {414, 50}, {455, 55}, {497, 60}};
    for (const auto& [x, price] : priceLabels) {
        expected.push_back("text " + std::to_string(x) + " 327 " + std::to_string(price));
    }
    expected.push_back("pen 0,128,128");
    // These heights correspond to K4 of 1.25, 1.1, 0.9 and 0.75. For 1.25, 321 - 111.07 = 209.93
    // gives 209. The lines span 5$ to 55$, x 51 to 465, not the full plot.
    for (const int y : {209, 223, 241, 254}) {
        expected.push_back("move 51 " + std::to_string(y));
        expected.push_back("line 465 " + std::to_string(y));
    }
    expected.push_back("pen 255,0,0");

    const auto lines = draw({2, kDefaultHyperbola, kDefaultAnchors, {}});
    // The expected list holds 76 operations, so the comparison ends with the red pen at index 75
    // and leaves the curve to the tests below.
    EXPECT_EQ(slice(lines, 0, expected.size()), expected);
}

struct CurveCase {
    const char* name;
    std::uint8_t shape;
    model::CurveCoefficients coefficients;
    // Screen points at some prices; the 4$ point is the move that starts the curve.
    std::vector<std::pair<int, std::string>> points;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class PriceChartCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(PriceChartCurve, DrawsFiftySixSegmentsFromFourDollars) {
    const CurveCase& c = GetParam();
    const auto lines = draw({c.shape, c.coefficients, kDefaultAnchors, {}});
    // The operations after the curve are the magenta pen and three anchor ellipses. The empty
    // match list adds none, so the total is 137. The assertion is fatal because the indexing below
    // relies on that size.
    ASSERT_EQ(lines.size(), kAnchorPen + 4);
    EXPECT_EQ(lines[kCurvePen], "pen 255,0,0");
    for (std::size_t i = kCurveMove + 1; i < kAnchorPen; ++i) {
        EXPECT_EQ(lines[i].rfind("line ", 0), 0U) << i;
    }
    for (const auto& [price, point] : c.points) {
        SCOPED_TRACE(price);
        const std::string verb = price == 4 ? "move " : "line ";
        // Price 4 maps to index 76 and price 60 to 132. Prices in a case must stay within 4 to 60,
        // since a lower one would wrap in the unsigned conversion.
        EXPECT_EQ(lines[kCurveMove + static_cast<std::size_t>(price - 4)], verb + point);
    }
    EXPECT_EQ(lines[kAnchorPen], "pen 255,0,255");
}

// The linear case passes empty coefficients, and its points lie on the line through the 10$ and
// 40$ anchors: K4 drops 2.025 over 30$, or 0.0675 per dollar. At 45$ that leaves 0.0375 and y 317,
// at 46$ it is -0.03 and y 323. The middle anchor at 35$ is not on this line.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PriceChartCurve,
    testing::Values(
        // No floor at 0.375: the line crosses K4 = 0 (y 321) between 45$ and 46$.
        CurveCase{"LinearRunsBelowZero",
                  0,
                  {},
                  {{4, "43 71"},
                   {5, "51 77"},
                   {40, "341 287"},
                   {45, "382 317"},
                   {46, "391 323"},
                   {60, "507 407"}}},
        // Above 3.5 up to 6$: negative y is truncated toward zero, not floored.
        CurveCase{"HyperbolaEntersFromAboveTheTop",
                  2,
                  kDefaultHyperbola,
                  {{4, "43 -222"}, {6, "59 -39"}, {7, "67 12"}, {60, "507 316"}}},
        CurveCase{"Parabola", 1, kDefaultParabola, {{4, "43 52"}, {60, "507 319"}}}),
    [](const testing::TestParamInfo<CurveCase>& row) { return std::string(row.param.name); });

TEST(PriceChart, MarksAnchorsThenMatchPointsUpToTheFirstZeroPrice) {
    // The third value picks the pen: 0 gives green and 1 gives blue. The entry with price 0 ends
    // the list, so the valid 30$ point behind it must not appear.
    const std::array<ChartPoint, 4> points{
        {{40, 1.0, 0}, {10, 1.25, 1}, {0, 0.0, 0}, {30, 1.0, 1}}};
    const auto lines = draw({2, kDefaultHyperbola, kDefaultAnchors, points});
    const std::vector<std::string> expected{"pen 255,0,255",
                                            "ellipse 97 112 87 102",
                                            "ellipse 304 282 294 272",
                                            "ellipse 346 292 336 282",
                                            "pen 0,128,0",
                                            "ellipse 346 237 336 227",
                                            "pen 0,0,255",
                                            "ellipse 97 214 87 204"};
    EXPECT_EQ(slice(lines, kAnchorPen, lines.size() - kAnchorPen), expected);
}

TEST(PriceChart, ClampsCoordinatesOfACurveFarOffTheSurface) {
    // At 4$ this curve reaches 2.5e299, far outside the 32-bit range. Converting such a double to
    // an integer is undefined in C++, so the coordinate has to be limited first, here to the
    // smallest value.
    const auto lines = draw({2, {1e300, 0.0, 0.0}, kDefaultAnchors, {}});
    ASSERT_GT(lines.size(), kCurveMove);
    EXPECT_EQ(lines[kCurveMove],
              "move 43 " + std::to_string(std::numeric_limits<std::int32_t>::min()));
}

TEST(PriceChart, DrawsNoCurveForAnUnknownShape) {
    const auto lines = draw({7, kDefaultHyperbola, kDefaultAnchors, {}});
    ASSERT_GT(lines.size(), kCurveMove);
    EXPECT_EQ(lines[kCurvePen], "pen 255,0,0");
    // The red pen is still selected, but the magenta anchor pen follows at once, where the curve's
    // move would otherwise stand.
    EXPECT_EQ(lines[kCurveMove], "pen 255,0,255");
}

struct ChartWindowTest : testing::Test {
    // Members are built in declaration order, so the forms, the season and the points must stay
    // above the handlers and the window that are constructed from them.
    ui::TForm1 form1;
    ui::TForm3 form3;
    season::SeasonData season;
    ChartPointList points{};
    model::ForecastHandlers forecast{form1, season.CorrectionConstants};
    model::PriceCurveHandlers priceCurve{form1,
                                         form3,
                                         forecast,
                                         season.CurveShape,
                                         season.CorrectionConstants,
                                         season.ShapeAnchors,
                                         season.Anchors};
    ChartWindow window{form3, season, priceCurve, points};

    ChartWindowTest() {
        season.CurveShape = 0;
        season.Anchors = kDefaultAnchors;
    }

    std::vector<std::string> ellipses() const {
        std::vector<std::string> found;
        for (const std::string& line : opLines(form3.Image1.drawing())) {
            if (line.rfind("ellipse ", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(ChartWindowTest, ShowsTheReportsMatchesInTheNextDrawingOnly) {
    points[0] = {40, 1.0, 0};
    points[1] = {10, 1.25, 1};

    window.FormActivate();
    // Three anchors plus the two matches; the zeroed third entry ends the match list.
    EXPECT_EQ(ellipses().size(), 5U);
    EXPECT_EQ(ellipses().back(), "ellipse 97 214 87 204");
    for (const ChartPoint& point : points) {
        EXPECT_EQ(point.price, 0);
        EXPECT_EQ(point.coefficient, 0.0);
        EXPECT_EQ(point.fullHouse, 0);
    }

    // The first activation cleared the points, so only the three anchors remain, and the earlier
    // ellipses are gone from the image as well.
    window.FormActivate();
    EXPECT_EQ(ellipses(),
              (std::vector<std::string>{"ellipse 97 112 87 102", "ellipse 304 282 294 272",
                                        "ellipse 346 292 336 282"}));
}

TEST_F(ChartWindowTest, ScalesToTheImagesCurrentSize) {
    // 270 x 170 gives 4 pixels per dollar and per 0.1 of K4, with K4 = 0 at y 150.
    form3.Image1.setSize(270, 170);
    window.FormActivate();
    const auto lines = opLines(form3.Image1.drawing());
    ASSERT_GT(lines.size(), 4U);
    EXPECT_EQ(lines[2], "rect 0 0 270 170");
    EXPECT_EQ(lines[4], "line 250 10");
    // The anchor at 10$ and 2.4 is centred on x 10 + 10 * 4 = 50 and y 150 - 24 * 4 = 54. The
    // ellipse keeps its 5 pixel radius whatever the image size.
    EXPECT_EQ(ellipses().front(), "ellipse 55 59 45 49");
}

TEST_F(ChartWindowTest, IsPlacedWhenCreated) {
    window.FormCreate();
    EXPECT_EQ(form3.left(), 420);
    EXPECT_EQ(form3.top(), 358);
}

}  // namespace
}  // namespace zolta::reports
