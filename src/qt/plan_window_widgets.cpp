/*
 * Turns a form's controls into Qt widgets, stacks them in a resizable window and hands each
 * control and widget pair to the binder. The binder then writes the controls' state into the
 * widgets at its refreshes and passes the user's actions back. It keeps references to the form and
 * plain pointers to the widgets, so both must live as long as it refreshes them.
 */
#include "qt/plan_window_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/chart_view.h"
#include "qt/window_parts.h"

namespace zolta::qt {
namespace {

// The forecast's column, which says why where a price is left out, is as wide as its longest
// text.
constexpr int kForecastColumn = 2;

}  // namespace

std::unique_ptr<QWidget> buildPlanWindow(ui::TFormPlan& form, WidgetBinder& binder) {
    std::unique_ptr<QWidget> window = windowWidget(form);

    auto* table = namedWidget<QTableWidget>(form.priceTable);
    shapeTable(*table, kForecastColumn);
    auto* range = namedWidget<QLabel>(form.rangeLabel);
    range->setWordWrap(true);
    auto* exportButton = namedWidget<QPushButton>(form.exportButton);
    auto* status = namedWidget<QLabel>(form.statusLabel);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* chart = namedWidget<ChartView>(form.chart);
    chart->setMinimumSize(400, 240);

    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table, 1);
    // The label and button gain the window as parent, and so as owner, once this row joins the
    // window's layout.
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(range, 1);
    rangeRow->addWidget(exportButton);
    layout->addLayout(rangeRow);
    layout->addWidget(status);
    layout->addWidget(chart, 1);

    binder.bindGrid(form.priceTable, table);
    binder.bindLabel(form.rangeLabel, range);
    binder.bindButton(form.exportButton, exportButton);
    binder.bindLabel(form.statusLabel, status);
    binder.bindImage(form.chart, form, chart);
    // False marks a secondary window: closing it hides the form.
    binder.bindForm(form, window.get(), false);

    closeOnEscape(*window);
    return window;
}

}  // namespace zolta::qt
