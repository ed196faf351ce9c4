// The bound on what restoring one match over another can meet: the largest of each factor over
// the two matches, with the standing factors the new own rank first forms with the old opponent
// rank and status, and the attendances and prices of the incomes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "season/restore_refusals.h"

namespace zolta::season {
namespace {

RestoredFigures ordinaryMatch() {
    RestoredFigures figures;
    figures.factors.fill(1.0);
    figures.ownRank = 20;
    figures.opponentRank = 20;
    figures.status = 1;
    figures.price = 40;
    figures.ceiling = 120000;
    figures.real = 30000;
    return figures;
}

TEST(RestoreRefusals, BoundsEveryMixOfTheTwoMatches) {
    struct Case {
        const char* name;
        std::function<void(RestoredFigures& from, RestoredFigures& to)> change;
        double k9;
        int division;
        bool cannotBeRefused;
    };
    const Case cases[] = {
        {"OrdinaryMatches", [](RestoredFigures&, RestoredFigures&) {}, 10000, 1, true},
        // 1e7 each, 1e10 when the old match's K1 meets the new one's K2.
        {"FactorsLargeInEachMatchApart",
         [](RestoredFigures& from, RestoredFigures& to) {
             from.factors[0] = 1000;
             to.factors[1] = 1000;
         },
         10000, 1, false},
        {"LargeFactorInOneMatchOnly",
         [](RestoredFigures& from, RestoredFigures&) { from.factors[0] = 1000; }, 10000, 1, true},
        // The old match's attendance at the new match's price: 100 000 000 x 60.
        {"OldAttendanceAtTheNewPrice",
         [](RestoredFigures& from, RestoredFigures& to) {
             from.real = 100000000;
             from.price = 5;
             to.price = 60;
         },
         10000, 1, false},
        // 1,2e7 x 60 fits in half the range, x 1,75 no more: K15 of the new own rank 64 with the
        // old opponent rank 1 in the fourth division.
        {"NewOwnRankWithTheOldOpponentRank",
         [](RestoredFigures& from, RestoredFigures& to) {
             from.price = 60;
             from.opponentRank = 1;
             to.ownRank = 64;
         },
         1.2e7, 3, false},
        {"NewOwnRankWithAnOpponentOfItsTier",
         [](RestoredFigures& from, RestoredFigures& to) {
             from.price = 60;
             from.opponentRank = 64;
             to.ownRank = 64;
         },
         1.2e7, 3, true},
        // K19 of the new own rank 64 with the old status "promoted": 5,8.
        {"NewOwnRankWithTheOldStatus",
         [](RestoredFigures& from, RestoredFigures& to) {
             from.price = 60;
             from.status = 0;
             to.ownRank = 64;
         },
         5e6, 0, false},
        {"FactorThatIsNoNumber",
         [](RestoredFigures&, RestoredFigures& to) {
             to.factors[4] = std::numeric_limits<double>::quiet_NaN();
         },
         10000, 1, false},
        {"NegativeConstant", [](RestoredFigures&, RestoredFigures&) {}, -3e7, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestoredFigures from = ordinaryMatch();
        RestoredFigures to = ordinaryMatch();
        c.change(from, to);
        EXPECT_EQ(restoreCannotBeRefused(from, to, c.k9, c.division), c.cannotBeRefused);
    }
}

}  // namespace
}  // namespace zolta::season
