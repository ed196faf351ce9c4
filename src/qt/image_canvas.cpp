/*
 * Draws a recorded chart onto a QImage. Pen, brush and position are remembered between calls and
 * applied by the drawing methods, so the result depends on replaying the calls in their recorded
 * order.
 */
#include "qt/image_canvas.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <algorithm>

#include "qt/window_font.h"

namespace zolta::qt {
namespace {

QColor toQColor(ui::Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

// The box between two corners given in any order, without its right and bottom edge.
QRect boxOf(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    return {left, top, std::max(x1, x2) - left, std::max(y1, y2) - top};
}

}  // namespace

ImageCanvas::ImageCanvas(QImage& image) : m_painter(&image) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // The scale labels are written in the window font.
    m_painter.setFont(windowFont());
}

void ImageCanvas::setPen(ui::Rgb colour) {
    m_pen = toQColor(colour);
}

void ImageCanvas::setSolidBrush(ui::Rgb colour) {
    m_brush = toQColor(colour);
}

void ImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    m_painter.fillRect(box, m_brush);
    m_painter.setPen(QPen(m_pen, 1));
    m_painter.setBrush(Qt::NoBrush);
    // A QPainter outline of a w x h rectangle covers w + 1 pixels: one less keeps it inside.
    m_painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void ImageCanvas::moveTo(int x, int y) {
    m_position = {x, y};
}

void ImageCanvas::lineTo(int x, int y) {
    const QPoint end{x, y};
    m_painter.setPen(QPen(m_pen, 1));
    m_painter.drawLine(m_position, end);
    // The end becomes the next start, so successive calls draw a connected line.
    m_position = end;
}

void ImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    m_painter.setPen(QPen(m_pen, 1));
    m_painter.setBrush(m_brush);
    m_painter.drawEllipse(box.adjusted(0, 0, -1, -1));
}

// The point is the text's top left corner, not its baseline. The text is black whatever pen is
// set; lines and outlines set their own pen again, so the black does not carry over.
void ImageCanvas::textOut(int x, int y, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    const QFontMetrics metrics(m_painter.font());
    const QRect area(x, y, metrics.horizontalAdvance(shown), metrics.height());
    m_painter.fillRect(area, m_brush);
    m_painter.setPen(Qt::black);
    m_painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, shown);
}

QImage renderDrawing(const ui::RecordingCanvas& drawing, int width, int height) {
    // A QImage with a zero or negative side is null and cannot be painted on, so a 0 x 0 request
    // yields one white pixel.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block destroys the canvas, and with it the painter, before the image is
        // returned.
        ImageCanvas canvas(image);
        drawing.replay(canvas);
    }
    return image;
}

}  // namespace zolta::qt
