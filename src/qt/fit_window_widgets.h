#pragma once
// The constant fit as a real window: the two fits with their Apply buttons, the chart with the
// choice of its constant, and the season check, built from the window's controls and bound to
// them.

#include <QWidget>
#include <memory>

#include "qt/widget_binder.h"
#include "ui/secondary_windows.h"

namespace zolta::qt {

// The window, hidden until the program shows it; Escape closes it.
std::unique_ptr<QWidget> buildFitWindow(ui::TFormFit& form, WidgetBinder& binder);

}  // namespace zolta::qt
