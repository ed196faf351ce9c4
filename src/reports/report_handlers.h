#pragma once
// The season report ("HTML") and the two-match comparison ("Ок").

#include "reports/chart_points.h"
#include "reports/html_writer.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/platform.h"
#include "ui/secondary_windows.h"

namespace zolta::reports {

class ReportHandlers {
public:
    ReportHandlers(ui::TForm1& form, ui::TForm2& reportWindow, season::SeasonData& season,
                   ui::Platform& platform, ChartPointList& chartPoints);

    void Form2Create();   // places the report window
    void Button4Click();  // season report
    void Button6Click();  // two-match comparison

private:
    // Moves the current match; the restore refills every control before this returns.
    void moveTo(int k);
    int storedMatches() const;
    // Whether restoring a match alone decides its comparison vector, whatever was shown before.
    bool vectorsDependOnMatchOnly(int n) const;
    void appendMatrix(HtmlWriter& out, int n);
    void refuseComparisonNumber(int number, int n) const;

    ui::TForm1& m_form;
    ui::TForm2& m_reportWindow;
    season::SeasonData& m_season;
    ui::Platform& m_platform;
    ChartPointList& m_chartPoints;
};

}  // namespace zolta::reports
