#pragma once
// The constant fit's window: the plain fit and the fit with sold-out matches as lower bounds
// beside the present constant, the chart of forecast against real attendance and the season
// check, worked out again from the main window after every event while the window shows. It
// changes the main window only as the user would there: Apply types a constant into Edit25, a
// point of the chart or a line of the check moves to its match.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "planning/fit/censored_fit.h"
#include "planning/fit/constant_fit.h"
#include "planning/fit/fit_points.h"
#include "planning/fit/season_check.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::planning {

// Which constant the chart is drawn at: the items of the window's list, in order.
enum class ChartConstant { Present, Plain, Censored };

// Everything the window shows, from one reading of the main window.
struct FitResults {
    PlainFit plain;
    CensoredFit censored;
    std::int32_t chartConstant = 0;  // the constant the points are at
    std::vector<FitPoint> points;
    std::vector<SeasonProblem> problems;
    friend bool operator==(const FitResults&, const FitResults&) = default;
};

class FitWindow {
public:
    FitWindow(ui::TFormFit& window, ui::TForm1& form, const season::SeasonData& season,
              const model::ForecastHandlers& forecast, const model::PriceCurveHandlers& priceCurve);

    // Places the window and gives it the texts of the caption mode; after the main window's
    // start-up, which decides that mode.
    void FormCreate();
    void ButtonFitClick();  // shows the window beside the main one
    // While the window shows: the fits, the chart and the check from the main window as it is
    // now. A field that does not parse leaves no fit, and the plain fit's line says why.
    void follow();
    // While the window is closed: fills it as its opening would, so that its first opening has
    // only to show it (the browser page asks for it while it is idle).
    void prepare();
    void applyPlainClicked();     // the plain fit's constant into Edit25, as typed
    void applyCensoredClicked();  // the censored fit's constant into Edit25, as typed
    void chartConstantChosen();   // the chart at another of the three constants
    void pointClicked();          // a point of the chart: the main window moves to its match
    void problemChosen();         // a line of the check: the main window moves to its match

    // What the window shows; none when the main window's fields gave nothing to fit.
    const std::optional<FitResults>& results() const { return m_results; }
    // Why there is nothing to fit (the refusal's own text); empty while there is.
    const std::string& failure() const { return m_failure; }

private:
    void fill();  // what follow and prepare show
    void show(std::optional<FitResults> results, std::string failure);
    void drawChart();
    void applyConstant(std::int32_t constant);
    void moveToMatch(int match);
    int currentMatch() const;

    ui::TFormFit& m_window;
    ui::TForm1& m_form;
    const season::SeasonData& m_season;
    const model::ForecastHandlers& m_forecast;
    const model::PriceCurveHandlers& m_priceCurve;
    std::optional<FitResults> m_results;
    std::string m_failure;
    bool m_shown = false;  // whether the window has shown results or a failure yet
    int m_chartWidth = 0;  // the picture's size at its last drawing
    int m_chartHeight = 0;
};

}  // namespace zolta::planning
