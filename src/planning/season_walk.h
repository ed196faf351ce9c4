#pragma once
// The match coefficients the season report would show, worked out without touching the window.
// The report moves the current match to every stored match in turn, and each move restores the
// match into the controls; this follows those steps on values, with the same coefficient
// functions, from what the window shows now, so the numbers are the report's own.

#include <cstdint>
#include <vector>

#include "model/forecast.h"
#include "model/price_curve.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"

namespace zolta::planning {

struct WalkedMatch {
    int number = 0;            // the match number, from 1
    bool listed = false;       // its skip flag is clear, so the report gives it a row
    bool counted = false;      // it enters the report's average
    double coefficient = 0.0;  // the number of Label39 for it; 0 for a match not listed

    // What Label39 was formed from, so that the forecast can be formed again at another
    // constant. A match read off the window as it stands, before the walk restored any
    // (shownAsIs), has only its ceiling here: its factors and results are the window's fields.
    bool shownAsIs = false;
    model::FactorValues factors{};  // the nineteen factors as the recalculation read them
    double k9 = 0.0;                // the K9 it multiplied by
    // That K9 is the curve shape's constant, which typing another constant into Edit25
    // replaces; false where the restore fell back to the season's own shape.
    bool k9FromEdit25 = true;
    std::int32_t forecast = 0;  // Edit22
    std::int32_t real = 0;      // Edit27, which the coefficient divides
    std::int32_t ceiling = 0;   // of the stadium ComboBox8 shows
    int stadiumIndex = 0;       // ComboBox8, whose ceiling that is
    int priceIndex = 0;         // ComboBox4, the price of the forecast income
};

// One match as restoring it into the window as it stands now shows it: the move to its number
// with the restore and the recalculation, followed on values, also for the match on screen
// (which the restore then writes afresh).
struct RestoredMatch {
    model::FactorValues factors{};  // the nineteen factors the recalculation reads
    double k9 = 0.0;                // the K9 it multiplies by
    std::int32_t forecast = 0;      // Edit22
    std::int32_t real = 0;          // Edit27
};

// Every stored match as the report walks it, in match order. `k9` and `curve` are what the
// forecast and price-curve handlers hold now. Throws ui::ConvertError where the report would
// stop on a text that does not parse.
std::vector<WalkedMatch> walkSeasonReport(const ui::TForm1& form, const season::SeasonData& season,
                                          double k9, const model::CurveCoefficients& curve);

// Match `number` (from 1 to the match count) restored from the window as it stands. Throws as the
// walk does.
RestoredMatch restoreMatchValues(const ui::TForm1& form, const season::SeasonData& season,
                                 double k9, const model::CurveCoefficients& curve, int number);

// The coefficients of the counted matches, in match order.
std::vector<double> countedMatchCoefficients(const ui::TForm1& form,
                                             const season::SeasonData& season, double k9,
                                             const model::CurveCoefficients& curve);

}  // namespace zolta::planning
