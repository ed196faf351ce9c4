#pragma once
// A chart's picture: shows the last drawing of the picture control, its hot spots' hints where the
// pointer rests, and reports when the window gives it a new size and when a hot spot is clicked.

#include <QImage>
#include <QSize>
#include <QWidget>
#include <vector>

#include "ui/canvas.h"

namespace zolta::qt {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void setPicture(QImage picture);
    const QImage& picture() const { return m_picture; }
    void setHotSpots(std::vector<ui::HotSpot> hotSpots) { m_hotSpots = std::move(hotSpots); }
    // The hint of the hot spot at the point, or none.
    const ui::HotSpot* hotSpotAt(QPoint point) const;

signals:
    void resized(QSize size);
    void hotSpotClicked(QPoint point);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showHint(QPoint point, QPoint globalPoint);

    QImage m_picture;
    std::vector<ui::HotSpot> m_hotSpots;
};

}  // namespace zolta::qt
