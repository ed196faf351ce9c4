#pragma once
// Widgets of the planning windows, each named as its control, so that the binder, the tests and
// the style find it by that name.

#include <QString>
#include <QWidget>
#include <memory>

#include "qt/window_font.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace zolta::qt {

template <typename Widget>
Widget* namedWidget(const ui::Control& control) {
    auto* widget = new Widget;
    widget->setObjectName(QString::fromStdString(control.name()));
    return widget;
}

// The top-level widget of a window, in the window font.
inline std::unique_ptr<QWidget> windowWidget(const ui::Form& form) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QString::fromStdString(form.name()));
    window->setFont(windowFont());
    return window;
}

}  // namespace zolta::qt
