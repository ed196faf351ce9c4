#include "season/restore_refusals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/factor_table.h"
#include "model/number_text.h"
#include "model/recalculation.h"
#include "model/standing_coefficients.h"

namespace zolta::season {
namespace {

constexpr std::size_t kK15 = model::fieldSlot(model::Factor::K15);
constexpr std::size_t kK19 = model::fieldSlot(model::Factor::K19);

// The larger magnitude, or no number when either is none, so that the bound fails.
double largerMagnitude(double a, double b) {
    a = std::abs(a);
    b = std::abs(b);
    return a < b || std::isnan(b) ? b : a;
}

}  // namespace

RestoredFigures restoredFigures(const ui::TForm1& form) {
    RestoredFigures figures;
    figures.factors = model::readFactorFields(form);
    figures.ownRank = model::parseInteger(form.Edit31);
    figures.opponentRank = model::parseInteger(form.Edit32);
    figures.status = form.ComboBox17.index();
    figures.price = model::ticketPrice(form.ComboBox4.index());
    figures.ceiling = model::attendanceCeiling(form.ComboBox8.index());
    figures.real = model::parseInteger(form.Edit27.text());
    return figures;
}

bool restoreCannotBeRefused(const RestoredFigures& from, const RestoredFigures& to, double k9,
                            int division) {
    double forecast = std::abs(k9);
    for (std::size_t i = 0; i < to.factors.size(); ++i) {
        double largest = largerMagnitude(from.factors[i], to.factors[i]);
        if (i == kK15)
            largest = largerMagnitude(largest,
                                      model::standingK15(to.ownRank, from.opponentRank, division));
        if (i == kK19)
            largest =
                largerMagnitude(largest, model::promotionK19(to.ownRank, division, from.status));
        forecast *= largest;
    }
    // Prices and full houses are those of the two matches; the attendance field holds the old
    // match's, then the new one's full house, then its own.
    const double price = std::max({std::abs(from.price), std::abs(to.price), 1});
    const double attendance = std::max(
        {std::abs(static_cast<double>(from.real)), std::abs(static_cast<double>(to.real)),
         std::abs(static_cast<double>(from.ceiling)), std::abs(static_cast<double>(to.ceiling))});
    return model::withinSafeBound(forecast, price) && model::withinSafeBound(attendance, price);
}

}  // namespace zolta::season
