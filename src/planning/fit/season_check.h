#pragma once
// The season check: what looks wrong in the stored matches, one line per match and problem,
// so the user can go to the match and mend it before trusting a fit.

#include <string>
#include <string_view>
#include <vector>

#include "planning/fit/fit_inputs.h"
#include "season/season_data.h"

namespace zolta::planning {

// With fewer counted matches than this a far coefficient says little about the others.
inline constexpr int kMinOutlierMatches = 8;
// How many spreads of the others a log coefficient may be from their mean.
inline constexpr double kOutlierSpreads = 2.5;

enum class SeasonProblemCode {
    ZeroReal,      // a listed match without real attendance, which the report does not count
    RealRange,     // real attendance above the ceiling or below 0
    ZeroForecast,  // the forecast is 0 while the constant is not
    Outlier,       // the match coefficient is far from the other counted matches'
    Duplicate      // the same inputs as an earlier stored match
};

struct SeasonProblem {
    int match = 0;  // the match number, from 1
    SeasonProblemCode code = SeasonProblemCode::ZeroReal;
    std::string text;  // names the match number and the opponent
    friend bool operator==(const SeasonProblem&, const SeasonProblem&) = default;
};

// "5 (Динамо)", or the number alone for a match without an opponent's name; `number` from 1.
std::string matchLabel(const season::SeasonData& season, int number);

// "zero-real", "real-range", "zero-forecast", "outlier", "duplicate".
std::string_view problemCodeName(SeasonProblemCode code);

// The problems in match order, and in the order of the codes within a match. The listed matches
// come from `inputs`, at the present constant; duplicates are looked for among every filled
// stored record, skipped ones included.
std::vector<SeasonProblem> checkSeason(const FitInputs& inputs, const season::SeasonData& season,
                                       bool latin);

}  // namespace zolta::planning
