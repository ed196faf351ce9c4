#pragma once
// The price planner's inputs as the main window and the season hold them now; reading them
// changes no control.

#include "model/price_curve.h"
#include "planning/price/price_plan.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"

namespace zolta::planning {

// `k9` and `curve` are what the forecast and price-curve handlers hold (their k9Value() and
// coefficients()): the window shows neither. Throws ui::ConvertError when a factor field other
// than Edit4 does not parse, as the recalculation would.
PlanInputs collectPlanInputs(const ui::TForm1& form, const season::SeasonData& season, double k9,
                             const model::CurveCoefficients& curve);

}  // namespace zolta::planning
