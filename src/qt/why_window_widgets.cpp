/*
 * Builds a resizable window that sets two drop-down lists side by side above a table, a chart and
 * wrapping text lines. Every widget is paired with its control through the binder, which fills it
 * at the next refresh and reports the user's picks to the form. The returned pointer owns the
 * window and, through it, the widgets, while the binder only refers to them.
 */
#include "qt/why_window_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/chart_view.h"
#include "qt/window_parts.h"

namespace zolta::qt {
namespace {

// The twenty factors and the forecasts' line, all in view without scrolling.
constexpr int kRowHeight = 18;
constexpr int kTableRows = 21;

// Ties the caption to its list and returns it, so that creating and tying fit in one expression.
QLabel* labelFor(QLabel* caption, QWidget* buddy) {
    caption->setBuddy(buddy);
    return caption;
}

}  // namespace

std::unique_ptr<QWidget> buildWhyWindow(ui::TFormWhy& form, WidgetBinder& binder) {
    std::unique_ptr<QWidget> window = windowWidget(form);

    auto* matchA = namedWidget<QComboBox>(form.MatchA);
    auto* matchB = namedWidget<QComboBox>(form.MatchB);
    // The lists are still empty here and are filled by the binder; this policy lets their width
    // follow the items whenever these change.
    for (QComboBox* list : {matchA, matchB})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* matchALabel = labelFor(namedWidget<QLabel>(form.matchALabel), matchA);
    auto* matchBLabel = labelFor(namedWidget<QLabel>(form.matchBLabel), matchB);
    auto* table = namedWidget<QTableWidget>(form.factorTable);
    shapeTable(*table);
    // One row more than the table holds makes room for the headings: 18 * (21 + 1) + 6 = 402
    // pixels.
    table->setMinimumHeight(kRowHeight * (kTableRows + 1) + 6);
    auto* split = namedWidget<QLabel>(form.splitLabel);
    auto* chart = namedWidget<ChartView>(form.chart);
    chart->setMinimumSize(400, 200);
    auto* real = namedWidget<QLabel>(form.realLabel);
    auto* unexplained = namedWidget<QLabel>(form.unexplainedLabel);
    for (QLabel* line : {split, real, unexplained})
        line->setWordWrap(true);

    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    auto* matches = new QHBoxLayout;
    matches->addWidget(matchALabel);
    matches->addWidget(matchA);
    matches->addSpacing(16);
    matches->addWidget(matchBLabel);
    matches->addWidget(matchB);
    matches->addStretch(1);
    layout->addLayout(matches);
    // Without a stretch factor the table leaves the spare height to the chart.
    layout->addWidget(table);
    layout->addWidget(split);
    layout->addWidget(chart, 1);
    layout->addWidget(real);
    layout->addWidget(unexplained);

    binder.bindLabel(form.matchALabel, matchALabel);
    binder.bindList(form.MatchA, matchA);
    binder.bindLabel(form.matchBLabel, matchBLabel);
    binder.bindList(form.MatchB, matchB);
    binder.bindGrid(form.factorTable, table);
    binder.bindLabel(form.splitLabel, split);
    binder.bindImage(form.chart, form, chart);
    binder.bindLabel(form.realLabel, real);
    binder.bindLabel(form.unexplainedLabel, unexplained);
    binder.bindForm(form, window.get(), false);

    // Two calls chain the order: first list, second list, table. They need the widgets to share a
    // window, which the layout has seen to.
    QWidget::setTabOrder(matchA, matchB);
    QWidget::setTabOrder(matchB, table);
    closeOnEscape(*window);
    return window;
}

}  // namespace zolta::qt
