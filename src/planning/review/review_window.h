#pragma once
// The season review's window: a row per counted match, the totals, the forecast's accuracy out
// of sample and the chart of the season's income, worked out again from the main window after
// every event while the window shows. It changes nothing in the main window or the season.

#include <optional>
#include <string>

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "planning/review/season_review.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::planning {

class ReviewWindow {
public:
    ReviewWindow(ui::TFormReview& window, const ui::TForm1& form, const season::SeasonData& season,
                 const model::ForecastHandlers& forecast,
                 const model::PriceCurveHandlers& priceCurve);

    // Places the window and gives it the texts of the caption mode; after the main window's
    // start-up, which decides that mode.
    void FormCreate();
    void ButtonReviewClick();  // shows the window beside the main one
    // While the window shows: the review from the main window as it is now. A field that does
    // not parse leaves no review, and the total line says why.
    void follow();
    // While the window is closed: fills it as its opening would, so that its first opening has
    // only to show it (the browser page asks for it while it is idle).
    void prepare();

    // The review the window shows; none when the main window's fields gave none.
    const std::optional<SeasonReview>& review() const { return m_review; }

private:
    void fill();  // what follow and prepare show
    void show(std::optional<SeasonReview> review, const std::string& reason);
    void drawChart();

    ui::TFormReview& m_window;
    const ui::TForm1& m_form;
    const season::SeasonData& m_season;
    const model::ForecastHandlers& m_forecast;
    const model::PriceCurveHandlers& m_priceCurve;
    std::optional<SeasonReview> m_review;
    std::optional<ReviewInputs> m_inputs;  // what m_review was worked out from
    bool m_shown = false;                  // whether the window has shown a review or a reason yet
    int m_chartWidth = 0;                  // the picture's size at its last drawing
    int m_chartHeight = 0;
};

}  // namespace zolta::planning
