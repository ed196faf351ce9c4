/*
 * Turns review rows, totals and accuracy into text, with semicolons between the figures of the two
 * summary lines and an empty field for a missing value.
 */
#include "planning/review/review_table.h"

#include "model/number_text.h"

namespace zolta::planning {

std::vector<std::string> reviewRowFields(const ReviewRow& row, const std::string& soldOut,
                                         const std::string& notSoldOut) {
    using model::formatInteger;
    // The order is fixed by the window's headings, which are matched to these ten fields by
    // position. A match without advice still yields its two last fields, as empty strings, so
    // every row has the same length.
    return {formatInteger(row.match),
            formatInteger(row.price),
            formatInteger(row.real),
            formatInteger(row.income),
            formatInteger(row.bestPrice),
            formatInteger(row.bestIncome),
            formatInteger(row.left),
            row.soldOut ? soldOut : notSoldOut,
            row.plannerPrice ? formatInteger(*row.plannerPrice) : std::string(),
            row.plannerIncome ? formatInteger(*row.plannerIncome) : std::string()};
}

std::string reviewTotalsLine(const ReviewTotals& totals) {
    return model::formatInteger(totals.actual) + ";" + model::formatInteger(totals.hindsight) +
           ";" + model::formatInteger(totals.planner);
}

std::string forecastAccuracyLine(const ForecastAccuracy& accuracy) {
    const auto& median = accuracy.medianAbsErrorPercent;
    // Without a median the separator stays, so the line begins with ";" and the other two figures
    // keep their places.
    return (median ? model::formatGeneral(*median) : std::string()) + ";" +
           model::formatInteger(accuracy.inside) + ";" + model::formatInteger(accuracy.count);
}

}  // namespace zolta::planning
