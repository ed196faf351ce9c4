#pragma once
// Small pieces the planning windows are built from: a window and widgets named as their
// controls, a table's shape, and Escape closing a window.

#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <memory>

#include "ui/controls.h"
#include "ui/form.h"

namespace zolta::qt {

// A new widget whose objectName is the control's name, so the binder and the tests find it.
template <typename Widget>
Widget* namedWidget(const ui::Control& control) {
    auto* widget = new Widget;
    widget->setObjectName(QString::fromStdString(control.name()));
    return widget;
}

// The top-level widget of a window, named as its form, in the window font.
std::unique_ptr<QWidget> windowWidget(const ui::Form& form);

// Rows as tight as the main window's fields; the columns share the width, all but
// `fittedColumn` (if any), which is as wide as its longest text.
void shapeTable(QTableWidget& table, int fittedColumn = -1);

// Escape anywhere in the window closes it, which only hides a secondary window.
void closeOnEscape(QWidget& window);

}  // namespace zolta::qt
