// The copy of a page the HTML views are given: each cell of a coloured row carries the row's
// colour itself, and nothing else of the page changes.

#include <gtest/gtest.h>

#include "qt/html_view.h"

namespace zolta::qt {
namespace {

// Each case is a page before and after withRowColoursOnCells, and one parameterised test body
// compares the two as whole strings. A changed space, quote or letter case therefore fails just as
// a wrong colour does. A new situation needs only another entry in the list of values.
struct RowColourCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only ASCII
    // letters, digits or underscores.
    const char* name;
    QString page;
    QString shown;
};

class RowColoursOnCells : public testing::TestWithParam<RowColourCase> {};

TEST_P(RowColoursOnCells, GivesEachCellItsRowsColour) {
    EXPECT_EQ(withRowColoursOnCells(GetParam().page), GetParam().shown);
}

// The added attribute follows the tag name directly and copies the row's value with its quoting:
// '#C0C0C0' keeps its quotes, red stays bare. In NestedTable the inner row has no colour, so its
// cell stays plain; the outer red returns for "out" and is gone by "after". <trick> and <tdx>
// merely begin like tr and td, so they neither set nor take a colour.
INSTANTIATE_TEST_SUITE_P(
    HtmlView, RowColoursOnCells,
    testing::Values(
        RowColourCase{"HeaderRow",
                      QStringLiteral("<table> <tr bgcolor='#C0C0C0'> <td> № </td> <td "
                                     "align='center'>Цена</td> </tr> <tr> <td>1</td> </tr>"),
                      QStringLiteral("<table> <tr bgcolor='#C0C0C0'> <td bgcolor='#C0C0C0'> № "
                                     "</td> <td bgcolor='#C0C0C0' align='center'>Цена</td> </tr> "
                                     "<tr> <td>1</td> </tr>")},
        RowColourCase{"CellKeepsItsOwnColour",
                      QStringLiteral("<table><tr bgcolor=red><td bgcolor=\"blue\">a<th>b</table>"),
                      QStringLiteral("<table><tr bgcolor=red><td bgcolor=\"blue\">a<th "
                                     "bgcolor=red>b</table>")},
        // The matrix's header row has no end tag: the next row ends it.
        RowColourCase{"RowEndedByTheNextRow",
                      QStringLiteral("<TABLE><TR BGCOLOR='#C0C0C0'><TD>№<TR><TD>1</TABLE>"),
                      QStringLiteral("<TABLE><TR BGCOLOR='#C0C0C0'><TD bgcolor='#C0C0C0'>№<TR>"
                                     "<TD>1</TABLE>")},
        RowColourCase{"NestedTable",
                      QStringLiteral("<table><tr bgcolor=red><td><table><tr><td>in</td></tr>"
                                     "</table></td><td>out</td></tr></table><td>after"),
                      QStringLiteral("<table><tr bgcolor=red><td bgcolor=red><table><tr><td>in"
                                     "</td></tr></table></td><td bgcolor=red>out</td></tr>"
                                     "</table><td>after")},
        RowColourCase{"TextAndBrokenTagsStay",
                      QStringLiteral("a < b <tdx> <trick bgcolor=red> <td>c <p"),
                      QStringLiteral("a < b <tdx> <trick bgcolor=red> <td>c <p")}),
    [](const testing::TestParamInfo<RowColourCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zolta::qt
