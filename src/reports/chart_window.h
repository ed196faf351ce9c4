#pragma once
// The chart window: the price curve, its anchors and the last report's matches.

#include "model/price_curve_handlers.h"
#include "reports/chart_points.h"
#include "season/season_data.h"
#include "ui/secondary_windows.h"

namespace zolta::reports {

class ChartWindow {
public:
    ChartWindow(ui::TForm3& window, const season::SeasonData& season,
                const model::PriceCurveHandlers& priceCurve, ChartPointList& chartPoints);

    void FormCreate();
    void FormActivate();  // draws the chart on Image1, then empties the point list

private:
    ui::TForm3& m_window;
    const season::SeasonData& m_season;
    const model::PriceCurveHandlers& m_priceCurve;
    ChartPointList& m_chartPoints;
};

}  // namespace zolta::reports
