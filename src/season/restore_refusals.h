#pragma once
// Whether restoring one stored match over another can be refused, known without doing it. A
// restore writes the match's figures field by field, and each write of a factor recalculates the
// forecast from what the fields hold at that moment: partly the new match's figures, partly the
// old one's. Such a mix can leave the 32-bit range where neither match alone does, and the
// restore then stops with the refusal.

#include <cstdint>

#include "model/forecast.h"
#include "ui/form1_controls.h"

namespace zolta::season {

// What a restored match leaves on screen that the recalculations of a later restore read before
// that restore overwrites it: the factors, the ranks and status the standing factors come from,
// and the price, full house and attendance of the incomes.
struct RestoredFigures {
    model::FactorValues factors{};
    int ownRank = 0;
    int opponentRank = 0;
    int status = -1;
    std::int32_t price = 0;
    std::int32_t ceiling = 0;
    std::int32_t real = 0;
};

// Read after a restore that finished: its last recalculation read every factor, and every other
// field holds the text the restore wrote. Throws ui::ConvertError where a field does not read.
RestoredFigures restoredFigures(const ui::TForm1& form);

// Whether restoring the match `to` over the window `from` left can meet no refusal, at the
// constant k9 and the division on screen. Every factor a recalculation on the way reads is one of
// the two matches' own, except K15 and K19, which the new own rank first meets with the old
// opponent rank and status; the largest of each bounds every forecast and income on the way. False
// means only that a refusal is not ruled out.
bool restoreCannotBeRefused(const RestoredFigures& from, const RestoredFigures& to, double k9,
                            int division);

}  // namespace zolta::season
