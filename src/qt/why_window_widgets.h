#pragma once
// The factor waterfall as a real window: the two match lists, the table, the chart and the lines
// under it in a column, built from the window's controls and bound to them.

#include <QWidget>
#include <memory>

#include "qt/widget_binder.h"
#include "ui/secondary_windows.h"

namespace zolta::qt {

// The window, hidden until the program shows it; Escape closes it.
std::unique_ptr<QWidget> buildWhyWindow(ui::TFormWhy& form, WidgetBinder& binder);

}  // namespace zolta::qt
