#include "qt/window_parts.h"

#include <QHeaderView>
#include <QShortcut>

namespace zolta::qt {

void shapeTable(QTableWidget& table, int fittedColumn) {
    table.verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* header = table.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumSectionSize(48);
    // The headings come with the window's texts, after the widgets are built.
    QObject::connect(
        header, &QHeaderView::sectionCountChanged, header, [header, fittedColumn](int, int count) {
            if (fittedColumn >= 0 && count > fittedColumn)
                header->setSectionResizeMode(fittedColumn, QHeaderView::ResizeToContents);
        });
    table.setWordWrap(false);
}

void closeOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace zolta::qt
