/*
 * Turns the main window's controls into two results: an HTML table row, appended cell by cell in
 * column order, and a vector of factor values that lets matches be compared slot by slot. Both
 * parse numbers from the form during the call, so the form has to show the wanted match first. The
 * cell helpers share one opening and closing text, and the strength and coefficient helpers add
 * bold and colour by fixed thresholds.
 */
#include "reports/extended_row.h"

#include <array>
#include <cstddef>
#include <utility>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/number_text.h"
#include "reports/report_tables.h"

namespace zolta::reports {
namespace {

// Each factor's place in the comparison vector, in the order read, so that the first field that
// does not parse is the one reported. K1 and the extra factor share a place.
struct ComparisonRead {
    model::Factor factor;
    // Zero-based, so place 12 is slot 13 in the header's numbering.
    std::size_t place;
};
// Places 2, 4, 5, 8, 9, 10 and 18 have no entry and keep their initial 0. K1 has to stay ahead of
// the extra factor: the other way round, K1 would overwrite the product.
constexpr std::array<ComparisonRead, 13> kComparisonReads = {{{model::Factor::K7, 0},
                                                              {model::Factor::K14, 1},
                                                              {model::Factor::K13, 3},
                                                              {model::Factor::K5, 6},
                                                              {model::Factor::K4, 7},
                                                              {model::Factor::K8, 11},
                                                              {model::Factor::K1, 12},
                                                              {model::Factor::Extra, 12},
                                                              {model::Factor::K10, 13},
                                                              {model::Factor::K2, 14},
                                                              {model::Factor::K18, 15},
                                                              {model::Factor::K11, 16},
                                                              {model::Factor::K12, 17}}};

// These two have to stay ASCII, since composedAscii appends their bytes without converting them to
// the code page.
constexpr std::string_view kCellOpen = "<td align='center'> ";
constexpr std::string_view kCellClose = " </td> ";

void appendTextCell(HtmlWriter& out, std::string_view text) {
    out.composedAscii(kCellOpen).userText(text).composedAscii(kCellClose);
}

void appendIntegerCell(HtmlWriter& out, std::int64_t value) {
    out.composedAscii(kCellOpen).integer(value).composedAscii(kCellClose);
}

// The text is shown as the field holds it, while d alone decides the mark. The closing bold tag is
// written only if the mark opened one.
void appendStrengthCell(HtmlWriter& out, std::string_view text, double d) {
    out.composedAscii(kCellOpen);
    const bool marked = appendStrengthMark(out, d);
    out.userText(text);
    if (marked)
        out.composedAscii("</b> ");
    out.composedAscii(kCellClose);
}

}  // namespace

// Both limits are strict, so exactly 1.1 or 0.9 stays plain. High and low exclude each other,
// which lets one closing bold tag serve both, and it goes inside the underline that was opened
// first.
void appendCoefficientContent(HtmlWriter& out, int tournamentIndex, std::string_view caption,
                              double coefficient) {
    const bool underline = tournamentIndex != 0;
    const bool high = coefficient > 1.1;
    const bool low = coefficient < 0.9;
    if (underline)
        out.composedAscii("<u> ");
    if (high)
        out.composedAscii("<b> <font color='#006400'> ");
    if (low)
        out.composedAscii("<b> <font color='#FF0000'> ");
    out.userText(caption);
    if (high || low)
        out.composedAscii("</b> ");
    if (underline)
        out.composedAscii("</u> ");
}

// On true the caller has to write the closing bold tag. Exactly 10 or -10 gets no mark.
bool appendStrengthMark(HtmlWriter& out, double d) {
    if (d > 10) {
        out.composedAscii("<b> <font color='#006400'> ");
        return true;
    }
    if (d < -10) {
        out.composedAscii("<b> <font color='#FF0000'> ");
        return true;
    }
    return false;
}

void appendExtendedRow(HtmlWriter& out, const ui::TForm1& form, int k, double coefficient) {
    out.composedAscii("<tr> <td> ").integer(k).composedAscii(" </td> ");
    appendTextCell(out, form.Edit24.text());
    // Without a label the cell is still written, empty, so the cells after it keep their columns.
    appendTextCell(out, opponentSuccessLabel(form.ComboBox7.index()).value_or(""));

    // Each field read as its text reads, the number it keeps for it where it has one.
    const double opponent = model::parseDecimal(form.Edit19);
    const double league = model::parseDecimal(form.Edit20);
    appendStrengthCell(out, form.Edit19.text(), opponent - league);
    appendTextCell(out, form.Edit32.text());
    const double own = model::parseDecimal(form.Edit18);
    // The cell shows Edit18, but the difference is still Edit19 minus it: with 70 in Edit19 and 55
    // in Edit18, d is 15 and the 55 turns green.
    appendStrengthCell(out, form.Edit18.text(), opponent - own);
    appendTextCell(out, form.Edit31.text());
    appendTextCell(out, form.Edit20.text());

    appendTextCell(out, tournamentAbbreviation(form.ComboBox5.index()).value_or(""));
    out.composedAscii("<td align='center'> <b>")
        .integer(model::ticketPrice(form.ComboBox4.index()))
        .composedAscii("</b> </td> ");
    appendTextCell(out, form.Edit22.text());
    appendTextCell(out, form.Edit27.text());

    out.composedAscii(kCellOpen);
    appendCoefficientContent(out, form.ComboBox5.index(), form.Label39.caption(), coefficient);
    out.composedAscii(kCellClose);

    appendIntegerCell(out, model::stadiumThousands(form.ComboBox8.index()));
    // Goes in unescaped as ready markup, without the shared cell opening and closing.
    if (const auto cell = resultCell(form.ComboBox1.index()))
        out.markup(*cell);
    if (const auto cell = tacticCell(form.ComboBox10.index()))
        out.markup(*cell);
    for (const model::Factor factor : {model::Factor::K2, model::Factor::K18})
        appendTextCell(out, model::factorField(form, factor).text());
    // The figure runs against the list index: index 0 prints 8, index 3 prints 5.
    appendIntegerCell(out, 8 - form.ComboBox11.index());
    appendIntegerCell(out, 8 - form.ComboBox12.index());
    appendIntegerCell(out, 8 - form.ComboBox121.index());
    out.composedAscii("</tr> ");
}

ComparisonVector readComparisonVector(const ui::TForm1& form) {
    ComparisonVector v{};
    // Reads one field into its place. The comma fold below runs the reads left to right in table
    // order, which the shared place relies on: K1 of 1.5 and then an extra factor of 0.5 leave
    // 0.75 in place 12.
    const auto read = [&form, &v](const ComparisonRead& r) {
        const double value = model::parseDecimal(model::factorField(form, r.factor));
        // The extra factor, read after K1, multiplies it in its place.
        v[r.place] = r.factor == model::Factor::Extra ? v[r.place] * value : value;
    };
    // Unrolled, so that each field and place is a fixed one: the matrix reads a vector for every
    // match.
    [&read]<std::size_t... Read>(std::index_sequence<Read...>) {
        (read(kComparisonReads[Read]), ...);
    }
    (std::make_index_sequence<kComparisonReads.size()>{});
    return v;
}

}  // namespace zolta::reports
