/*
 * Judges played matches afterwards, by income and by forecast. A match is planned from the
 * coefficients of the matches before it, and its row sets the income it earned against the best
 * sound price and the planner's price. reviewSeason adds a match's coefficient to that list after
 * its row is done, so the inputs must stand in match order. forecastAccuracy then goes over the
 * same inputs separately, fitting a constant to the matches before the one it forecasts.
 */
#include "planning/review/season_review.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "model/number_text.h"
#include "planning/coefficient_spread.h"
#include "planning/fit/constant_fit.h"
#include "planning/price/expected_income.h"
#include "reports/season_report.h"
#include "ui/ticket_lists.h"

namespace zolta::planning {
namespace {

// The middle error, which one badly missed match hardly moves.
constexpr int kMedianPercent = 50;

// The income a row's price would have earned with the match's own crowd. At the price the
// match was played at, the crowd is known exactly.
std::int64_t incomeWithOwnCrowd(const ReviewRow& review, const PriceRow& row,
                                const ReviewMatch& match, std::int32_t ceiling) {
    // This reads review.income, so reviewMatch must set the income before it walks the price rows.
    if (row.priceIndex == match.priceIndex)
        return review.income;
    return static_cast<std::int64_t>(
        std::floor(incomeAtCoefficient(row.forecast, match.fit.coefficient, ceiling, row.price)));
}

// A row that fails this can become neither the hindsight best nor the planner's price, even if it
// carries the planner's mark.
bool isSound(const PriceRow& row) {
    return row.curveFault == CurveFault::None;
}

// The prefix as the plain fit would see a season of those matches alone.
FitInputs prefixFit(const ReviewInputs& inputs, std::size_t count) {
    // The present constant and its text come from the window whatever the prefix; the matches and
    // their average stop at count, so no later coefficient reaches the fit. The count must not
    // exceed the number of matches, as the indexing is unchecked.
    FitInputs fit;
    fit.presentConstant = inputs.presentConstant;
    fit.presentText = inputs.presentText;
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        fit.matches.push_back(inputs.matches[i].fit);
        sum += inputs.matches[i].fit.coefficient;
    }
    fit.counted = static_cast<int>(count);
    fit.presentAverage = reports::averageCoefficient(sum, fit.counted);
    return fit;
}

}  // namespace

// Works out K4 for this one match; reviewSeason calls the other overload to share one set.
ReviewRow reviewMatch(const ReviewInputs& inputs, const ReviewMatch& match,
                      const std::vector<double>& before) {
    const PlanInputs plan = matchPlanInputs(inputs, match, before);
    return reviewMatch(match, plan, priceK4s(plan));
}

ReviewRow reviewMatch(const ReviewMatch& match, const PlanInputs& plan, const PriceK4s& k4s) {
    const PriceTable table = planPrices(plan, k4s);
    ReviewRow review;
    review.match = match.fit.number;
    review.price = ui::ticketPrice(match.priceIndex);
    review.real = match.fit.real;
    review.income = std::int64_t{review.real} * review.price;
    // Starting from the price played keeps left at 0 or above and gives an answer even when no row
    // is sound.
    review.bestPrice = review.price;
    review.bestIncome = review.income;
    review.soldOut = review.real >= table.ceiling;
    // Rows run from the highest price down; among equal incomes the higher price stays.
    for (const PriceRow& row : table.rows) {
        if (!isSound(row))
            continue;
        const std::int64_t income = incomeWithOwnCrowd(review, row, match, table.ceiling);
        // With rows falling in price, the tie rule matters against the price played: if 10000
        // people at 20 dollars earned 200000 and the 25 dollar row also gives 200000, the best
        // price becomes 25 and left stays 0.
        if (income > review.bestIncome ||
            (income == review.bestIncome && row.price > review.bestPrice)) {
            review.bestPrice = row.price;
            review.bestIncome = income;
        }
        if (row.marks.bestMean) {
            review.plannerPrice = row.price;
            review.plannerIncome = income;
        }
    }
    review.left = review.bestIncome - review.income;
    return review;
}

SeasonReview reviewSeason(const ReviewInputs& inputs) {
    SeasonReview review;
    review.rows.reserve(inputs.matches.size());
    std::vector<double> before;
    before.reserve(inputs.matches.size());
    // Every match is planned on the window's one curve.
    std::optional<PriceK4s> k4s;
    // K4 needs a plan, so the first match supplies it and the later ones reuse it.
    for (const ReviewMatch& match : inputs.matches) {
        const PlanInputs plan = matchPlanInputs(inputs, match, before);
        if (!k4s)
            k4s = priceK4s(plan);
        ReviewRow row = reviewMatch(match, plan, *k4s);
        before.push_back(match.fit.coefficient);
        // A match without a planner's income keeps its row but enters none of the totals;
        // otherwise actual and hindsight would cover more matches than planner.
        if (row.plannerIncome) {
            ReviewTotals& t = review.totals;
            t.actual += row.income;
            t.hindsight += row.bestIncome;
            t.planner += *row.plannerIncome;
            ++t.matches;
        }
        review.rows.push_back(row);
    }
    review.accuracy = forecastAccuracy(inputs);
    return review;
}

ForecastAccuracy forecastAccuracy(const ReviewInputs& inputs) {
    ForecastAccuracy accuracy;
    std::vector<double> errors;
    std::vector<double> coefficients;
    // Here m is both the index of the match forecast and the number of matches before it. A season
    // no longer than kMinSpreadMatches skips the loop and leaves count at 0.
    for (std::size_t m = static_cast<std::size_t>(kMinSpreadMatches); m < inputs.matches.size();
         ++m) {
        const FitInputs prefix = prefixFit(inputs, m);
        const std::int32_t constant = fitPlainConstant(prefix).constant;
        const FitMatch& match = inputs.matches[m].fit;
        const std::int32_t forecast = forecastAt(match, constant);
        const auto real = static_cast<double>(match.real);
        // A forecast of 22000 against a real 20000 gives 2000 / 20000 x 100 = 10 percent, and so
        // does one of 18000.
        errors.push_back(std::abs(static_cast<double>(forecast) - real) / real * 100.0);
        // The earlier coefficients are taken again at the fitted constant, so that the spread and
        // the forecast rest on the same one.
        coefficients.clear();
        for (const FitMatch& earlier : prefix.matches)
            coefficients.push_back(coefficientAt(earlier, constant));
        const AttendanceRange range =
            attendanceRange(forecast, ui::ticketPrice(inputs.matches[m].priceIndex),
                            *coefficientSpread(coefficients), match.ceiling);
        // A crowd exactly on either end counts as inside.
        if (range.lowAttendance <= match.real && match.real <= range.highAttendance)
            ++accuracy.inside;
    }
    accuracy.count = static_cast<int>(errors.size());
    accuracy.medianAbsErrorPercent = percentile(errors, kMedianPercent);
    return accuracy;
}

}  // namespace zolta::planning
