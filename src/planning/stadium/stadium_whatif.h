#pragma once
// The stadium what-if: every match the season report counts, played again at another stadium
// size. Only K8 and the full-house ceiling follow the size; every other factor stays as restoring
// the match shows it, and the forecast and income come from the recalculation's own arithmetic,
// so at a match's own size the figures are its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/factor_table.h"
#include "model/forecast.h"
#include "model/price_curve.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/ticket_lists.h"

namespace zolta::planning {

// A size for each item of the stadium list.
using ui::kStadiumCount;
// K8's place among the factors, as the recalculation multiplies them.
inline constexpr std::size_t kStadiumFactorSlot = model::fieldSlot(model::Factor::K8);

using ui::stadiumText;

// A counted match as restoring it shows it in the main window.
struct StadiumMatch {
    int number = 0;
    std::string opponent;           // UTF-8
    model::FactorValues factors{};  // the nineteen factor fields, K8 of its own stadium
    double k9 = 0.0;
    int priceIndex = 0;    // ComboBox4
    int stadiumIndex = 0;  // ComboBox8
};

struct StadiumInputs {
    std::vector<StadiumMatch> matches;  // the counted matches, in match order
    int presentStadium = 0;             // the main window's ComboBox8; -1 for none
    bool latinCaptions = false;         // the language of a refusal
};

// Reads the season as the report would walk it from the main window as it is now, changing no
// control. `k9` and `curve` are what the forecast and price-curve handlers hold. Throws
// ui::ConvertError where a field does not parse, and ui::UserError where the report would stop.
StadiumInputs collectStadiumInputs(const ui::TForm1& form, const season::SeasonData& season,
                                   double k9, const model::CurveCoefficients& curve);

// One match at one stadium size, as the main window would show it.
struct StadiumForecast {
    std::int32_t forecast = 0;  // Edit22
    std::int32_t expected = 0;  // the forecast capped at the ceiling
    std::int32_t income = 0;    // Edit21
    bool fullHouse = false;     // the forecast reaches the ceiling
    friend bool operator==(const StadiumForecast&, const StadiumForecast&) = default;
};

// The match as restoring it shows it, at its own stadium. None where the main window would
// refuse the figures as out of range.
std::optional<StadiumForecast> ownForecast(const StadiumMatch& match);
// The match after choosing stadium `stadiumIndex` in ComboBox8: K8 as that writes it into Edit8,
// and that stadium's ceiling. None where the main window would refuse the figures.
std::optional<StadiumForecast> forecastAtStadium(const StadiumMatch& match, int stadiumIndex);

struct StadiumRow {
    int match = 0;
    std::string opponent;
    int ownStadium = 0;   // the stadium list's index of the match's own stadium
    StadiumForecast own;  // at its own stadium
    StadiumForecast chosen;
    friend bool operator==(const StadiumRow&, const StadiumRow&) = default;
};

struct StadiumTotals {
    std::int64_t incomeOwn = 0;
    std::int64_t incomeChosen = 0;
    int fullHousesOwn = 0;
    int fullHousesChosen = 0;
    friend bool operator==(const StadiumTotals&, const StadiumTotals&) = default;
};

// The season's income with every counted match at one stadium size; none where a match's
// figures would be refused there.
struct StadiumPoint {
    int stadiumIndex = 0;
    std::optional<std::int64_t> income;
    int fullHouses = 0;
    friend bool operator==(const StadiumPoint&, const StadiumPoint&) = default;
};

struct StadiumWhatIf {
    int stadiumIndex = 0;    // the size chosen
    int presentStadium = 0;  // the main window's
    std::vector<StadiumRow> rows;
    StadiumTotals totals;
    std::vector<StadiumPoint> curve;  // every size of the list, in its order
    friend bool operator==(const StadiumWhatIf&, const StadiumWhatIf&) = default;
};

// The what-if at stadium `stadiumIndex` (0 to kStadiumCount - 1). Throws ui::UserError with the
// main window's message when a match's figures at its own or the chosen size are out of range.
StadiumWhatIf stadiumWhatIf(const StadiumInputs& inputs, int stadiumIndex);

}  // namespace zolta::planning
