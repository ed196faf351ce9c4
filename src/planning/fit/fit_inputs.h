#pragma once
// What the constant fit works from: the season report's listed matches as the report would walk
// them now, each with what its forecast is made of, so that the report's average can be formed
// at any other constant without touching the window. Reading them changes no control.

#include <cstdint>
#include <string>
#include <vector>

#include "model/forecast.h"
#include "model/price_curve.h"
#include "planning/season_walk.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"

namespace zolta::planning {

struct FitMatch {
    int number = 0;                 // the match number, from 1
    bool counted = false;           // it enters the report's average
    std::int32_t storedReal = 0;    // the record's real attendance, which the counting reads
    std::int32_t real = 0;          // Edit27 as the report shows it, which the coefficient divides
    std::int32_t ceiling = 0;       // of the stadium the window shows for it
    model::FactorValues factors{};  // the nineteen factors
    // K9 is the constant Edit25 shows; otherwise fixedK9 (a shape list without a shape falls
    // back to the season's own shape, whose constant typing does not change).
    bool followsConstant = true;
    double fixedK9 = 0.0;
    std::int32_t forecast = 0;  // Edit22 at the present constant
    double coefficient = 0.0;   // Label39 at the present constant
    friend bool operator==(const FitMatch&, const FitMatch&) = default;
};

struct FitInputs {
    std::vector<FitMatch> matches;  // the listed matches, in match order
    std::int32_t presentConstant = 0;
    // Edit25's text: typing that very text changes nothing, so it keeps the present average.
    std::string presentText;
    double presentAverage = 0.0;  // the report's average now
    int counted = 0;              // the matches in that average
};

// `k9` and `curve` are what the forecast and price-curve handlers hold. Throws ui::ConvertError
// where typing a constant would stop on a field that does not parse, and where the report would.
FitInputs collectFitInputs(const ui::TForm1& form, const season::SeasonData& season, double k9,
                           const model::CurveCoefficients& curve);

// A listed match of the walk as the fit works from it; `shownFactors` and `k9` are the window's
// factors and constant, which a match read off the window as it stands was formed from.
FitMatch fitMatchOf(const WalkedMatch& walked, const ui::TForm1& form,
                    const season::SeasonData& season, const model::FactorValues& shownFactors,
                    double k9);

// The product of the nineteen factors without K9, in the recalculation's order.
double otherFactorsProduct(const FitMatch& match);
// Edit22 for the match after `constant` was typed into Edit25.
std::int32_t forecastAt(const FitMatch& match, std::int32_t constant);
// Label39 for the match, as it reads back, after `constant` was typed into Edit25.
double coefficientAt(const FitMatch& match, std::int32_t constant);
// The report's average after `constant` was typed into Edit25: the counted matches'
// coefficients as Label39 reads back, summed in match order and rounded down at the fifth
// decimal.
double reportAverageAt(const FitInputs& inputs, std::int32_t constant);

}  // namespace zolta::planning
