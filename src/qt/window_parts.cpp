#include "qt/window_parts.h"

#include <QHeaderView>
#include <QShortcut>

#include "qt/window_font.h"

namespace zolta::qt {

std::unique_ptr<QWidget> windowWidget(const ui::Form& form) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QString::fromStdString(form.name()));
    window->setFont(windowFont());
    return window;
}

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
