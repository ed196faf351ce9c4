#pragma once
// The two readers of the match the main window shows: its extended report row and its
// comparison vector, the coefficient each input produced. Both read the controls as they stand.

#include <array>
#include <string_view>

#include "reports/html_writer.h"
#include "ui/form1_controls.h"

namespace zolta::reports {

// Slot s (1 to 19) is at index s - 1; the slots of columns without a coefficient stay 0.
using ComparisonVector = std::array<double, 19>;

// The coefficient cell's content: underlined for every tournament but the championship, green
// above 1.1 and red below 0.9, judged on the coefficient as the caption shows it.
void appendCoefficientContent(HtmlWriter& out, int tournamentIndex, std::string_view caption,
                              double coefficient);

// The marks of a strength cell by the difference d of two strengths: green beyond +10, red
// beyond -10; returns whether a bold tag was opened.
bool appendStrengthMark(HtmlWriter& out, double d);

// The 21-cell row of match number k (the result and tactic cells drop out without a selection).
// `coefficient` is the number Label39 reads as, which the caller has read already.
void appendExtendedRow(HtmlWriter& out, const ui::TForm1& form, int k, double coefficient);

ComparisonVector readComparisonVector(const ui::TForm1& form);

}  // namespace zolta::reports
