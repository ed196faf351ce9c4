#pragma once
// A read-only table of texts under column headings, one row per entry. Code fills it and selects
// a row without running anything; the user choosing a row selects it and runs the handler.

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/shown_figures.h"

namespace zolta::ui {

class StringGrid : public Control {
public:
    struct Row {
        std::vector<std::string> cells;
        bool highlighted = false;  // set apart from the other rows
        friend bool operator==(const Row&, const Row&) = default;
    };

    // `columnFigures`: how the window shows each column's figures; the columns past them show
    // their cells as they are.
    explicit StringGrid(std::string name, std::vector<FigureStyle> columnFigures = {});

    const std::vector<std::string>& headings() const { return m_headings; }
    // The hint of each column, shown when the pointer rests on its heading.
    const std::vector<std::string>& headingHints() const { return m_headingHints; }
    void setHeadings(std::vector<std::string> headings, std::vector<std::string> hints);

    const std::vector<Row>& rows() const { return m_rows; }
    // A row index outside the new rows leaves none selected.
    void setRows(std::vector<Row> rows);
    // The cell of `row` in `column` as the window shows it: empty past the row's cells.
    std::string shownCell(const Row& row, std::size_t column) const;

    // -1 for none.
    int selectedRow() const { return m_selectedRow; }
    // Code selects a row: no handler runs. An index outside the rows selects none.
    void setSelectedRow(int row);
    // The user chooses row `row` (refused by the caller when out of range): selects it and runs
    // the handler.
    void userSelect(int row);
    void onSelect(Handler handler) { m_onSelect = std::move(handler); }

private:
    std::vector<std::string> m_headings;
    std::vector<std::string> m_headingHints;
    std::vector<Row> m_rows;
    std::vector<FigureStyle> m_columnFigures;
    int m_selectedRow = -1;
    Handler m_onSelect;
};

}  // namespace zolta::ui
