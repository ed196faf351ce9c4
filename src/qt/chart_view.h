#pragma once
// The chart window's picture: shows the last drawing of the picture control and reports when the
// window gives it a new size.

#include <QImage>
#include <QSize>
#include <QWidget>

namespace zolta::qt {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void setPicture(QImage picture);
    const QImage& picture() const { return m_picture; }

signals:
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
};

}  // namespace zolta::qt
