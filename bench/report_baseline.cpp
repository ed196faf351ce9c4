/*
 * Rebuilds the season report's files from captured pieces. capture reads the finished files from
 * the working folder, keeps their text parts and steps the window through the matches for numbers
 * and vectors. plainBytes and extendedBytes then compose from that store alone, without the
 * window, and write sends their results to disk. The report must have been written for the same
 * season before capture, with its extended file when that is asked for.
 */
#include "report_baseline.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "model/forecast.h"
#include "model/number_text.h"
#include "reports/difference_matrix.h"
#include "reports/extended_row.h"
#include "reports/html_writer.h"
#include "reports/report_files.h"
#include "reports/report_tables.h"
#include "ui/cp1251.h"
#include "ui/file_io.h"

namespace zolta::bench {
namespace {

std::string fileBytes(std::string_view name) {
    return ui::readFile(std::string(name)).value_or(std::string());
}

// A temporary file of a fixed name, then a rename over the target.
void writeThroughTemporary(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // A short write counts as failed, so the target keeps its former bytes instead of taking a
    // partial file.
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (written)
        std::rename(temporary.c_str(), path.c_str());
}

void appendNumber(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars has room and its
    // error code needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Thousandths with a decimal comma and no trailing zeros: 1234 is "1,234", -50 is "-0,05".
void appendThousandths(std::string& out, std::int64_t thousandths) {
    // The sign goes out by itself because the whole part can be zero: -50 / 1000 is 0, which would
    // lose the minus.
    if (thousandths < 0)
        out += '-';
    const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
    appendNumber(out, magnitude / 1000);
    const auto fraction = static_cast<int>(magnitude % 1000);
    if (fraction == 0)
        return;
    const char digits[3] = {static_cast<char>('0' + fraction / 100),
                            static_cast<char>('0' + fraction / 10 % 10),
                            static_cast<char>('0' + fraction % 10)};
    std::size_t length = 3;
    // Stops without a bounds check, since a nonzero fraction has a digit other than '0': 50 gives
    // "050", cut to "05".
    while (digits[length - 1] == '0')
        --length;
    out += ',';
    out.append(digits, length);
}

std::string cp1251(std::string_view utf8, bool escape) {
    std::string bytes;
    reports::appendHtmlText(bytes, utf8, escape);
    return bytes;
}

}  // namespace

ReportBaseline ReportBaseline::capture(app::Application& app, bool extended) {
    ReportBaseline baseline;
    baseline.m_plainFile = fileBytes(reports::kReportFile);
    // This marker is the "<tr> " and cell opening that plainBytes writes for a row, so head, rows
    // and foot join without a gap or overlap. The two must change together.
    const std::size_t firstRow = baseline.m_plainFile.find("<tr> <td align='center'> ");
    const std::size_t tableEnd = baseline.m_plainFile.rfind(" </table>");
    baseline.m_plainHead = baseline.m_plainFile.substr(0, firstRow);
    baseline.m_plainFoot = baseline.m_plainFile.substr(tableEnd);

    const ui::TForm1& f = app.Form1;
    const int n = app.Season.MatchCount;
    std::vector<reports::ComparisonVector> vectors;
    for (int k = 1; k <= n; ++k) {
        app.perform([&app, k] { app.Form1.UpDown1.setPosition(k); });
        vectors.push_back(reports::readComparisonVector(f));
        baseline.m_rowNames.emplace_back(
            season::nameBytes(app.Season.Matches[static_cast<std::size_t>(k - 1)].OpponentName));
        // A match with CheckBox3 set gets no plain row, but its vector and name are already
        // stored: the matrix covers all n matches.
        if (f.CheckBox3.checked())
            continue;
        // The coefficient is read back from its caption through a double, where 1.005 * 1000 falls
        // just under 1005; llround restores the whole number that truncation would miss.
        baseline.m_rows.push_back(PlainRow{
            k, cp1251(f.Edit24.text(), true),
            cp1251(reports::tournamentAbbreviation(f.ComboBox5.index()).value_or(""), false),
            f.ComboBox5.index() != 0, model::ticketPrice(f.ComboBox4.index()),
            model::parseInteger(f.Edit22.text()), model::parseInteger(f.Edit27.text()),
            std::llround(model::parseDecimal(f.Label39.caption()) * 1000)});
    }
    // Leaves m_extendedFile empty, which extendedBytes and write take as the sign that there is no
    // extended report.
    if (!extended)
        return baseline;

    baseline.m_extendedFile = fileBytes(reports::kExtendedFile);
    // Cut just before the text that extendedBytes puts first in its header, so that text appears
    // once.
    baseline.m_extendedRows =
        baseline.m_extendedFile.substr(0, baseline.m_extendedFile.find("</table> <br> <table"));
    // Row by row, n * n values, in the order extendedBytes reads them. The column's vector is the
    // first argument; swapping the two could change signs and colours.
    for (const reports::ComparisonVector& row : vectors) {
        for (const reports::ComparisonVector& column : vectors)
            baseline.m_cells.push_back(reports::vectorDifference(column, row));
    }
    return baseline;
}

std::string ReportBaseline::plainBytes() const {
    // Spaces and tag order matter here, as matchesReport compares byte for byte.
    static constexpr std::string_view kCellOpen = "<td align='center'> ";
    static constexpr std::string_view kCellClose = " </td> ";
    const auto cell = [](std::string& out, std::string_view text) {
        out += kCellOpen;
        out += text;
        out += kCellClose;
    };
    const auto numberCell = [](std::string& out, std::int64_t value) {
        out += kCellOpen;
        appendNumber(out, value);
        out += kCellClose;
    };
    std::string out;
    out.reserve(m_plainFile.size());
    out += m_plainHead;
    for (const PlainRow& row : m_rows) {
        out += "<tr> ";
        numberCell(out, row.number);
        cell(out, row.name);
        cell(out, row.tournament);
        numberCell(out, row.price);
        numberCell(out, row.forecast);
        numberCell(out, row.real);
        out += kCellOpen;
        // Both limits are strict: 1101 is green and 899 red, while 1100 and 900 stay uncoloured.
        const bool high = row.coefficientThousandths > 1100;
        const bool low = row.coefficientThousandths < 900;
        if (row.underlined)
            out += "<u> ";
        if (high)
            out += "<b> <font color='#006400'> ";
        if (low)
            out += "<b> <font color='#FF0000'> ";
        appendThousandths(out, row.coefficientThousandths);
        if (high || low)
            out += "</b> ";
        if (row.underlined)
            out += "</u> ";
        out += kCellClose;
        out += "</tr> ";
    }
    out += m_plainFoot;
    return out;
}

std::string ReportBaseline::extendedBytes() const {
    if (m_extendedFile.empty())
        return {};
    // Converted on the first call and kept, so later calls don't pay for it.
    static const std::string header = ui::toCp1251(
        "</table> <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> "
        "<td>№</td> <td>Соперник</td>");
    const auto n = static_cast<std::int64_t>(m_rowNames.size());
    std::string out;
    out.reserve(m_extendedFile.size());
    out += m_extendedRows;
    out += header;
    for (std::int64_t column = 1; column <= n; ++column) {
        out += " <td>";
        appendNumber(out, column);
        out += " </td>";
    }
    // Runs through m_cells without an index; capture stores one name per vector, so n * n steps
    // end exactly at its end.
    const double* cell = m_cells.data();
    for (std::int64_t row = 1; row <= n; ++row) {
        out += " <tr> <td>";
        appendNumber(out, row);
        out += ". </td> <td>";
        out += m_rowNames[static_cast<std::size_t>(row - 1)];
        out += " </td>";
        for (std::int64_t column = 1; column <= n; ++column) {
            const double d = *cell++;
            out += " <td> <b>";
            // The colour goes by the unrounded difference: 0.4004 is green though it prints as
            // "0,4".
            if (d > 0.4)
                out += " <font color='#006400'> ";
            else if (d < -0.4)
                out += " <font color='#FF0000'> ";
            // Rounds down, not towards zero: -0.1234 becomes -124 and prints as "-0,124".
            appendThousandths(out, static_cast<std::int64_t>(std::floor(d * 1000)));
            out += " </b> </td>";
        }
        out += " </tr>";
    }
    out += "</table>";
    return out;
}

void ReportBaseline::write() const {
    writeThroughTemporary("baseline-" + std::string(reports::kReportFile), plainBytes());
    if (!m_extendedFile.empty())
        writeThroughTemporary("baseline-" + std::string(reports::kExtendedFile), extendedBytes());
}

}  // namespace zolta::bench
