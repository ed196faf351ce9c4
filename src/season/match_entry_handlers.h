#pragma once
// Applying the window into the current match, adding a match, and restoring a match into the
// window with every coefficient handler replayed in a fixed order.

#include "model/forecast_handlers.h"
#include "model/price_curve_handlers.h"
#include "model/selection_handlers.h"
#include "model/standing_handlers.h"
#include "season/match_restore.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"

namespace zolta::season {

class MatchEntryHandlers {
public:
    MatchEntryHandlers(ui::TForm1& form, SeasonData& season, model::ForecastHandlers& forecast,
                       model::SelectionHandlers& selection, model::StandingHandlers& standing,
                       model::PriceCurveHandlers& priceCurve);

    void StoreMatch(int index);
    void Button1Click();  // "Добавить матч"
    void Button2Click();  // "Применить"
    void Edit26Change();  // restore of the current match
    void Edit23Change();  // own club's name into the season

private:
    // The record of the current match number, or none when the number is outside the table.
    int currentIndex() const;
    // Writes the restored match into the controls, running each change handler in turn.
    void restore(const RestoredEntry& entry);

    ui::TForm1& m_form;
    SeasonData& m_season;
    model::ForecastHandlers& m_forecast;
    model::SelectionHandlers& m_selection;
    model::StandingHandlers& m_standing;
    model::PriceCurveHandlers& m_priceCurve;
};

}  // namespace zolta::season
