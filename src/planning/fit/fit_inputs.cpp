#include "planning/fit/fit_inputs.h"

#include <limits>

#include "model/factor_table.h"
#include "model/number_text.h"
#include "model/recalculation.h"
#include "planning/season_walk.h"
#include "reports/season_report.h"

namespace zolta::planning {
namespace {

// What Label39 reads back as: its text has at most 15 digits, so the thousandths the
// coefficient was truncated to, as the nearest double.
double shownCoefficient(std::int32_t real, std::int32_t forecast) {
    const auto coefficient = model::matchCoefficient(real, forecast);
    return coefficient ? model::roundToThousandths(*coefficient) : 0.0;
}

}  // namespace

FitInputs collectFitInputs(const ui::TForm1& form, const season::SeasonData& season, double k9,
                           const model::CurveCoefficients& curve) {
    // Typing a constant recalculates the match on screen from the window's own fields.
    const model::FactorValues shownFactors = model::readFactorFields(form);

    FitInputs inputs;
    inputs.presentConstant = model::truncateToInt32(k9);
    inputs.presentText = form.Edit25.text();
    double sum = 0.0;
    for (const WalkedMatch& walked : walkSeasonReport(form, season, k9, curve)) {
        if (!walked.listed)
            continue;
        const FitMatch match = fitMatchOf(walked, form, season, shownFactors, k9);
        if (match.counted) {
            sum += match.coefficient;
            ++inputs.counted;
        }
        inputs.matches.push_back(match);
    }
    inputs.presentAverage = reports::averageCoefficient(sum, inputs.counted);
    return inputs;
}

FitMatch fitMatchOf(const WalkedMatch& walked, const ui::TForm1& form,
                    const season::SeasonData& season, const model::FactorValues& shownFactors,
                    double k9) {
    FitMatch match;
    match.number = walked.number;
    match.counted = walked.counted;
    match.storedReal = season.Matches[static_cast<std::size_t>(walked.number - 1)].RealAttendance;
    match.ceiling = walked.ceiling;
    match.coefficient = walked.coefficient;
    if (walked.shownAsIs) {
        match.factors = shownFactors;
        match.fixedK9 = k9;
        match.forecast = model::parseInteger(form.Edit22.text());
        match.real = model::parseInteger(form.Edit27.text());
    } else {
        match.factors = walked.factors;
        match.followsConstant = walked.k9FromEdit25;
        match.fixedK9 = walked.k9;
        match.forecast = walked.forecast;
        match.real = walked.real;
    }
    return match;
}

double otherFactorsProduct(const FitMatch& match) {
    return model::attendanceProduct(match.factors, 1.0);
}

std::int32_t forecastAt(const FitMatch& match, std::int32_t constant) {
    const double k9 = match.followsConstant ? static_cast<double>(constant) : match.fixedK9;
    // A constant that puts a forecast beyond the 32-bit range is refused when typed; to the
    // search it reads as the largest forecast, whose coefficient is nowhere near 1.
    return model::recalculateAttendance(match.factors, k9)
        .value_or(std::numeric_limits<std::int32_t>::max());
}

double coefficientAt(const FitMatch& match, std::int32_t constant) {
    return shownCoefficient(match.real, forecastAt(match, constant));
}

double reportAverageAt(const FitInputs& inputs, std::int32_t constant) {
    if (model::formatInteger(constant) == inputs.presentText)
        return inputs.presentAverage;
    double sum = 0.0;
    for (const FitMatch& match : inputs.matches)
        if (match.counted)
            sum += coefficientAt(match, constant);
    return reports::averageCoefficient(sum, inputs.counted);
}

}  // namespace zolta::planning
