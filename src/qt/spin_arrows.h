#pragma once
// The two small arrows of a spin button; its position is shown by the edit field beside it.

#include <QToolButton>
#include <QWidget>

namespace zolta::qt {

class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget* parent = nullptr);

signals:
    // +1 for the upper arrow, -1 for the lower one; repeated while an arrow is held down.
    void stepped(int delta);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace zolta::qt
