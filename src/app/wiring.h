#pragma once
// The one table that says which handler runs for which control event.

namespace zolta::model {
class ForecastHandlers;
class SelectionHandlers;
class StandingHandlers;
class StrengthHandlers;
}  // namespace zolta::model

namespace zolta::ui {
class TForm1;
}

namespace zolta::app {

class Application;

// The attendance model's rows: the coefficients and the forecast of the main window. The model
// tests wire their window with these alone.
void wireModelEvents(ui::TForm1& form, model::ForecastHandlers& forecast,
                     model::SelectionHandlers& selection, model::StrengthHandlers& strength,
                     model::StandingHandlers& standing);

// Every row: the model's, then the price curve, the match entry, the files, the reports and the
// secondary windows; last, the planning windows following at each event's end.
void wireEvents(Application& app);

}  // namespace zolta::app
