#include "ui/string_grid.h"

namespace zolta::ui {

StringGrid::StringGrid(std::string name) : Control(std::move(name), ControlKind::Grid) {}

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
    if (m_selectedRow >= static_cast<int>(m_rows.size()))
        m_selectedRow = -1;
    notify();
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
    if (m_onSelect)
        m_onSelect();
}

}  // namespace zolta::ui
