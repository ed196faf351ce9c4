#pragma once
// The factor waterfall's window: two stored matches, why their forecasts differ factor by factor,
// the waterfall chart and the real attendance, worked out again from the main window and the
// season after every event while the window shows. It changes neither.

#include <optional>
#include <string>

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "planning/why/factor_waterfall.h"
#include "planning/why/waterfall_chart.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::planning {

class WhyWindow {
public:
    WhyWindow(ui::TFormWhy& window, const ui::TForm1& form, const season::SeasonData& season,
              const model::ForecastHandlers& forecast, const model::PriceCurveHandlers& priceCurve);

    // Places the window and gives it the texts of the caption mode; after the main window's
    // start-up, which decides that mode.
    void FormCreate();
    // Shows the window beside the main one; opened afresh, it compares the match on screen (B)
    // with the one before it (A).
    void ButtonWhyClick();
    // While the window shows: the lists from the season, then the comparison of the two picked
    // matches as restoring each shows it. Until the user picks a match, the two follow the match
    // on screen; a pick outside a shorter season goes back to those.
    void follow();
    // While the window is closed: fills it as its opening would, so that its first opening has
    // only to show it (the browser page asks for it while it is idle).
    void prepare();
    void matchPicked();  // MatchA or MatchB chosen by the user

    // The comparison the window shows; none without two matches or when a field does not parse.
    const std::optional<FactorWaterfall>& waterfall() const { return m_waterfall; }

private:
    void fill();  // what follow and prepare show
    void takeOpeningChoices();
    void pickMatches(int count);
    void show(std::optional<FactorWaterfall> waterfall, const std::string& reason);
    void drawChart();

    ui::TFormWhy& m_window;
    const ui::TForm1& m_form;
    const season::SeasonData& m_season;
    const model::ForecastHandlers& m_forecast;
    const model::PriceCurveHandlers& m_priceCurve;
    std::optional<FactorWaterfall> m_waterfall;
    bool m_userPicked = false;  // the user chose a match since the window opened
    // What the chart was last drawn from, so that an event that changes none of it keeps it.
    bool m_drawn = false;
    std::optional<FactorWaterfall> m_drawnWaterfall;
    WaterfallLabels m_drawnLabels;
    int m_chartWidth = 0;
    int m_chartHeight = 0;
};

}  // namespace zolta::planning
