#pragma once
// The stadium what-if's window: the season's counted matches at the size chosen in its list, the
// totals and the chart of every size, worked out again from the main window after every event
// while the window shows. It changes nothing in the main window or the season.

#include <optional>
#include <string>

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "planning/stadium/stadium_whatif.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::planning {

class StadiumWindow {
public:
    StadiumWindow(ui::TFormStadium& window, const ui::TForm1& form,
                  const season::SeasonData& season, const model::ForecastHandlers& forecast,
                  const model::PriceCurveHandlers& priceCurve);

    // Places the window and gives it the texts of the caption mode; after the main window's
    // start-up, which decides that mode.
    void FormCreate();
    // Shows the window beside the main one; opening it starts at the main window's stadium.
    void ButtonStadiumClick();
    // While the window shows: the what-if at the chosen size from the main window as it is now.
    // A field that does not parse leaves no table, and the total line says why.
    void follow();
    // While the window is closed: fills it as its opening would, so that its first opening has
    // only to show it (the browser page asks for it while it is idle).
    void prepare();
    void sizeChosen();  // a size from the window's list

    // The what-if the window shows; none when there is no size or the main window gave none.
    const std::optional<StadiumWhatIf>& whatIf() const { return m_whatIf; }

private:
    void fill();  // what follow and prepare show
    void takeOpeningChoices();
    void show(std::optional<StadiumWhatIf> whatIf, const std::string& reason);
    void drawChart();

    ui::TFormStadium& m_window;
    const ui::TForm1& m_form;
    const season::SeasonData& m_season;
    const model::ForecastHandlers& m_forecast;
    const model::PriceCurveHandlers& m_priceCurve;
    std::optional<StadiumWhatIf> m_whatIf;
    bool m_shown = false;  // whether the window has shown a what-if or a reason yet
    int m_chartWidth = 0;  // the picture's size at its last drawing
    int m_chartHeight = 0;
};

}  // namespace zolta::planning
