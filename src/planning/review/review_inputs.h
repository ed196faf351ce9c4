#pragma once
// What the season review works from: the season report's counted matches as the report would
// walk them now, each with what its forecast is made of, and the price list's curve, so that
// every match can be forecast at every price and at another constant without touching the
// window. Reading them changes no control.

#include <cstdint>
#include <string>
#include <vector>

#include "model/price_curve.h"
#include "planning/fit/fit_inputs.h"
#include "planning/price/price_plan.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"

namespace zolta::planning {

struct ReviewMatch {
    FitMatch fit;          // its factors, constant, forecast, real attendance and coefficient
    int priceIndex = 0;    // ComboBox4 as restoring it shows it
    int stadiumIndex = 0;  // ComboBox8
    friend bool operator==(const ReviewMatch&, const ReviewMatch&) = default;
};

struct ReviewInputs {
    std::vector<ReviewMatch> matches;  // the counted matches, in match order
    int curveShape = 0;                // ComboBox20
    model::CurveCoefficients curve;
    std::string shownK4Text;           // Edit4, which every price keeps without a curve shape
    std::int32_t presentConstant = 0;  // the constant the forecast handlers hold
    std::string presentText;           // Edit25
    bool latinCaptions = false;        // the language of a refusal
    friend bool operator==(const ReviewInputs&, const ReviewInputs&) = default;
};

// `k9` and `curve` are what the forecast and price-curve handlers hold. Throws ui::ConvertError
// where a field does not parse, and ui::UserError where the report would stop.
ReviewInputs collectReviewInputs(const ui::TForm1& form, const season::SeasonData& season,
                                 double k9, const model::CurveCoefficients& curve);

// The planner's inputs for one match: its own factors, constant, stadium and price, with the
// coefficients given as the season's record of how crowds fall from their forecasts.
PlanInputs matchPlanInputs(const ReviewInputs& inputs, const ReviewMatch& match,
                           std::vector<double> coefficients);

}  // namespace zolta::planning
