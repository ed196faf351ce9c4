#include "qt/window_parts.h"

#include <QShortcut>

namespace zolta::qt {

void closeOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace zolta::qt
