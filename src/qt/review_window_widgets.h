#pragma once
// The season review as a real window: its table, total and accuracy lines and chart, built from
// the window's controls and bound to them.

#include <QWidget>
#include <memory>

#include "qt/widget_binder.h"
#include "ui/secondary_windows.h"

namespace zolta::qt {

// The window, hidden until the program shows it; Escape closes it.
std::unique_ptr<QWidget> buildReviewWindow(ui::TFormReview& form, WidgetBinder& binder);

}  // namespace zolta::qt
