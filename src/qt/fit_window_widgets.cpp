/*
 * Makes the widgets with no parent, hands them to nested layouts that give them to the window,
 * then passes each one with its control to the binder. The steps run in that order because the tab
 * order needs widgets that already share a window. The caller receives the finished window and,
 * with it, ownership of everything inside.
 */
#include "qt/fit_window_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/chart_view.h"
#include "qt/window_parts.h"

namespace zolta::qt {
namespace {

// A fit's line, wrapped when the window is narrow, and its Apply button at the right.
QHBoxLayout* fitRow(QLabel* line, QPushButton* apply) {
    line->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(line, 1);
    row->addWidget(apply, 0, Qt::AlignTop);
    return row;
}

// The grid aligns its cells for figures; a sentence reads from the left.
class LeftAligned : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
};

// The match number as narrow as it can be, the problem across the rest.
void shapeCheckList(QTableWidget* table) {
    // A view does not take ownership of its delegate, so the table is made its parent and deletes
    // it.
    table->setItemDelegateForColumn(1, new LeftAligned(table));
    table->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(40);
    // A resize mode can only be set on a section that exists, and a new table has no columns. The
    // mode is therefore set when the column count changes, and a change to zero is skipped. Using
    // the header as context ends the connection with it.
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, [header](int, int count) {
        if (count > 0)
            header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    });
    table->setWordWrap(false);
}

}  // namespace

std::unique_ptr<QWidget> buildFitWindow(ui::TFormFit& form, WidgetBinder& binder) {
    std::unique_ptr<QWidget> window = windowWidget(form);

    auto* plainLine = namedWidget<QLabel>(form.plainLine);
    auto* applyPlain = namedWidget<QPushButton>(form.ApplyPlain);
    auto* censoredLine = namedWidget<QLabel>(form.censoredLine);
    auto* applyCensored = namedWidget<QPushButton>(form.ApplyCensored);
    auto* chartLabel = namedWidget<QLabel>(form.chartLabel);
    auto* chartConstant = namedWidget<QComboBox>(form.chartConstant);
    chartLabel->setBuddy(chartConstant);
    auto* chart = namedWidget<ChartView>(form.chart);
    chart->setMinimumSize(360, 220);
    auto* checkLabel = namedWidget<QLabel>(form.checkLabel);
    checkLabel->setWordWrap(true);
    auto* checkList = namedWidget<QTableWidget>(form.checkList);
    shapeCheckList(checkList);

    // The layout is installed on the window before anything is added, so widgets in the nested
    // rows become the window's children as each row joins it.
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(fitRow(plainLine, applyPlain));
    layout->addLayout(fitRow(censoredLine, applyCensored));
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(chartLabel);
    chartRow->addWidget(chartConstant);
    chartRow->addStretch(1);
    layout->addLayout(chartRow);
    // Stretch 3 here stands against 2 for the list: of 500 pixels shared by the two, the chart
    // gets about 300 and the list 200, as far as their minimum sizes allow.
    layout->addWidget(chart, 3);
    layout->addWidget(checkLabel);
    layout->addWidget(checkList, 2);

    binder.bindLabel(form.plainLine, plainLine);
    binder.bindButton(form.ApplyPlain, applyPlain);
    binder.bindLabel(form.censoredLine, censoredLine);
    binder.bindButton(form.ApplyCensored, applyCensored);
    binder.bindLabel(form.chartLabel, chartLabel);
    binder.bindList(form.chartConstant, chartConstant);
    binder.bindImage(form.chart, form, chart);
    binder.bindLabel(form.checkLabel, checkLabel);
    // The check's lines name attendances and ceilings; the constant lines stay as typed.
    binder.bindGrid(form.checkList, checkList);
    binder.bindForm(form, window.get(), false);

    // Each call puts its second widget after its first, so the three calls form one chain: plain,
    // censored, constant, list.
    QWidget::setTabOrder(applyPlain, applyCensored);
    QWidget::setTabOrder(applyCensored, chartConstant);
    QWidget::setTabOrder(chartConstant, checkList);

    closeOnEscape(*window);
    return window;
}

}  // namespace zolta::qt
