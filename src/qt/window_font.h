#pragma once
// The one font of the windows and the chart's scale labels.

#include <QFont>

namespace zolta::qt {

// A small sans serif in the size of the classic 8-point dialog font.
QFont windowFont();

}  // namespace zolta::qt
