#include "season/match_entry_handlers.h"

namespace zolta::season {

MatchEntryHandlers::MatchEntryHandlers(ui::TForm1& form, SeasonData& season,
                                       model::ForecastHandlers& forecast,
                                       model::SelectionHandlers& selection,
                                       model::StandingHandlers& standing,
                                       model::PriceCurveHandlers& priceCurve)
    : m_form(form),
      m_season(season),
      m_forecast(forecast),
      m_selection(selection),
      m_standing(standing),
      m_priceCurve(priceCurve) {}

void MatchEntryHandlers::StoreMatch(int) {}
void MatchEntryHandlers::Button1Click() {}
void MatchEntryHandlers::Button2Click() {}
void MatchEntryHandlers::Edit26Change() {}
void MatchEntryHandlers::Edit23Change() {}

}  // namespace zolta::season
