#pragma once
// The price planner's window: the table of every price for the match on screen, the spread it
// rests on and the chart, worked out again from the main window after every event while the
// window shows. Choosing a row picks that price in the main window, as the user would there.

#include <optional>
#include <string>

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "planning/price/price_export.h"
#include "planning/price/price_plan.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/platform.h"
#include "ui/secondary_windows.h"

namespace zolta::planning {

class PlanWindow {
public:
    PlanWindow(ui::TFormPlan& window, ui::TForm1& form, const season::SeasonData& season,
               const model::ForecastHandlers& forecast, const model::PriceCurveHandlers& priceCurve,
               ui::Platform& platform);

    // Places the window and gives it the texts of the caption mode; after the main window's
    // start-up, which decides that mode.
    void FormCreate();
    void ButtonPlanClick();  // shows the window beside the main one
    // While the window shows: the table, the range line and the chart from the main window as it
    // is now. A field that does not parse leaves no table, and the range line says why.
    void follow();
    // While the window is closed: fills it as its opening would, so that its first opening has
    // only to show it (the browser page asks for it while it is idle).
    void prepare();
    void rowChosen();      // a row of the table: its price in ComboBox4
    void exportClicked();  // the table into a workbook or a CSV file through the save dialog

    // The table the window shows; none when the main window's fields gave none.
    const std::optional<PriceTable>& table() const { return m_table; }

private:
    void fill();  // what follow and prepare show
    void show(std::optional<PriceTable> table, const std::string& reason);
    void drawChart();

    ui::TFormPlan& m_window;
    ui::TForm1& m_form;
    const season::SeasonData& m_season;
    const model::ForecastHandlers& m_forecast;
    const model::PriceCurveHandlers& m_priceCurve;
    ui::Platform& m_platform;
    std::optional<PriceTable> m_table;
    model::PriceCoefficientTexts m_k4Texts;  // K4's texts, kept from one fill to the next
    PriceExport m_export;
    bool m_shown = false;  // whether the window has shown a table or a reason yet
    int m_chartWidth = 0;  // the picture's size at its last drawing
    int m_chartHeight = 0;
};

}  // namespace zolta::planning
