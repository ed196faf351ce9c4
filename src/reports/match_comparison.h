#pragma once
// The pieces of the two-match comparison in "matchExt.htm": the value rows of two comparison
// vectors, their difference row and the total. The run is ReportHandlers::Button6Click.

#include "reports/extended_row.h"
#include "reports/html_writer.h"
#include "season/season_data.h"

namespace zolta::reports {

// The difference B[s] - A[s] of every slot.
ComparisonVector slotDifferences(const ComparisonVector& a, const ComparisonVector& b);

// The sum of the differences in slot order, not rounded.
double differenceTotal(const ComparisonVector& d);

// "*" for exactly 0, else the value rounded down to three decimals.
void appendValueCell(HtmlWriter& out, double v);
// Bold, green above 0, red below 0, "*" for exactly 0.
void appendDifferenceCell(HtmlWriter& out, double v);

// The two value rows and the difference row, then the end of the table and the total, whose
// bold and font tags are left open (browsers close them), as in the comparisons users already
// have, so that old and new files compare alike.
void appendComparisonTail(HtmlWriter& out, const season::NameBuffer& nameA,
                          const ComparisonVector& a, const season::NameBuffer& nameB,
                          const ComparisonVector& b);

}  // namespace zolta::reports
