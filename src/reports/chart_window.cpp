#include "reports/chart_window.h"

namespace zolta::reports {

ChartWindow::ChartWindow(ui::TForm3& window, const season::SeasonData& season,
                         const model::PriceCurveHandlers& priceCurve, ChartPointList& chartPoints)
    : m_window(window), m_season(season), m_priceCurve(priceCurve), m_chartPoints(chartPoints) {}

void ChartWindow::FormCreate() {
    m_window.setPosition(420, 358);
}
void ChartWindow::FormActivate() {}

}  // namespace zolta::reports
