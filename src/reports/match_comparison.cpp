/*
 * Finishes a table comparing two matches: a row of values for each, a row of differences, then the
 * total below the closed table. Differences run second minus first, so green means the second
 * match has the larger value. The caller must have opened the table already.
 */
#include "reports/match_comparison.h"

#include "reports/difference_matrix.h"

namespace zolta::reports {
namespace {

void appendValueRow(HtmlWriter& out, const season::NameBuffer& name, const ComparisonVector& v) {
    out.markup(" <tr>").markup("<td>*</td> <td align='center'> ").userName(name).markup(" </td> ");
    for (double slot : v)
        appendValueCell(out, slot);
    out.markup(" </tr>");
}

}  // namespace

ComparisonVector slotDifferences(const ComparisonVector& a, const ComparisonVector& b) {
    ComparisonVector d{};
    for (std::size_t s = 0; s < d.size(); ++s)
        d[s] = b[s] - a[s];
    return d;
}

double differenceTotal(const ComparisonVector& d) {
    double total = 0.0;
    for (double slot : d)
        total += slot;
    return total;
}

void appendValueCell(HtmlWriter& out, double v) {
    out.markup("<td align='center'> ");
    // Only an exact zero becomes a star; 0.0004 is floored and prints as 0.
    if (v == 0.0)
        out.markup("*");
    else
        out.decimal(floorToThousandths(v));
    out.markup(" </td> ");
}

void appendDifferenceCell(HtmlWriter& out, double v) {
    out.markup("<td align='center'> ").markup(" <b>");
    // The colour follows the value before flooring: -0.0002 is red and prints as -0,001, while
    // 0.0004 is green and prints as 0.
    if (v > 0)
        out.markup(" <font color='#006400'> ");
    else if (v < 0)
        out.markup(" <font color='#FF0000'> ");
    if (v == 0.0)
        out.markup("*");
    else
        out.decimal(floorToThousandths(v));
    out.markup(" </b>").markup(" </td> ");
}

void appendComparisonTail(HtmlWriter& out, const season::NameBuffer& nameA,
                          const ComparisonVector& a, const season::NameBuffer& nameB,
                          const ComparisonVector& b) {
    appendValueRow(out, nameA, a);
    appendValueRow(out, nameB, b);
    const ComparisonVector d = slotDifferences(a, b);
    out.markup(" <tr>").markup("<td>*</td> <td align='center'>*</td>");
    for (double slot : d)
        appendDifferenceCell(out, slot);
    out.markup(" </tr>");

    const double total = differenceTotal(d);
    out.markup(" </table>").markup("<u>Разница</u>: ").markup(" <b>");
    if (total > 0)
        out.markup(" <font color='#006400'> ");
    else if (total < 0)
        out.markup(" <font color='#FF0000'> ");
    // Not floored as the cells are, so it can differ from the sum of the figures shown: two
    // differences of 0.0006 each print as 0 but total 0.0012.
    out.decimal(total);
}

}  // namespace zolta::reports
