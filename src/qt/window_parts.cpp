#include "qt/window_parts.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include "qt/window_font.h"

namespace zolta::qt {
namespace {

// Room beside a heading's text for the sort of frame the style draws around it.
constexpr int kHeadingSlack = 6;
// The widest figure a planning table shows: an income of millions, grouped.
constexpr const char* kWidestFigure = "88 888 888";

void fitHeadings(QTableWidget& table, int fittedColumn) {
    QHeaderView* header = table.horizontalHeader();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int figure = table.fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestFigure));
    int width = 2 * table.frameWidth() + table.verticalHeader()->sizeHint().width() +
                table.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < header->count(); ++column) {
        if (column == fittedColumn) {
            width += header->sectionSize(column);
            continue;
        }
        const QTableWidgetItem* heading = table.horizontalHeaderItem(column);
        const int text = heading ? header->fontMetrics().horizontalAdvance(heading->text()) : 0;
        const int section =
            std::max({text, figure, header->minimumSectionSize()}) + margin + kHeadingSlack;
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, section);
        width += section;
    }
    header->setStretchLastSection(true);
    table.setMinimumWidth(width);
}

}  // namespace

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
    // Each column as wide as its heading and the widest figure it may show, so no heading is
    // cut; the window opens wide enough for all of them and gives any room over to the last.
    QObject::connect(table.model(), &QAbstractItemModel::headerDataChanged, &table,
                     [&table, fittedColumn] { fitHeadings(table, fittedColumn); });
    table.setWordWrap(false);
}

void closeOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace zolta::qt
