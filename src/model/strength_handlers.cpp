#include "model/strength_handlers.h"

#include <cmath>

#include "model/factor_table.h"
#include "model/model_messages.h"
#include "model/number_text.h"
#include "model/strength_coefficients.h"
#include "ui/convert_error.h"

namespace zolta::model {
namespace {

// An empty strength field reads as no strength at all.
void repairEmpty(ui::EditField& field) {
    if (field.text().empty())
        field.setText("0");
}

}  // namespace

StrengthHandlers::StrengthHandlers(ui::TForm1& form) : m_form(form) {}

// Figures are parsed into locals one by one, so that of two bad texts the first is reported.

void StrengthHandlers::Edit18Exit() {
    repairEmpty(m_form.Edit18);
    const float own = strengthFigure(m_form.Edit18);
    const float opponent = strengthFigure(m_form.Edit19);
    const double k13 = strengthK13(own, opponent);
    setGeneralText(factorField(m_form, Factor::K13), k13);
}

void StrengthHandlers::Edit19Exit() {
    repairEmpty(m_form.Edit19);
    const float own = strengthFigure(m_form.Edit18);
    const float opponent = strengthFigure(m_form.Edit19);
    const double k13 = strengthK13(own, opponent);
    const float league = strengthFigure(m_form.Edit20);
    const double k14 = strengthK14(opponent, league);
    setGeneralText(factorField(m_form, Factor::K13), k13);
    setGeneralText(factorField(m_form, Factor::K14), k14);
}

void StrengthHandlers::Edit20Exit() {
    repairEmpty(m_form.Edit20);
    const float opponent = strengthFigure(m_form.Edit19);
    const float league = strengthFigure(m_form.Edit20);
    const double k14 = strengthK14(opponent, league);
    setGeneralText(factorField(m_form, Factor::K14), k14);
}

void StrengthHandlers::Edit34Exit() {
    // No repair here: an empty figure is a conversion error.
    const double ownStars = parseDecimal(m_form.Edit34.text());
    const double opponentStars = parseDecimal(m_form.Edit35.text());
    const double own = parseDecimal(m_form.Edit18.text());
    const double opponent = parseDecimal(m_form.Edit19.text());
    const double k18 = starsK18(ownStars, opponentStars, own, opponent);
    if (!std::isfinite(k18))
        refuseStars();
    setGeneralText(factorField(m_form, Factor::K18), k18);
}

void StrengthHandlers::refuseStars() {
    // A star figure the user has just typed goes back to the text it replaced, as a refused
    // anchor does, so that leaving the field again does not repeat the refusal; K18 stays.
    const ui::EditField* named = nullptr;
    for (ui::EditField* field : {&m_form.Edit34, &m_form.Edit35}) {
        if (field->text() == field->textBeforeEdit())
            continue;
        field->setText(field->textBeforeEdit());
        named = field;
    }
    const bool latin = m_form.latinCaptions;
    if (named)
        throw ui::UserError(starsOutOfRangeMessage(named == &m_form.Edit35, latin));
    // Neither star figure is new: a strength figure left since makes K18 overflow.
    throw ui::UserError(k18OutOfRangeMessage(latin));
}

}  // namespace zolta::model
