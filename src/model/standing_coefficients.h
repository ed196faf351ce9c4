#pragma once
// K15, K16, K17 and K19 as pure functions of the ranks (places 1 to 64 by СС-14), the division
// index (0 for the first division to 3 for the fourth) and the status.

#include <optional>
#include <string_view>

#include "ui/controls.h"

namespace zolta::model {

// The division index of the lists; anything outside 0 to 3 (no selection) is no division,
// which gives no step and no bonus: K15, K16 and K19 stay 1.
bool isDivision(int division);

// Which quarter of the table a rank belongs to for K15: 0 for 1-10, 1 for 11-26, 2 for 27-42,
// 3 for 43 and below.
int strongClubTier(int rank);
// The same for K16: 0 above 20, 1 for 20-35, 2 for 36-51, 3 for 52 and below.
int weakClubTier(int rank);

// 1 less 0.25 for each tier by which the host is too strong for its division, plus 0.25 for
// each tier by which the opponent is.
double standingK15(int ownRank, int opponentRank, int division);
// 1 plus 0.25 for each tier by which the host is too weak for its division.
double standingK16(int ownRank, int division);
// K17 of the status; no value with no status selected.
std::optional<std::string_view> statusK17(int statusIndex);
// The bonus of a promoted club (status 0 or 3) ranked below its division's 16 places:
// 1 + 0.1 for each place.
double promotionK19(int ownRank, int division, int statusIndex);

// The window text at 1, green above, red below.
ui::Colour fairPlayColour(double k);

}  // namespace zolta::model
