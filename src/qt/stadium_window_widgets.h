#pragma once
// The stadium what-if as a real window: its size list, table, total line and chart, built from
// the window's controls and bound to them.

#include <QWidget>
#include <memory>

#include "qt/widget_binder.h"
#include "ui/secondary_windows.h"

namespace zolta::qt {

// The window, hidden until the program shows it; Escape closes it.
std::unique_ptr<QWidget> buildStadiumWindow(ui::TFormStadium& form, WidgetBinder& binder);

}  // namespace zolta::qt
