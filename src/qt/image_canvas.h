#pragma once
// The chart's drawing surface on a QImage. It draws the way the classic picture control does: a
// rectangle or ellipse covers its box without the right and bottom edge, the pen is one pixel
// wide with no smoothing, and a text stands on a patch of the brush colour.

#include <QImage>
#include <QPainter>
#include <QPoint>

#include "ui/canvas.h"

namespace zolta::qt {

class ImageCanvas : public ui::Canvas {
public:
    // Draws onto `image`, which must outlive the canvas.
    explicit ImageCanvas(QImage& image);

    void setPen(ui::Rgb colour) override;
    void setSolidBrush(ui::Rgb colour) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;

private:
    QPainter m_painter;
    QColor m_pen{Qt::black};
    QColor m_brush{Qt::white};
    QPoint m_position;
};

// A fresh white picture of the given size with the drawing replayed on it.
QImage renderDrawing(const ui::RecordingCanvas& drawing, int width, int height);

}  // namespace zolta::qt
