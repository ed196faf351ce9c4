#include "reports/report_handlers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/forecast.h"
#include "model/number_text.h"
#include "model/price_curve.h"
#include "reports/difference_matrix.h"
#include "reports/extended_row.h"
#include "reports/match_comparison.h"
#include "reports/report_files.h"
#include "reports/report_messages.h"
#include "reports/season_report.h"
#include "season/restore_refusals.h"
#include "ui/convert_error.h"
#include "ui/window_state.h"

namespace zolta::reports {
namespace {

// Room for the files of n matches, so that their texts grow without copies: a plain row takes
// some 300 bytes, an extended row some 900 and a matrix cell at most 51.
std::size_t plainReportRoom(std::size_t n) {
    return 1024 + 320 * n;
}
std::size_t extendedReportRoom(std::size_t n) {
    return 1024 + 1024 * n + 52 * n * n;
}

}  // namespace

ReportHandlers::ReportHandlers(ui::TForm1& form, ui::TForm2& reportWindow,
                               season::SeasonData& season, ui::Platform& platform,
                               ChartPointList& chartPoints, model::ForecastHandlers& forecast)
    : m_form(form),
      m_reportWindow(reportWindow),
      m_season(season),
      m_platform(platform),
      m_chartPoints(chartPoints),
      m_forecast(forecast) {}

void ReportHandlers::Form2Create() {
    m_reportWindow.setPosition(420, 35);
}

void ReportHandlers::moveTo(int k) {
    m_form.UpDown1.setPosition(k);
}

int ReportHandlers::storedMatches() const {
    return std::clamp(m_season.MatchCount, 0, season::kMaxRecords);
}

void ReportHandlers::Button4Click() {
    const std::string reportPath = workingPath(kReportFile);
    // The walk moves the current match through the season: the window is put back as the press
    // found it, inputs typed and not applied included, also where a refusal stops the walk.
    const ui::WindowState before(m_form);
    const model::ForecastHandlers::ResultsBasis basis = m_forecast.resultsBasis();
    const auto putBack = [&] {
        before.putBack();
        m_forecast.putBackResultsBasis(basis);
    };
    WrittenReports written;
    try {
        written = walkAndWrite(reportPath);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();

    // Left checked when the file could not be written, so the next press tries again.
    if (written.extended)
        m_form.CheckBox1.setChecked(false);
    if (written.report) {
        m_reportWindow.CppWebBrowser1.navigate(reportPath);
        m_reportWindow.show();
    }
}

std::optional<std::string> ReportHandlers::previewReport() {
    const ui::WindowState before(m_form);
    const model::ForecastHandlers::ResultsBasis basis = m_forecast.resultsBasis();
    // The chart keeps the points of the last press: it draws what the shown report holds.
    ChartPointList points{};
    WalkedPages pages;
    bool walked = true;
    try {
        walkPages(false, pages, points);
    } catch (...) {
        // The press meets the same refusal and says it.
        walked = false;
    }
    before.putBack();
    m_forecast.putBackResultsBasis(basis);
    if (!walked)
        return std::nullopt;
    return std::string(pages.report.bytes());
}

ReportHandlers::WrittenReports ReportHandlers::walkAndWrite(const std::string& reportPath) {
    WalkedPages pages;
    walkPages(m_form.CheckBox1.checked(), pages, m_chartPoints);
    WrittenReports written;
    written.report =
        writeReportFile(m_platform, reportPath, pages.report.bytes(), m_form.latinCaptions);
    if (pages.extendedRows) {
        appendMatrix(pages.extended, storedMatches(), pages.walked);
        written.extended = writeReportFile(m_platform, workingPath(kExtendedFile),
                                           pages.extended.bytes(), m_form.latinCaptions);
    }
    return written;
}

void ReportHandlers::walkPages(bool extended, WalkedPages& pages, ChartPointList& chartPoints) {
    const int n = storedMatches();
    pages.extendedRows = extended;

    double sum = 0.0;
    int count = 0;
    chartPoints.fill(ChartPoint{});
    std::size_t points = 0;

    const int constant =
        model::shapeConstant(m_season.CorrectionConstants, m_form.ComboBox20.index()).value_or(0);

    HtmlWriter report;
    report.reserve(plainReportRoom(static_cast<std::size_t>(n)));
    appendReportHead(report, m_season.TeamName, constant);
    appendPlainHeader(report);
    HtmlWriter extendedReport;
    if (extended) {
        extendedReport.reserve(extendedReportRoom(static_cast<std::size_t>(n)));
        appendReportHead(extendedReport, m_season.TeamName, constant);
        appendExtendedHeader(extendedReport);
    }

    // The quick matrix may take each match's vector from this walk, as the walk restores it.
    WalkedMatches walked;
    for (int k = 1; k <= n; ++k) {
        if (extended)
            noteMoveTo(walked, k, n);
        else
            moveTo(k);
        if (m_form.CheckBox3.checked())
            continue;
        // Read once for the row, the average and the chart.
        const double coefficient = model::parseDecimal(m_form.Label39.caption());
        appendPlainRow(report, m_form, k, coefficient);

        const std::int32_t ceiling = model::attendanceCeiling(m_form.ComboBox8.index());
        const std::int32_t real = m_season.Matches[static_cast<std::size_t>(k - 1)].RealAttendance;
        if (isCountedMatch(real, ceiling, m_form.CheckBox2.checked())) {
            sum += coefficient;
            ++count;
        }
        if (extended)
            appendExtendedRow(extendedReport, m_form, k, coefficient);

        const std::int32_t price = model::ticketPrice(m_form.ComboBox4.index());
        const bool fullHouse = model::parseInteger(m_form.Edit27) == ceiling;
        // The last entry is kept free: a price of 0 ends the list.
        if (points + 1 < chartPoints.size())
            chartPoints[points++] = ChartPoint{price, coefficient, fullHouse ? 1 : 0};
    }

    report.markup(" </table>");
    appendFooter(report, averageCoefficient(sum, count), count, m_form.CheckBox2.checked());
    pages.report = std::move(report);
    pages.extended = std::move(extendedReport);
    pages.walked = std::move(walked);
}

bool ReportHandlers::vectorsDependOnMatchOnly(int n) const {
    // Restoring a filled record sets every input the vector's coefficients come from and runs
    // their handlers, which read only their own list's selection. An empty record or a list
    // index outside its list leaves some coefficient as the previous match had it.
    for (int k = 0; k < n; ++k) {
        if (!m_season.RecordIsFilled(k))
            return false;
        const season::MatchRecord& r = m_season.Matches[static_cast<std::size_t>(k)];
        const std::pair<const ui::ListBox*, int> selections[] = {
            {&m_form.ComboBox1, r.LastHomeResult},  {&m_form.ComboBox3, r.Weather},
            {&m_form.ComboBox4, r.PriceIndex},      {&m_form.ComboBox5, r.Tournament},
            {&m_form.ComboBox7, r.OpponentSuccess}, {&m_form.ComboBox8, r.StadiumIndex},
            {&m_form.ComboBox10, r.LastTactic},     {&m_form.ComboBox11, r.MarketingIndex},
            {&m_form.ComboBox12, r.FanClubIndex},   {&m_form.ComboBox121, r.OpponentFanClubIndex},
            {&m_form.ComboBox17, r.Status},
        };
        for (const auto& [list, index] : selections) {
            if (!list->holds(index))
                return false;
        }
        for (std::size_t i = 0; i < r.LastResults.size(); ++i) {
            if (!m_form.lastResultLists()[i]->holds(r.LastResults[i]))
                return false;
        }
    }
    return true;
}

void ReportHandlers::noteMoveTo(WalkedMatches& walked, int k, int n) {
    const int before = m_form.UpDown1.position();
    const bool last = k == n;
    const std::string forecastBefore = last ? m_form.Edit22.text() : std::string();
    const std::string realBefore = last ? m_form.Edit27.text() : std::string();
    moveTo(k);
    if (!walked.complete)
        return;
    // A move to the match on screen restores nothing: the window may hold edits not applied.
    if (before == k || m_form.UpDown1.position() != k) {
        walked.complete = false;
        return;
    }
    try {
        walked.vectors.push_back(readComparisonVector(m_form));
        walked.figures.push_back(season::restoredFigures(m_form));
    } catch (const ui::ConvertError&) {
        // Left to the walk after the report's file, which meets the same field there.
        walked.complete = false;
        return;
    }
    if (last)
        walked.lastWroteResults = lastRestoreWroteResults(forecastBefore, realBefore);
}

bool ReportHandlers::walkedVectorsHold(int n, const WalkedMatches& walked) const {
    // The quick way's own walk restores match 1 over match n and then every match over the one
    // before, as the report's walk did, so from match 2 on it meets what that walk met. Once its
    // first restore and the move back from n to n - 1 cannot be refused, it would read the
    // vectors the report's walk read and leave the window that walk left, the results
    // included when the last restore wrote them.
    if (n < 2 || !walked.complete || !walked.lastWroteResults)
        return false;
    const double k9 = m_forecast.k9Value();
    const int division = m_form.ComboBox6.index();
    const auto& figures = walked.figures;
    const auto last = static_cast<std::size_t>(n - 1);
    return season::restoreCannotBeRefused(figures[last], figures[0], k9, division) &&
           season::restoreCannotBeRefused(figures[last], figures[last - 1], k9, division);
}

void ReportHandlers::appendMatrix(HtmlWriter& out, int n, const WalkedMatches& walked) {
    if (const std::optional<std::vector<ComparisonVector>> vectors = vectorsReadOnce(n, walked)) {
        // The sums are the same double sums in the same slot order, so the bytes are those of
        // the cell-by-cell walk.
        DifferenceRows rows(*vectors);
        appendDifferenceMatrix(out, m_season, n,
                               [&rows](HtmlWriter& row, int t) { rows.appendRow(row, t); });
        return;
    }
    // Cell by cell, restoring both matches each time: a coefficient carried over from the
    // match shown before depends on the order of the restores, and this order is the report's.
    appendDifferenceMatrix(out, m_season, n, [this, n](HtmlWriter& row, int t) {
        for (int j = 1; j <= n; ++j) {
            moveTo(t);
            const ComparisonVector rowVector = readComparisonVector(m_form);
            moveTo(j);
            const ComparisonVector columnVector = readComparisonVector(m_form);
            appendMatrixCell(row, vectorDifference(columnVector, rowVector));
        }
    });
}

std::optional<std::vector<ComparisonVector>> ReportHandlers::vectorsReadOnce(
    int n, const WalkedMatches& walked) {
    if (!vectorsDependOnMatchOnly(n))
        return std::nullopt;
    // Those the report's walk read where a second walk would read the same, else a walk's.
    std::vector<ComparisonVector> vectors;
    if (walkedVectorsHold(n, walked)) {
        vectors = walked.vectors;
    } else {
        vectors.resize(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) {
            moveTo(k);
            vectors[static_cast<std::size_t>(k - 1)] = readComparisonVector(m_form);
        }
    }
    if (n >= 2 && !endsAsTheCellByCellWalk(n))
        return std::nullopt;
    return vectors;
}

bool ReportHandlers::endsAsTheCellByCellWalk(int n) {
    // The cell-by-cell walk ends moving from the last match to the last but one and back. After
    // these two moves every control shows the last match whatever was shown before, but for
    // the results: they are written only when Edit27Change runs (the colour only for a
    // positive forecast), otherwise they stay as an earlier match left them.
    moveTo(n - 1);
    const bool atLastButOne = m_form.UpDown1.position() == n - 1;
    const std::string forecastBefore = m_form.Edit22.text();
    const std::string realBefore = m_form.Edit27.text();
    moveTo(n);
    // Every move made here is one the cell-by-cell walk makes too, with the same effect, so
    // that walk still leaves what it would have left alone.
    return atLastButOne && m_form.UpDown1.position() == n &&
           lastRestoreWroteResults(forecastBefore, realBefore);
}

bool ReportHandlers::lastRestoreWroteResults(std::string_view forecastBefore,
                                             std::string_view realBefore) const {
    // Edit27Change runs on each change of the forecast or of the real attendance, and the
    // restore writes the stadium's full house into Edit27 before the real attendance.
    const std::string& real = m_form.Edit27.text();
    const bool ran =
        m_form.Edit22.text() != forecastBefore || real != realBefore ||
        real != model::formatInteger(model::attendanceCeiling(m_form.ComboBox8.index()));
    return ran && model::parseInteger(m_form.Edit22) > 0;
}

void ReportHandlers::refuseComparisonNumber(int number, int n) const {
    if (number >= 1 && number <= n)
        return;
    if (n == 0)
        throw ui::UserError(noStoredMatchesMessage(m_form.latinCaptions));
    throw ui::UserError(noSuchMatchMessage(number, n, m_form.latinCaptions));
}

void ReportHandlers::Button6Click() {
    const std::int32_t a = model::parseInteger(m_form.Edit37.text());
    const std::int32_t b = model::parseInteger(m_form.Edit38.text());
    const int n = storedMatches();
    refuseComparisonNumber(a, n);
    refuseComparisonNumber(b, n);

    HtmlWriter out;
    out.markup(kMetaTags).markup(kHeaderTableOpen);
    appendExtendedColumns(out);
    moveTo(a);
    appendExtendedRow(out, m_form, a, model::parseDecimal(m_form.Label39.caption()));
    moveTo(b);
    appendExtendedRow(out, m_form, b, model::parseDecimal(m_form.Label39.caption()));

    moveTo(a);
    const ComparisonVector first = readComparisonVector(m_form);
    moveTo(b);
    const ComparisonVector second = readComparisonVector(m_form);
    appendComparisonTail(out, m_season.Matches[static_cast<std::size_t>(a - 1)].OpponentName, first,
                         m_season.Matches[static_cast<std::size_t>(b - 1)].OpponentName, second);

    writeReportFile(m_platform, workingPath(kExtendedFile), out.bytes(), m_form.latinCaptions);
}

}  // namespace zolta::reports
