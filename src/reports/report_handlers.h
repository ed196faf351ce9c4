#pragma once
// The season report ("HTML") and the two-match comparison ("Ок").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/forecast_handlers.h"
#include "reports/chart_points.h"
#include "reports/extended_row.h"
#include "reports/html_writer.h"
#include "season/restore_refusals.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/platform.h"
#include "ui/secondary_windows.h"

namespace zolta::reports {

class ReportHandlers {
public:
    ReportHandlers(ui::TForm1& form, ui::TForm2& reportWindow, season::SeasonData& season,
                   ui::Platform& platform, ChartPointList& chartPoints,
                   model::ForecastHandlers& forecast);

    void Form2Create();   // places the report window
    void Button4Click();  // season report
    void Button6Click();  // two-match comparison
    // The page of the season report the press would write now, the window left as it was found
    // and nothing written; none where the walk is refused. The browser lays it out beforehand.
    std::optional<std::string> previewReport();

    virtual ~ReportHandlers() = default;
    ReportHandlers(const ReportHandlers&) = delete;
    ReportHandlers& operator=(const ReportHandlers&) = delete;

protected:
    // What the report's walk read of each match for the matrix, in match order.
    struct WalkedMatches {
        std::vector<ComparisonVector> vectors;
        std::vector<season::RestoredFigures> figures;
        bool complete = true;           // each move restored its match, every field read
        bool lastWroteResults = false;  // the last restore wrote the results
    };
    // The matrix's one quick way: the vectors of matches 1 to n, each read once, taken from the
    // report's walk where they hold; none where restoring a match alone does not decide its
    // vector or the moves made for them leave another window than the cell-by-cell walk would,
    // which then gathers the matrix.
    virtual std::optional<std::vector<ComparisonVector>> vectorsReadOnce(
        int n, const WalkedMatches& walked);

private:
    // Which of the report files the press wrote.
    struct WrittenReports {
        bool report = false;
        bool extended = false;
    };
    // The walk through the season and the files it writes, leaving the window where it ends.
    WrittenReports walkAndWrite(const std::string& reportPath);
    // The report's page and, where asked, the extended report's rows, as the walk gathers them.
    struct WalkedPages {
        HtmlWriter report;
        HtmlWriter extended;
        bool extendedRows = false;
        WalkedMatches walked;
    };
    // Walks the season writing the pages' rows and the chart's points; the window ends at the
    // last match.
    void walkPages(bool extended, WalkedPages& pages, ChartPointList& chartPoints);

    // Moves the current match; the restore refills every control before this returns.
    void moveTo(int k);
    // The report walk's move to match k of n, noting what the restore left for the matrix.
    void noteMoveTo(WalkedMatches& walked, int k, int n);
    int storedMatches() const;
    // Whether restoring a match alone decides its comparison vector, whatever was shown before.
    bool vectorsDependOnMatchOnly(int n) const;
    void appendMatrix(HtmlWriter& out, int n, const WalkedMatches& walked);
    // Whether the vectors the report's walk read are those a second walk would read, leaving
    // the same window, so that only its last two moves are left to make.
    bool walkedVectorsHold(int n, const WalkedMatches& walked) const;
    // Makes the last two moves of the cell-by-cell walk; whether they leave its window.
    bool endsAsTheCellByCellWalk(int n);
    // Whether the restore just made wrote the results (income, coefficient and its colour).
    bool lastRestoreWroteResults(std::string_view forecastBefore,
                                 std::string_view realBefore) const;
    void refuseComparisonNumber(int number, int n) const;

    ui::TForm1& m_form;
    ui::TForm2& m_reportWindow;
    season::SeasonData& m_season;
    ui::Platform& m_platform;
    ChartPointList& m_chartPoints;
    // The constant K9 the walk's forecasts use, and what the results shown were worked out with.
    model::ForecastHandlers& m_forecast;
};

}  // namespace zolta::reports
