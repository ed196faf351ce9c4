#include "reports/difference_matrix.h"

#include <cmath>
#include <cstdint>

namespace zolta::reports {

double floorToThousandths(double value) {
    return std::floor(value * 1000) * 0.001;
}

double vectorDifference(const ComparisonVector& j, const ComparisonVector& t) {
    double sum = 0.0;
    for (std::size_t s = 0; s < j.size(); ++s)
        sum += j[s] - t[s];
    return sum;
}

void appendMatrixCell(HtmlWriter& out, double d) {
    out.markup(" <td> <b>");
    if (d > 0.4)
        out.markup(" <font color='#006400'> ");
    else if (d < -0.4)
        out.markup(" <font color='#FF0000'> ");
    // The thousandths as an integer give the text the general format writes for their product
    // by 0.001 (floorToThousandths); beyond 10^15 of them, or for no number, the general format
    // writes the value, or refuses it.
    const double thousandths = std::floor(d * 1000);
    if (std::abs(thousandths) < 1e15)
        out.scaledDecimal(static_cast<std::int64_t>(thousandths), 3);
    else
        out.decimal(floorToThousandths(d));
    out.markup(" </b> </td>");
}

void appendDifferenceMatrix(HtmlWriter& out, const season::SeasonData& season, int n,
                            const MatrixCellValue& cellValue) {
    out.markup("</table>");
    out.markup(
        " <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> <td>№</td> "
        "<td>Соперник</td>");
    // The header row has no end tag (browsers close it), as in the reports users already have,
    // so that old and new reports compare alike.
    for (int column = 1; column <= n; ++column)
        out.markup(" <td>").integer(column).markup(" </td>");
    for (int t = 1; t <= n; ++t) {
        out.markup(" <tr> <td>").integer(t).markup(". </td> <td>");
        out.userName(season.Matches[static_cast<std::size_t>(t - 1)].OpponentName);
        out.markup(" </td>");
        for (int j = 1; j <= n; ++j)
            appendMatrixCell(out, cellValue(t, j));
        out.markup(" </tr>");
    }
    out.markup("</table>");
}

}  // namespace zolta::reports
