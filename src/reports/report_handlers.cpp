#include "reports/report_handlers.h"

namespace zolta::reports {

ReportHandlers::ReportHandlers(ui::TForm1& form, ui::TForm2& reportWindow,
                               season::SeasonData& season, ui::Platform& platform,
                               ChartPointList& chartPoints)
    : m_form(form),
      m_reportWindow(reportWindow),
      m_season(season),
      m_platform(platform),
      m_chartPoints(chartPoints) {}

void ReportHandlers::Form2Create() {
    m_reportWindow.setPosition(420, 35);
}
void ReportHandlers::Button4Click() {}
void ReportHandlers::Button6Click() {}

}  // namespace zolta::reports
