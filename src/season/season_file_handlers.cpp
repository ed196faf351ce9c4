#include "season/season_file_handlers.h"

namespace zolta::season {

SeasonFileHandlers::SeasonFileHandlers(ui::TForm1& form, SeasonData& season, ui::Platform& platform,
                                       model::PriceCurveHandlers& priceCurve,
                                       model::StandingHandlers& standing,
                                       MatchEntryHandlers& matchEntry)
    : m_form(form),
      m_season(season),
      m_platform(platform),
      m_priceCurve(priceCurve),
      m_standing(standing),
      m_matchEntry(matchEntry) {}

void SeasonFileHandlers::LoadSeason(bool) {}
bool SeasonFileHandlers::SaveSeason() {
    return false;
}
void SeasonFileHandlers::Button3Click() {}
void SeasonFileHandlers::Button5Click() {}
bool SeasonFileHandlers::hasUnsavedChanges() const {
    return false;
}

}  // namespace zolta::season
