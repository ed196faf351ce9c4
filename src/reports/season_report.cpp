/*
 * Builds the HTML of the season report piece by piece into an HtmlWriter that the caller owns. A
 * header function opens the table that the rows then continue, so it has to run before the first
 * row. Row cells are read from the form's controls at the moment of the call, so the window must
 * already show match k. For the average, isCountedMatch picks the matches, averageCoefficient
 * turns their sum and count into the mean, and appendFooter prints both.
 */
#include "reports/season_report.h"

#include <cmath>

#include "model/forecast.h"
#include "model/number_text.h"
#include "reports/extended_row.h"
#include "reports/report_tables.h"

namespace zolta::reports {
namespace {

constexpr std::string_view kCellOpen = "<td align='center'> ";
constexpr std::string_view kCellClose = " </td> ";

}  // namespace

void appendReportHead(HtmlWriter& out, const season::NameBuffer& teamName, int constant) {
    out.markup(kMetaTags).markup("Команда: ").userName(teamName);
    out.markup(" <br>Константа: ").integer(constant);
}

void appendPlainHeader(HtmlWriter& out) {
    // kHeaderTableOpen opens both the table and its header row; the text here closes only the row,
    // so that match rows can follow.
    out.markup("<br> <br> ")
        .markup(kHeaderTableOpen)
        .markup(
            "<td> № </td> <td>Cоперник</td> <td align='center'>турнир</td> <td "
            "align='center'>Цена</td> <td align='center'>Прогноз(посещ.)</td> <td "
            "align='center'>Итог(посещ.)</td> <td align='center'>Коефф.</td> </tr> ");
}

void appendExtendedHeader(HtmlWriter& out) {
    out.markup("<br> <br> ").markup(kHeaderTableOpen);
    appendExtendedColumns(out);
}

void appendExtendedColumns(HtmlWriter& out) {
    // Ends a row it does not open: the caller must have written the opening row tag first, as
    // kHeaderTableOpen does.
    out.markup(
        "<td> № </td> <td>Соперник</td> <td>УсСоп</td> <td>СС-14</td> <td>М</td> "
        "<td>СС-14</td> <td>М</td> <td>ССлиги</td> <td>турнир</td> <td>ЦБ</td> "
        "<td>прогноз</td> <td>реально</td> <td>коефф.</td> <td>Стад.</td> <td>РПосл</td> "
        "<td>УПосл</td> <td>ОЧ15</td> <td>СЗ17</td> <td>Мар</td> <td>Ф-К</td> <td>ФКС</td> "
        "</tr> ");
}

void appendPlainRow(HtmlWriter& out, const ui::TForm1& form, int k, double coefficient) {
    // The cells' own markup is ASCII and goes in as it is.
    out.composedAscii("<tr> ");
    out.composedAscii(kCellOpen).integer(k).composedAscii(kCellClose);
    out.composedAscii(kCellOpen).userText(form.Edit24.text()).composedAscii(kCellClose);
    // An index without an abbreviation still gives a cell, only an empty one, so the later columns
    // stay under their headers.
    out.composedAscii(kCellOpen)
        .markup(tournamentAbbreviation(form.ComboBox5.index()).value_or(""))
        .composedAscii(kCellClose);
    out.composedAscii(kCellOpen)
        .integer(model::ticketPrice(form.ComboBox4.index()))
        .composedAscii(kCellClose);
    out.composedAscii(kCellOpen).userText(form.Edit22.text()).composedAscii(kCellClose);
    out.composedAscii(kCellOpen).userText(form.Edit27.text()).composedAscii(kCellClose);
    out.composedAscii(kCellOpen);
    appendCoefficientContent(out, form.ComboBox5.index(), form.Label39.caption(), coefficient);
    out.composedAscii(kCellClose);
    out.composedAscii("</tr> ");
}

bool isCountedMatch(std::int32_t realAttendance, std::int32_t ceiling, bool withoutFullHouses) {
    // With a ceiling of 12000 and withoutFullHouses set, 11999 counts and 12000 does not; with it
    // clear both count. Zero attendance is left out either way.
    return realAttendance != 0 && (!withoutFullHouses || realAttendance < ceiling);
}

double averageCoefficient(double sum, int count) {
    if (count <= 0)
        return 0.0;
    // A sum of 2.5 over 3 matches gives 83333.33, floored to 83333 and scaled back to 0.83333.
    return std::floor(sum * 100000 / count) * 0.00001;
}

void appendFooter(HtmlWriter& out, double average, int count, bool withoutFullHouses) {
    out.markup(" <br>Ср.Коефф.: <b>").decimal(average).markup("</b>  (<b>").integer(count);
    // The "c" of "c учетом" is a Latin c, as in the reports users already have, so that old and
    // new reports compare and search alike.
    out.markup(withoutFullHouses ? "</b> матчей <u>без</u> учета 120%)"
                                 : "</b> матчей <u>c</u> учетом 120%)");
}

}  // namespace zolta::reports
