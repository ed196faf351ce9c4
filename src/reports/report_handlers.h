#pragma once
// The season report ("HTML") and the two-match comparison ("Ок").

#include "reports/chart_points.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/form2_controls.h"
#include "ui/platform.h"

namespace zolta::reports {

class ReportHandlers {
public:
    ReportHandlers(ui::TForm1& form, ui::TForm2& reportWindow, season::SeasonData& season,
                   ui::Platform& platform, ChartPointList& chartPoints);

    void Form2Create();   // places the report window
    void Button4Click();  // season report
    void Button6Click();  // two-match comparison

private:
    ui::TForm1& m_form;
    ui::TForm2& m_reportWindow;
    season::SeasonData& m_season;
    ui::Platform& m_platform;
    ChartPointList& m_chartPoints;
};

}  // namespace zolta::reports
