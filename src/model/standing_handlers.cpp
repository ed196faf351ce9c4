#include "model/standing_handlers.h"

#include "model/factor_table.h"
#include "model/number_text.h"
#include "model/standing_coefficients.h"

namespace zolta::model {

StandingHandlers::StandingHandlers(ui::TForm1& form, std::int32_t& division)
    : m_form(form), m_division(division) {}

void StandingHandlers::CalcK15(int ownRank, int opponentRank) {
    const double k15 = standingK15(ownRank, opponentRank, m_form.ComboBox6.index());
    ui::EditField& field = factorField(m_form, Factor::K15);
    field.setFontColour(fairPlayColour(k15));
    setGeneralText(field, k15);
}

void StandingHandlers::CalcK16(int ownRank) {
    const double k16 = standingK16(ownRank, m_form.ComboBox6.index());
    ui::EditField& field = factorField(m_form, Factor::K16);
    field.setFontColour(fairPlayColour(k16));
    setGeneralText(field, k16);
}

void StandingHandlers::CalcK19(int ownRank) {
    const double k19 = promotionK19(ownRank, m_form.ComboBox6.index(), m_form.ComboBox17.index());
    setGeneralText(factorField(m_form, Factor::K19), k19);
}

// The ranks are read from their fields each time, as the spin buttons leave them.

void StandingHandlers::Edit31Change() {
    const int own = parseInteger(m_form.Edit31);
    const int opponent = parseInteger(m_form.Edit32);
    CalcK15(own, opponent);
    CalcK16(own);
    CalcK19(own);
}

void StandingHandlers::Edit32Change() {
    const int own = parseInteger(m_form.Edit31);
    const int opponent = parseInteger(m_form.Edit32);
    CalcK15(own, opponent);
}

void StandingHandlers::ComboBox6Change() {
    // The season keeps the division before the factors follow it; they are then those of a
    // new own rank. A typed text that is no division leaves the season's division as it was, so
    // a save never writes a division that no load would take back.
    if (m_form.ComboBox6.index() >= 0)
        m_division = m_form.ComboBox6.index();
    Edit31Change();
}

void StandingHandlers::ComboBox17Change() {
    if (const std::optional<std::string_view> k17 = statusK17(m_form.ComboBox17.index()))
        factorField(m_form, Factor::K17).setText(*k17);
    CalcK19(parseInteger(m_form.Edit31));
}

}  // namespace zolta::model
