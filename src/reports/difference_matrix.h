#pragma once
// The difference matrix closing the extended report: for every pair of stored matches the sum
// of the differences of their comparison vectors.

#include <cstddef>
#include <functional>
#include <vector>

#include "reports/extended_row.h"
#include "reports/html_writer.h"
#include "season/season_data.h"

namespace zolta::reports {

// floor(v x 1000) x 0.001: rounded down to three decimals, so -0.0005 shows as -0,001.
double floorToThousandths(double value);

// The sum over the slots of (slot of j - slot of t), added in slot order.
double vectorDifference(const ComparisonVector& j, const ComparisonVector& t);

// One cell: bold, green above 0.4, red below -0.4.
void appendMatrixCell(HtmlWriter& out, double d);
// The same cell written at `out`, which has room for kMatrixCellRoom characters; returns its end.
inline constexpr std::size_t kMatrixCellRoom = 80;
char* writeMatrixCell(char* out, double d);

// Appends the n cells of row t (1-based), column by column.
using MatrixRowCells = std::function<void(HtmlWriter& out, int t)>;

// The cells of the matrix from every match's comparison vector, each the vectorDifference of its
// column's vector and its row's. The vectors are kept slot by slot, and a row's cells are summed
// side by side when its first cell is asked for, each in slot order as vectorDifference sums it.
class DifferenceRows {
public:
    explicit DifferenceRows(const std::vector<ComparisonVector>& vectors);
    // Appends the cells of row t (1-based), written in place.
    void appendRow(HtmlWriter& out, int t);

private:
    std::size_t m_matches;
    std::vector<double> m_slots;           // slot s of match k at s x matches + k
    std::vector<std::size_t> m_usedSlots;  // those not +0 in every vector, in slot order
    std::vector<double> m_row;
    std::vector<char> m_text;  // the row's cells
};

// Closes the extended table and writes the n x n matrix, row names from the season's records.
void appendDifferenceMatrix(HtmlWriter& out, const season::SeasonData& season, int n,
                            const MatrixRowCells& rowCells);

}  // namespace zolta::reports
