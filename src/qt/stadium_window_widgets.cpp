/*
 * Builds a resizable window with a drop-down list above a table, a text line and a chart. The
 * widgets are created first, then laid out, which gives them the window as parent, and then bound
 * to the form's controls. From there a pick in the list goes through the binder to the form, and
 * changed controls return at its refresh.
 */
#include "qt/stadium_window_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/chart_view.h"
#include "qt/window_parts.h"

namespace zolta::qt {

std::unique_ptr<QWidget> buildStadiumWindow(ui::TFormStadium& form, WidgetBinder& binder) {
    std::unique_ptr<QWidget> window = windowWidget(form);

    auto* sizeLabel = namedWidget<QLabel>(form.sizeLabel);
    // A plain drop-down: a size can only be picked from the list.
    auto* size = namedWidget<QComboBox>(form.Size);
    // With a buddy set, a shortcut letter in the label's text moves the focus to the list.
    sizeLabel->setBuddy(size);
    auto* table = namedWidget<QTableWidget>(form.matchTable);
    // The match column as wide as its longest name.
    shapeTable(*table, 0);
    auto* total = namedWidget<QLabel>(form.totalLabel);
    total->setWordWrap(true);
    auto* chart = namedWidget<ChartView>(form.chart);
    chart->setMinimumSize(400, 200);

    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(size);
    // The stretch takes the spare width, so the list stays next to its label.
    sizeRow->addStretch(1);
    layout->addLayout(sizeRow);
    layout->addWidget(table, 1);
    layout->addWidget(total);
    layout->addWidget(chart, 1);

    binder.bindLabel(form.sizeLabel, sizeLabel);
    binder.bindList(form.Size, size);
    binder.bindGrid(form.matchTable, table);
    binder.bindLabel(form.totalLabel, total);
    binder.bindImage(form.chart, form, chart);
    binder.bindForm(form, window.get(), false);
    // Both widgets must already be in the same window, so this comes after the layout.
    QWidget::setTabOrder(size, table);

    closeOnEscape(*window);
    return window;
}

}  // namespace zolta::qt
