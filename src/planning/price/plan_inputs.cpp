/*
 * Copies what the price calculation needs out of the main window and the season into one
 * PlanInputs value, so that the calculation itself need not touch a control. The caller's K9 and
 * curve are stored in it and also used to work out the season's match coefficients, which keeps
 * both on the same basis.
 */
#include "planning/price/plan_inputs.h"

#include "model/factor_table.h"
#include "model/number_text.h"
#include "planning/season_walk.h"

namespace zolta::planning {

PlanInputs collectPlanInputs(const ui::TForm1& form, const season::SeasonData& season, double k9,
                             const model::CurveCoefficients& curve) {
    PlanInputs inputs;
    // Edit4 is left out: picking a price writes it before anything reads it.
    for (std::size_t slot = 0; slot < inputs.factors.size(); ++slot)
        if (slot != kPriceFactorSlot)
            inputs.factors[slot] = model::parseDecimal(model::factorFieldAt(form, slot));
    inputs.k9 = k9;
    inputs.stadiumIndex = form.ComboBox8.index();
    inputs.curveShape = form.ComboBox20.index();
    inputs.curve = curve;
    inputs.shownK4Text = model::factorField(form, model::Factor::K4).text();
    inputs.currentPriceIndex = form.ComboBox4.index();
    inputs.latinCaptions = form.latinCaptions;
    inputs.matchCoefficients = countedMatchCoefficients(form, season, k9, curve);
    return inputs;
}

}  // namespace zolta::planning
