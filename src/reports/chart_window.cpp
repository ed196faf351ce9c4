/*
 * Redraws the price chart on activation from the season's curve shape and anchors, the handlers'
 * coefficients and the shared point list, which it empties afterwards.
 */
#include "reports/chart_window.h"

#include "reports/price_chart.h"

namespace zolta::reports {

ChartWindow::ChartWindow(ui::TForm3& window, const season::SeasonData& season,
                         const model::PriceCurveHandlers& priceCurve, ChartPointList& chartPoints)
    : m_window(window), m_season(season), m_priceCurve(priceCurve), m_chartPoints(chartPoints) {}

void ChartWindow::FormCreate() {
    m_window.setPosition(420, 358);
}

// The report's matches are shown once: the first drawing after a report consumes them.
void ChartWindow::FormActivate() {
    ui::Image& image = m_window.Image1;
    const PriceChartData data{m_season.CurveShape, m_priceCurve.coefficients(), m_season.Anchors,
                              m_chartPoints};
    drawPriceChart(image.beginDrawing(), image.width(), image.height(), data);
    image.finishDrawing();
    // A price of 0 ends the list, so blank entries leave no points for the next activation;
    // clearing before the drawing would lose them unseen.
    m_chartPoints.fill(ChartPoint{});
}

}  // namespace zolta::reports
