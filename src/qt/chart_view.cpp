/*
 * Paints the picture it was last given and finds the hot spot under the pointer for hints and
 * clicks alike. It does not draw charts itself: a new size is only reported by a signal, and the
 * next picture comes in through setPicture.
 */
#include "qt/chart_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

namespace zolta::qt {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A hint already showing follows the pointer from one hot spot to the next at once.
    setMouseTracking(true);
}

// The pointer leads into m_hotSpots and is valid only until setHotSpots replaces them.
const ui::HotSpot* ChartView::hotSpotAt(QPoint point) const {
    const int index = ui::hotSpotIndexAt(m_hotSpots, point.x(), point.y());
    return index < 0 ? nullptr : &m_hotSpots[static_cast<std::size_t>(index)];
}

void ChartView::showHint(QPoint point, QPoint globalPoint) {
    const ui::HotSpot* spot = hotSpotAt(point);
    if (spot == nullptr) {
        QToolTip::hideText();
        return;
    }
    // Qt hides the hint once the pointer leaves this area.
    const QRect area(spot->x1, spot->y1, spot->x2 - spot->x1, spot->y2 - spot->y1);
    QToolTip::showText(globalPoint, QString::fromStdString(spot->hint), this, area);
}

bool ChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !m_hotSpots.empty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        showHint(help->pos(), help->globalPos());
        // Marks the event as handled, so QWidget does not go on to show a tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (QToolTip::isVisible() && !m_hotSpots.empty())
        showHint(event->position().toPoint(), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && hotSpotAt(point) != nullptr)
        emit hotSpotClicked(point);
    QWidget::mousePressEvent(event);
}

void ChartView::setPicture(QImage picture) {
    m_picture = std::move(picture);
    // Only schedules a repaint; pictures set in quick succession may share one.
    update();
}

void ChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Whatever the last drawing does not cover (right after a resize) stays white.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_picture);
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(event->size());
}

}  // namespace zolta::qt
