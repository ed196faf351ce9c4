#include "season/match_entry_handlers.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "model/forecast.h"
#include "model/number_text.h"
#include "model/price_curve.h"
#include "model/strength_coefficients.h"
#include "season/deferred_error.h"

namespace zolta::season {
namespace {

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
    r.TournamentK5 = model::parseDecimal(f.Edit5);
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
    m_forecast.deferResultsDuring([this, index] {
        if (m_season.RecordIsFilled(index))
            restoreStoredMatch(m_season.Matches[static_cast<std::size_t>(index)]);
        else
            restoreNewMatch();
    });
}

void MatchEntryHandlers::Edit23Change() {
    setNameText(m_season.TeamName, m_form.Edit23.text());
}

// Lists are selected from code, which runs no handler, so each list's handler is called here in
// the order the coefficients depend on one another.
void MatchEntryHandlers::restoreStoredMatch(const MatchRecord& r) {
    ui::TForm1& f = m_form;
    NameTextRoom name;
    f.Edit24.setText(nameText(r.OpponentName, name));
    model::setGeneralText(f.Edit18, r.OwnSS14);
    model::setGeneralText(f.Edit19, r.OpponentSS14);
    model::setGeneralText(f.Edit20, r.LeagueSS14);
    f.UpDown2.setPosition(r.OwnRank);
    f.UpDown3.setPosition(r.OpponentRank);
    model::setGeneralText(f.Edit34, r.OwnSZ17);
    model::setGeneralText(f.Edit35, r.OpponentSZ17);
    model::setGeneralText(f.Edit13, model::strengthK13(model::strengthFigure(f.Edit18),
                                                       model::strengthFigure(f.Edit19)));
    model::setGeneralText(f.Edit14, model::strengthK14(model::strengthFigure(f.Edit19),
                                                       model::strengthFigure(f.Edit20)));

    f.ComboBox1.setIndex(r.LastHomeResult);
    m_selection.ComboBox1Change();
    for (std::size_t i = 0; i < r.LastResults.size(); ++i)
        f.lastResultLists()[i]->setIndex(r.LastResults[i]);
    m_selection.ComboBox2_1Change();
    f.ComboBox3.setIndex(r.Weather);
    f.ComboBox4.setIndex(r.PriceIndex);
    m_priceCurve.ComboBox4Change();
    f.ComboBox5.setIndex(r.Tournament);
    m_selection.ComboBox5Change();
    f.ComboBox7.setIndex(r.OpponentSuccess);
    m_selection.ComboBox7Change();
    // Also writes the full-house default into Edit27, replaced by the real attendance below.
    f.ComboBox8.setIndex(r.StadiumIndex);
    m_selection.ComboBox8Change();
    restoreCorrectionConstant();
    f.ComboBox10.setIndex(r.LastTactic);
    m_selection.ComboBox10Change();
    f.ComboBox11.setIndex(r.MarketingIndex);
    m_selection.ComboBox11Change();
    f.ComboBox12.setIndex(r.FanClubIndex);
    f.ComboBox121.setIndex(r.OpponentFanClubIndex);
    m_selection.ComboBox12Change();
    f.ComboBox17.setIndex(r.Status);
    m_standing.ComboBox17Change();
    model::setIntegerText(f.Edit27, r.RealAttendance);
    model::setGeneralText(
        f.Edit33, model::starsK18(model::parseDecimal(f.Edit34), model::parseDecimal(f.Edit35),
                                  model::parseDecimal(f.Edit18), model::parseDecimal(f.Edit19)));
    f.CheckBox3.setChecked(r.Skip == 1);
    m_forecast.Edit1Change();
}

// The open slot starts from the last stored match's club figures and settings. Ranks, the
// СЗ-17 figures and the skip flag stay as they were.
void MatchEntryHandlers::restoreNewMatch() {
    ui::TForm1& f = m_form;
    const int lastIndex = m_season.MatchCount - 1;
    const MatchRecord* last = lastIndex >= 0 && lastIndex < kMaxRecords
                                  ? &m_season.Matches[static_cast<std::size_t>(lastIndex)]
                                  : nullptr;

    f.Edit24.setText("");
    f.Edit18.setText(last ? model::formatGeneral(last->OwnSS14) : "0");
    f.Edit19.setText("0");
    f.Edit20.setText(last ? model::formatGeneral(last->LeagueSS14) : "0");
    f.ComboBox1.setIndex(1);
    m_selection.ComboBox1Change();
    for (ui::ListBox* list : f.lastResultLists())
        list->setIndex(1);
    m_selection.ComboBox2_1Change();
    f.ComboBox3.setIndex(0);
    f.ComboBox4.setIndex(20);  // "40$"
    m_priceCurve.ComboBox4Change();
    f.ComboBox5.setIndex(last ? last->Tournament : 0);
    m_selection.ComboBox5Change();
    f.ComboBox7.setIndex(0);
    m_selection.ComboBox7Change();
    f.ComboBox8.setIndex(last ? last->StadiumIndex : 0);
    m_selection.ComboBox8Change();
    restoreCorrectionConstant();
    f.ComboBox10.setIndex(last ? last->LastTactic : 6);  // "4-4-2"
    m_selection.ComboBox10Change();
    f.ComboBox11.setIndex(last ? last->MarketingIndex : 8);  // level 0
    m_selection.ComboBox11Change();
    f.ComboBox12.setIndex(last ? last->FanClubIndex : 8);
    f.ComboBox121.setIndex(8);
    m_selection.ComboBox12Change();
    f.ComboBox17.setIndex(last ? last->Status : 1);  // "Неизменился"
    m_standing.ComboBox17Change();
    // Full house: 120% of the stadium's seats.
    model::setIntegerText(f.Edit27, model::attendanceCeiling(f.ComboBox8.index()));
}

// The constant of the shape the list shows; a shape list left without a valid selection falls
// back to the season's shape instead of reading outside the three constants.
void MatchEntryHandlers::restoreCorrectionConstant() {
    const auto& constants = m_season.CorrectionConstants;
    std::optional<std::int32_t> constant =
        model::shapeConstant(constants, m_form.ComboBox20.index());
    if (!constant)
        constant = model::shapeConstant(constants, m_season.CurveShape);
    if (constant)
        model::setIntegerText(m_form.Edit25, *constant);
}

}  // namespace zolta::season
