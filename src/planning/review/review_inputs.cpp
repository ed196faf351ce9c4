/*
 * Gathers from the window and the season what a review needs, then cuts it into the planner's
 * inputs for single matches. collectReviewInputs takes one snapshot, and matchPlanInputs works
 * from that snapshot alone, without the form.
 */
#include "planning/review/review_inputs.h"

#include "model/factor_table.h"
#include "model/number_text.h"
#include "planning/season_walk.h"

namespace zolta::planning {

// The factor fields are read once, before the walk, and the same values go to every match's
// fitMatchOf. Matches the report does not count are left out, so positions in `matches` are not
// match numbers.
ReviewInputs collectReviewInputs(const ui::TForm1& form, const season::SeasonData& season,
                                 double k9, const model::CurveCoefficients& curve) {
    const model::FactorValues shownFactors = model::readFactorFields(form);
    ReviewInputs inputs;
    inputs.curveShape = form.ComboBox20.index();
    inputs.curve = curve;
    inputs.shownK4Text = form.Edit4.text();
    inputs.presentConstant = model::truncateToInt32(k9);
    inputs.presentText = form.Edit25.text();
    inputs.latinCaptions = form.latinCaptions;
    for (const WalkedMatch& walked : walkSeasonReport(form, season, k9, curve))
        if (walked.counted)
            inputs.matches.push_back({fitMatchOf(walked, form, season, shownFactors, k9),
                                      walked.priceIndex, walked.stadiumIndex});
    return inputs;
}

// Factors, constant, stadium and price come from the match; the curve, its shape, the K4 text and
// the language are shared by the season.
PlanInputs matchPlanInputs(const ReviewInputs& inputs, const ReviewMatch& match,
                           std::vector<double> coefficients) {
    PlanInputs plan;
    plan.factors = match.fit.factors;
    // The K9 the match's recalculation multiplied by.
    plan.k9 = match.fit.fixedK9;
    plan.stadiumIndex = match.stadiumIndex;
    plan.curveShape = inputs.curveShape;
    plan.curve = inputs.curve;
    plan.shownK4Text = inputs.shownK4Text;
    plan.currentPriceIndex = match.priceIndex;
    plan.matchCoefficients = std::move(coefficients);
    plan.latinCaptions = inputs.latinCaptions;
    return plan;
}

}  // namespace zolta::planning
