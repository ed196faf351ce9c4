/*
 * Builds a resizable window from a form: a table, two wrapping text lines and a chart, one below
 * the other. Texts, cells and picture are not written here; binding marks the controls as changed,
 * and the binder's next refresh fills the widgets.
 */
#include "qt/review_window_widgets.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/chart_view.h"
#include "qt/window_parts.h"

namespace zolta::qt {

std::unique_ptr<QWidget> buildReviewWindow(ui::TFormReview& form, WidgetBinder& binder) {
    std::unique_ptr<QWidget> window = windowWidget(form);

    auto* table = namedWidget<QTableWidget>(form.reviewTable);
    shapeTable(*table, 0);
    auto* total = namedWidget<QLabel>(form.totalLabel);
    total->setWordWrap(true);
    auto* accuracy = namedWidget<QLabel>(form.accuracyLabel);
    accuracy->setWordWrap(true);
    auto* chart = namedWidget<ChartView>(form.chart);
    chart->setMinimumSize(400, 200);

    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    // The table and the chart have equal stretch and share the spare height; the lines between
    // them take only what their text needs.
    layout->addWidget(table, 1);
    layout->addWidget(total);
    layout->addWidget(accuracy);
    layout->addWidget(chart, 1);

    binder.bindGrid(form.reviewTable, table);
    binder.bindLabel(form.totalLabel, total);
    binder.bindLabel(form.accuracyLabel, accuracy);
    binder.bindImage(form.chart, form, chart);
    binder.bindForm(form, window.get(), false);

    closeOnEscape(*window);
    return window;
}

}  // namespace zolta::qt
