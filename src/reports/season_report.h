#pragma once
// The pieces of the season report "match.htm": its head, the plain table rows, the average match
// coefficient and the footer. The run that walks the matches is ReportHandlers::Button4Click.

#include <cstdint>
#include <string_view>

#include "reports/html_writer.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"

namespace zolta::reports {

// Both meta tags, as every HTML file of the program begins.
inline constexpr std::string_view kMetaTags =
    "<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
    "content='text/html; charset=windows-1251'> ";

// The team line and the correction constant line, shared by both season reports.
void appendReportHead(HtmlWriter& out, const season::NameBuffer& teamName, int constant);

// The header row of the plain table (its "Cоперник" begins with a Latin C).
void appendPlainHeader(HtmlWriter& out);
// The extended table with its header row, after two line breaks.
void appendExtendedHeader(HtmlWriter& out);
// The extended table's column headers alone, which the two-match comparison also uses.
void appendExtendedColumns(HtmlWriter& out);

// Opens a table and its grey header row.
inline constexpr std::string_view kHeaderTableOpen =
    "<table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> ";

// The row of match k as the controls show it; `coefficient` is the number Label39 reads as.
void appendPlainRow(HtmlWriter& out, const ui::TForm1& form, int k, double coefficient);

// Whether a listed match enters the average: it has a real attendance and, while "без 120%" is
// checked, that attendance stays below the ceiling of the stadium the window shows for it.
bool isCountedMatch(std::int32_t realAttendance, std::int32_t ceiling, bool withoutFullHouses);

// The mean rounded down at the fifth decimal; 0 with no counted match.
double averageCoefficient(double sum, int count);

void appendFooter(HtmlWriter& out, double average, int count, bool withoutFullHouses);

}  // namespace zolta::reports
