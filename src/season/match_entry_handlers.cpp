#include "season/match_entry_handlers.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/number_text.h"
#include "model/price_curve.h"
#include "model/strength_coefficients.h"
#include "season/deferred_error.h"

namespace zolta::season {
namespace {

using model::Factor;

// List selections travel as signed bytes; -1 (no selection) is stored as 0xFF.
std::int8_t listByte(const ui::ListBox& list) {
    const int index = list.index();
    if (index < std::numeric_limits<std::int8_t>::min() ||
        index > std::numeric_limits<std::int8_t>::max())
        return -1;
    return static_cast<std::int8_t>(index);
}

// A record keeps one result for each of the window's last-result lists.
using LastResultLists =
    std::remove_cvref_t<decltype(std::declval<const ui::TForm1&>().lastResultLists())>;
static_assert(std::tuple_size_v<LastResultLists> ==
              std::tuple_size_v<decltype(MatchRecord::LastResults)>);

}  // namespace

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

int MatchEntryHandlers::currentIndex() const {
    const int index = model::parseInteger(m_form.Edit26.text()) - 1;
    return index >= 0 && index < kMaxRecords ? index : -1;
}

// Field by field in a fixed order: a text that does not parse stops here, and what was stored
// before it stays stored.
void MatchEntryHandlers::StoreMatch(int index) {
    if (index < 0 || index >= kMaxRecords)
        return;
    ui::TForm1& f = m_form;
    MatchRecord& r = m_season.Matches[static_cast<std::size_t>(index)];
    setNameText(r.OpponentName, f.Edit24.text());
    r.OwnRank = model::parseInteger(f.Edit31.text());
    r.OwnSS14 = model::parseDecimal(f.Edit18);
    r.OwnSZ17 = model::parseDecimal(f.Edit34);
    r.OpponentRank = model::parseInteger(f.Edit32.text());
    r.OpponentSS14 = model::parseDecimal(f.Edit19);
    r.OpponentSZ17 = model::parseDecimal(f.Edit35);
    r.LeagueSS14 = model::parseDecimal(f.Edit20);
    r.LastHomeResult = listByte(f.ComboBox1);
    for (std::size_t i = 0; i < r.LastResults.size(); ++i)
        r.LastResults[i] = listByte(*f.lastResultLists()[i]);
    r.Weather = listByte(f.ComboBox3);
    r.PriceIndex = listByte(f.ComboBox4);
    r.TournamentK5 = model::parseDecimal(model::factorField(f, Factor::K5));
    r.Tournament = listByte(f.ComboBox5);
    r.OpponentSuccess = listByte(f.ComboBox7);
    r.StadiumIndex = listByte(f.ComboBox8);
    r.LastTactic = listByte(f.ComboBox10);
    r.MarketingIndex = listByte(f.ComboBox11);
    r.FanClubIndex = listByte(f.ComboBox12);
    r.OpponentFanClubIndex = listByte(f.ComboBox121);
    r.Status = listByte(f.ComboBox17);
    r.RealAttendance = model::truncateToInt32(model::parseDecimal(f.Edit27));
    r.Skip = f.CheckBox3.checked() ? 1 : 0;
}

void MatchEntryHandlers::Button1Click() {
    if (m_season.MatchCount < kMaxCountedMatches)
        ++m_season.MatchCount;
    m_form.UpDown1.setMax(m_season.MatchCount + 1);
    m_form.Button1.setVisible(false);
    // The count label follows the count even when the restore of the new slot is refused.
    DeferredError errors;
    errors.run([&] { m_form.UpDown1.setPosition(m_season.MatchCount + 1); });
    m_form.Label36.setCaption(model::formatInteger(m_season.MatchCount));
    errors.rethrow();
}

void MatchEntryHandlers::Button2Click() {
    const int index = currentIndex();
    if (index < 0)
        return;
    StoreMatch(index);
    m_form.Button3.setVisible(true);
    if (m_season.RecordIsFilled(m_season.MatchCount))
        m_form.Button1.setVisible(true);
}

void MatchEntryHandlers::Edit26Change() {
    const int index = currentIndex();
    if (index < 0)
        return;
    m_forecast.deferResultsDuring(
        [this, index] { restore(restoredEntry(m_season, index, m_form.ComboBox20.index())); });
}

void MatchEntryHandlers::Edit23Change() {
    setNameText(m_season.TeamName, m_form.Edit23.text());
}

// Lists are selected from code, which runs no handler, so each list's handler is called here in
// the order the coefficients depend on one another. The open slot clears the name and leaves the
// ranks, the СЗ-17 figures and the skip flag as they were.
void MatchEntryHandlers::restore(const RestoredEntry& e) {
    ui::TForm1& f = m_form;
    const std::optional<StoredOnlyFigures>& stored = e.stored;
    if (stored) {
        NameTextRoom name;
        f.Edit24.setText(nameText(*stored->opponentName, name));
        model::setGeneralText(f.Edit18, e.ownStrength);
        model::setGeneralText(f.Edit19, e.opponentStrength);
        model::setGeneralText(f.Edit20, e.leagueStrength);
        f.UpDown2.setPosition(stored->ownRank);
        f.UpDown3.setPosition(stored->opponentRank);
        model::setGeneralText(f.Edit34, stored->ownStars);
        model::setGeneralText(f.Edit35, stored->opponentStars);
        model::setGeneralText(
            model::factorField(f, Factor::K13),
            model::strengthK13(model::strengthFigure(f.Edit18), model::strengthFigure(f.Edit19)));
        model::setGeneralText(
            model::factorField(f, Factor::K14),
            model::strengthK14(model::strengthFigure(f.Edit19), model::strengthFigure(f.Edit20)));
    } else {
        // Plain texts: like typed figures, they reach K13 and K14 only when the fields are left.
        f.Edit24.setText("");
        f.Edit18.setText(model::formatGeneral(e.ownStrength));
        f.Edit19.setText(model::formatGeneral(e.opponentStrength));
        f.Edit20.setText(model::formatGeneral(e.leagueStrength));
    }

    f.ComboBox1.setIndex(e.lastHomeResult);
    m_selection.ComboBox1Change();
    for (std::size_t i = 0; i < e.lastResults.size(); ++i)
        f.lastResultLists()[i]->setIndex(e.lastResults[i]);
    m_selection.ComboBox2_1Change();
    f.ComboBox3.setIndex(e.weather);
    f.ComboBox4.setIndex(e.price);
    m_priceCurve.ComboBox4Change();
    f.ComboBox5.setIndex(e.tournament);
    m_selection.ComboBox5Change();
    f.ComboBox7.setIndex(e.opponentSuccess);
    m_selection.ComboBox7Change();
    // Also writes the full-house default into Edit27, which a stored match replaces below.
    f.ComboBox8.setIndex(e.stadium);
    m_selection.ComboBox8Change();
    if (e.constant)
        model::setIntegerText(f.Edit25, e.constant->value);
    f.ComboBox10.setIndex(e.tactic);
    m_selection.ComboBox10Change();
    f.ComboBox11.setIndex(e.marketing);
    m_selection.ComboBox11Change();
    f.ComboBox12.setIndex(e.fanClub);
    f.ComboBox121.setIndex(e.opponentFanClub);
    m_selection.ComboBox12Change();
    f.ComboBox17.setIndex(e.status);
    m_standing.ComboBox17Change();
    if (!stored) {
        // Full house: 120% of the stadium's seats.
        model::setIntegerText(f.Edit27, model::attendanceCeiling(f.ComboBox8.index()));
        return;
    }
    model::setIntegerText(f.Edit27, stored->real);
    model::setGeneralText(
        model::factorField(f, Factor::K18),
        model::starsK18(model::parseDecimal(f.Edit34), model::parseDecimal(f.Edit35),
                        model::parseDecimal(f.Edit18), model::parseDecimal(f.Edit19)));
    f.CheckBox3.setChecked(stored->skip);
    m_forecast.Edit1Change();
}

}  // namespace zolta::season
