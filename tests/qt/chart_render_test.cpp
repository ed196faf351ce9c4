// The chart surface: a hand-made drawing replayed onto a QImage lands on the pixels the classic
// picture control would colour.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "qt/image_canvas.h"
#include "ui/canvas.h"

namespace zolta::qt {
namespace {

constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kBlack{0, 0, 0};
constexpr ui::Rgb kFuchsia{255, 0, 255};
constexpr ui::Rgb kBlue{0, 0, 255};
// Half-strength green, so the probes compare with QColor(0, 128, 0); Qt::green is the full 255 and
// would not match.
constexpr ui::Rgb kGreen{0, 128, 0};

QColor colourAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Curves fall on whole pixels by rounding: look one pixel around the expected spot.
bool hasColourNear(const QImage& image, int x, int y, const QColor& colour) {
    // The rectangle test matters for a spot on the border: at x = 0 the loop also asks for x = -1,
    // where QImage has no pixel to give.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && colourAt(image, x + dx, y + dy) == colour)
                return true;
    return false;
}

// A frame, one grid line, an anchor mark and two match marks, the way the chart draws them.
ui::RecordingCanvas sampleChart() {
    ui::RecordingCanvas canvas;
    // The white brush stays in force for the whole drawing and fills the frame and all three
    // ellipses, while each pen holds only until the next setPen. The frame has to come first,
    // since its filling would cover marks drawn before it.
    canvas.setSolidBrush(kWhite);
    canvas.setPen(kBlack);
    canvas.rectangle(0, 0, 120, 80);
    canvas.moveTo(10, 40);
    canvas.lineTo(110, 40);
    canvas.setPen(kFuchsia);
    // Corners given bottom-right first, as the chart does.
    canvas.ellipse(35, 25, 25, 15);
    canvas.setPen(kBlue);
    canvas.ellipse(60, 50, 70, 60);
    canvas.setPen(kGreen);
    canvas.ellipse(90, 50, 100, 60);
    return canvas;
}

TEST(ImageCanvas, DrawsGridFrameAndMarksOnTheirPixels) {
    // The picture is exactly as large as the frame's box. With right and bottom exclusive the
    // edges land on x = 119 and y = 79; an edge drawn one pixel further would fall off the image
    // and leave those probes white.
    const QImage image = renderDrawing(sampleChart(), 120, 80);
    ASSERT_EQ(image.size(), QSize(120, 80));

    struct Probe {
        const char* what;
        int x;
        int y;
        QColor expected;
    };
    const Probe probes[] = {
        {"frame top-left", 0, 0, Qt::black},
        {"frame right edge stays inside the box", 119, 20, Qt::black},
        {"frame bottom edge stays inside the box", 60, 79, Qt::black},
        {"grid line", 50, 40, Qt::black},
        {"below the grid line", 50, 41, Qt::white},
        {"anchor filled with the white brush", 30, 20, Qt::white},
        {"match mark filled white", 65, 55, Qt::white},
        {"outside every mark", 50, 20, Qt::white},
        {"nothing right of the anchor box", 36, 20, Qt::white},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(colourAt(image, probe.x, probe.y), probe.expected);
    }

    const Probe outlines[] = {
        {"anchor outline, left", 25, 20, QColor(255, 0, 255)},
        {"anchor outline, top", 30, 15, QColor(255, 0, 255)},
        {"full-house match outline", 60, 55, QColor(0, 0, 255)},
        {"other match outline", 90, 55, QColor(0, 128, 0)},
    };
    for (const Probe& probe : outlines) {
        SCOPED_TRACE(probe.what);
        EXPECT_TRUE(hasColourNear(image, probe.x, probe.y, probe.expected));
    }
}

TEST(ImageCanvas, LeavesNothingOfAnEarlierDrawingAndWritesTextOnTheBrush) {
    ui::RecordingCanvas canvas;
    canvas.setSolidBrush(kWhite);
    canvas.setPen(kBlack);
    canvas.rectangle(0, 0, 60, 30);
    canvas.textOut(5, 5, "3,5");
    const QImage image = renderDrawing(canvas, 60, 30);

    // Which pixels a glyph darkens depends on the font, so dark ones are counted instead of probed
    // singly. The region starts at the text's origin and stays inside the frame, whose black lines
    // at 0, 59 and 29 would otherwise count too.
    int dark = 0;
    for (int y = 5; y < 20; ++y)
        for (int x = 5; x < 30; ++x)
            if (colourAt(image, x, y).lightness() < 128)
                ++dark;
    EXPECT_GT(dark, 5) << "the label is written in black";
    EXPECT_EQ(colourAt(image, 45, 22), QColor(Qt::white)) << "away from the label all is white";
}

TEST(ImageCanvas, SurvivesDrawingsOutsideThePicture) {
    ui::RecordingCanvas canvas;
    canvas.setPen(kBlack);
    // The line runs through every point with x = y, so it must cross the picture at (20, 20)
    // although both ends lie far outside. The ellipse misses the picture altogether and the
    // rectangle has no width or height.
    canvas.moveTo(-5000, -5000);
    canvas.lineTo(5000, 5000);
    canvas.ellipse(-20, -20, -10, -10);
    canvas.rectangle(30, 30, 30, 30);
    const QImage image = renderDrawing(canvas, 40, 40);
    EXPECT_EQ(colourAt(image, 20, 20), QColor(Qt::black)) << "the clipped diagonal still shows";
    EXPECT_EQ(colourAt(image, 5, 30), QColor(Qt::white));
}

}  // namespace
}  // namespace zolta::qt
