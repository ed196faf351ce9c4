#pragma once
// The price planner as a real window: its table, range line, export button and its status line,
// and the chart, built from the window's controls and bound to them.

#include <QWidget>
#include <memory>

#include "qt/widget_binder.h"
#include "ui/secondary_windows.h"

namespace zolta::qt {

// The window, hidden until the program shows it; Escape closes it.
std::unique_ptr<QWidget> buildPlanWindow(ui::TFormPlan& form, WidgetBinder& binder);

}  // namespace zolta::qt
