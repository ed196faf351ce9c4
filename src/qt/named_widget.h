#pragma once
// A new widget whose object name is its control's name, the name a window's look-ups and the
// tests find it by.

#include <QString>

#include "ui/controls.h"

namespace zolta::qt {

// Owned by the layout it is then added to.
template <typename Widget>
Widget* namedWidget(const ui::Control& control) {
    auto* widget = new Widget;
    widget->setObjectName(QString::fromStdString(control.name()));
    return widget;
}

}  // namespace zolta::qt
