#include "qt/plan_window_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/chart_view.h"
#include "qt/named_widget.h"

namespace zolta::qt {
namespace {

// K4's column, whose texts run to 18 characters.
constexpr int kK4Column = 1;

// Rows as tight as the main window's fields; the columns share the width, K4's as wide as its
// longest text.
void shapeTable(QTableWidget* table) {
    table->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumSectionSize(48);
    // The headings come with the window's texts, after the widgets are built.
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, [header](int, int count) {
        if (count > kK4Column)
            header->setSectionResizeMode(kK4Column, QHeaderView::ResizeToContents);
    });
    table->setWordWrap(false);
}

}  // namespace

std::unique_ptr<QWidget> buildPlanWindow(ui::TFormPlan& form, WidgetBinder& binder) {
    std::unique_ptr<QWidget> window = windowWidget(form);

    auto* table = namedWidget<QTableWidget>(form.priceTable);
    shapeTable(table);
    auto* range = namedWidget<QLabel>(form.rangeLabel);
    range->setWordWrap(true);
    auto* exportButton = namedWidget<QPushButton>(form.exportButton);
    auto* chart = namedWidget<ChartView>(form.chart);
    chart->setMinimumSize(400, 240);

    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table, 1);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(range, 1);
    rangeRow->addWidget(exportButton);
    layout->addLayout(rangeRow);
    layout->addWidget(chart, 1);

    binder.bindGrid(form.priceTable, table);
    binder.bindLabel(form.rangeLabel, range);
    binder.bindButton(form.exportButton, exportButton);
    binder.bindImage(form.chart, form, chart);
    binder.bindForm(form, window.get(), false);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window.get());
    QObject::connect(escape, &QShortcut::activated, window.get(), &QWidget::close);
    return window;
}

}  // namespace zolta::qt
