/*
 * Stacks two auto-repeating tool buttons and turns their clicks into one signal carrying the step,
 * leaving the position itself to the receiver.
 */
#include "qt/spin_arrows.h"

#include <QResizeEvent>

namespace zolta::qt {
namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // A click leaves the focus in the edit field, so stepping does not count as leaving it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize({6, 6});
    return button;
}

}  // namespace

SpinArrows::SpinArrows(QWidget* parent)
    : QWidget(parent), m_up(makeArrow(this, Qt::UpArrow)), m_down(makeArrow(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void SpinArrows::resizeEvent(QResizeEvent* event) {
    const int width = event->size().width();
    const int half = event->size().height() / 2;
    m_up->setGeometry(0, 0, width, half);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    m_down->setGeometry(0, half, width, event->size().height() - half);
}

}  // namespace zolta::qt
