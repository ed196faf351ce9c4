/*
 * Holds the table's texts and selection, and calls notify only when a setter really changes
 * something. Cells are stored in full; shownCell applies the column's figure style when a cell is
 * asked for.
 */
#include "ui/string_grid.h"

namespace zolta::ui {

StringGrid::StringGrid(std::string name, std::vector<FigureStyle> columnFigures)
    : Control(std::move(name), ControlKind::Grid), m_columnFigures(std::move(columnFigures)) {}

void StringGrid::setHeadings(std::vector<std::string> headings, std::vector<std::string> hints) {
    if (m_headings == headings && m_headingHints == hints)
        return;
    m_headings = std::move(headings);
    m_headingHints = std::move(hints);
    notify();
}

void StringGrid::setRows(std::vector<Row> rows) {
    if (m_rows == rows)
        return;
    m_rows = std::move(rows);
    // The selection is kept by index, not by content, so after new rows it may stand on a
    // different entry.
    if (m_selectedRow >= static_cast<int>(m_rows.size()))
        m_selectedRow = -1;
    notify();
}

std::string StringGrid::shownCell(const Row& row, std::size_t column) const {
    if (column >= row.cells.size())
        return {};
    return shownFigure(row.cells[column], column < m_columnFigures.size() ? m_columnFigures[column]
                                                                          : FigureStyle::AsIs);
}

void StringGrid::setSelectedRow(int row) {
    const int selected = row >= 0 && row < static_cast<int>(m_rows.size()) ? row : -1;
    if (selected == m_selectedRow)
        return;
    m_selectedRow = selected;
    notify();
}

void StringGrid::userSelect(int row) {
    setSelectedRow(row);
    // Runs even when the chosen row was already selected, a case in which setSelectedRow returns
    // without notifying.
    if (m_onSelect)
        m_onSelect();
}

}  // namespace zolta::ui
