/*
 * Replays the season report's counted matches at other stadium sizes. collectStadiumInputs copies
 * what each counted match needs out of the season walk, and stadiumWhatIf then works from those
 * inputs alone, without the window. Each forecast ends in recalculated, which pairs one set of
 * factors with the ceiling of one stadium. A refused forecast travels up as an empty optional
 * until stadiumWhatIf either throws or leaves a gap in the curve.
 */
#include "planning/stadium/stadium_whatif.h"

#include <algorithm>

#include "model/factor_table.h"
#include "model/model_messages.h"
#include "model/number_text.h"
#include "model/recalculation.h"
#include "model/selection_coefficients.h"
#include "planning/season_walk.h"
#include "ui/convert_error.h"

namespace zolta::planning {
namespace {

// The recalculation with these factors, its income under the stadium's ceiling.
std::optional<StadiumForecast> recalculated(const model::FactorValues& factors, double k9,
                                            int stadiumIndex, int priceIndex) {
    const std::int32_t ceiling = model::attendanceCeiling(stadiumIndex);
    const model::ForecastFigures figures =
        model::recalculateForecast(factors, k9, model::ticketPrice(priceIndex), ceiling);
    if (figures.refused())
        return std::nullopt;
    // A forecast equal to the ceiling already counts as a full house: with a ceiling of 12000,
    // 12000 is one and 11999 is not.
    return StadiumForecast{figures.forecast, figures.expected, figures.income,
                           figures.forecast >= ceiling};
}

// K8 enters the product as Edit8's text reads back.
double shownK8(int stadiumIndex) {
    return model::parseDecimal(model::formatGeneral(model::stadiumK8(stadiumIndex)));
}

// Works on a copy of the factors, so one match can be tried at many sizes. Here stadiumIndex sets
// only the ceiling, so the caller must pass the k8 that belongs to the same index.
std::optional<StadiumForecast> withK8(const StadiumMatch& match, double k8, int stadiumIndex) {
    model::FactorValues factors = match.factors;
    factors[kStadiumFactorSlot] = k8;
    return recalculated(factors, match.k9, stadiumIndex, match.priceIndex);
}

StadiumForecast accepted(const std::optional<StadiumForecast>& forecast, bool latin) {
    if (!forecast)
        throw ui::UserError(model::forecastOutOfRangeMessage(latin));
    return *forecast;
}

// Match numbers start at 1 and records at 0, so match 1 reads record 0. An unfilled record gives
// an empty name.
std::string opponentOf(const season::SeasonData& season, int number) {
    const int index = number - 1;
    if (!season.RecordIsFilled(index))
        return {};
    return season::nameText(season.Matches[static_cast<std::size_t>(index)].OpponentName);
}

}  // namespace

StadiumInputs collectStadiumInputs(const ui::TForm1& form, const season::SeasonData& season,
                                   double k9, const model::CurveCoefficients& curve) {
    StadiumInputs inputs;
    inputs.presentStadium = form.ComboBox8.index();
    inputs.latinCaptions = form.latinCaptions;
    for (const WalkedMatch& walked : walkSeasonReport(form, season, k9, curve)) {
        if (!walked.counted)
            continue;
        StadiumMatch match;
        match.number = walked.number;
        match.priceIndex = walked.priceIndex;
        match.stadiumIndex = walked.stadiumIndex;
        if (walked.shownAsIs) {
            // The report reads this match off the window as it stands, edits not applied too.
            match.factors = model::readFactorFields(form);
            match.k9 = k9;
            match.opponent = form.Edit24.text();
        } else {
            match.factors = walked.factors;
            match.k9 = walked.k9;
            match.opponent = opponentOf(season, walked.number);
        }
        inputs.matches.push_back(std::move(match));
    }
    return inputs;
}

// Keeps the K8 already among the match's factors, where forecastAtStadium replaces it with the one
// for the given index.
std::optional<StadiumForecast> ownForecast(const StadiumMatch& match) {
    return recalculated(match.factors, match.k9, match.stadiumIndex, match.priceIndex);
}

std::optional<StadiumForecast> forecastAtStadium(const StadiumMatch& match, int stadiumIndex) {
    return withK8(match, shownK8(stadiumIndex), stadiumIndex);
}

StadiumWhatIf stadiumWhatIf(const StadiumInputs& inputs, int stadiumIndex) {
    const bool latin = inputs.latinCaptions;
    StadiumWhatIf whatIf;
    whatIf.stadiumIndex = stadiumIndex;
    whatIf.presentStadium = inputs.presentStadium;
    whatIf.rows.reserve(inputs.matches.size());
    const double chosenK8 = shownK8(stadiumIndex);
    for (const StadiumMatch& match : inputs.matches) {
        // A refusal at the match's own size or at the chosen one throws here and abandons the
        // whole what-if, while a refusal in the curve below costs only that size's point.
        StadiumRow row{match.number, match.opponent, match.stadiumIndex,
                       accepted(ownForecast(match), latin),
                       accepted(withK8(match, chosenK8, stadiumIndex), latin)};
        StadiumTotals& t = whatIf.totals;
        t.incomeOwn += row.own.income;
        t.incomeChosen += row.chosen.income;
        t.fullHousesOwn += row.own.fullHouse ? 1 : 0;
        t.fullHousesChosen += row.chosen.fullHouse ? 1 : 0;
        whatIf.rows.push_back(std::move(row));
    }

    whatIf.curve.reserve(kStadiumCount);
    for (int size = 0; size < kStadiumCount; ++size) {
        const double k8 = shownK8(size);
        // The income starts as a present 0 rather than none, so the sum below has a value to add
        // to; with no matches it stays 0.
        StadiumPoint point{size, std::int64_t{0}, 0};
        for (const StadiumMatch& match : inputs.matches) {
            const std::optional<StadiumForecast> forecast = withK8(match, k8, size);
            if (!forecast) {
                // A sum lacking one match would not compare with the other sizes, so the income
                // becomes none and this size's remaining matches are skipped.
                point.income.reset();
                break;
            }
            *point.income += forecast->income;
            point.fullHouses += forecast->fullHouse ? 1 : 0;
        }
        whatIf.curve.push_back(point);
    }
    return whatIf;
}

}  // namespace zolta::planning
