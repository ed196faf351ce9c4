#include "qt/chart_view.h"

#include <QPainter>
#include <QResizeEvent>

namespace zolta::qt {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::setPicture(QImage picture) {
    m_picture = std::move(picture);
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
