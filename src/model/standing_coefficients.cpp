/*
 * Derives factors from a club's rank by comparing the quarter of the table it falls in with its
 * division, and from its promotion status. Nothing is stored, so the handlers can recompute in any
 * order.
 */
#include "model/standing_coefficients.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zolta::model {

bool isDivision(int division) {
    return division >= 0 && division <= 3;
}

int strongClubTier(int rank) {
    if (rank <= 10)
        return 0;
    if (rank <= 26)
        return 1;
    if (rank <= 42)
        return 2;
    return 3;
}

int weakClubTier(int rank) {
    if (rank >= 52)
        return 3;
    if (rank >= 36)
        return 2;
    if (rank >= 20)
        return 1;
    return 0;
}

// The zero floor keeps a club weaker than its division from counting. In division 2, ranks 5 and
// 12 fall in tiers 0 and 1: 1 - 0.5 + 0.25 = 0.75.
double standingK15(int ownRank, int opponentRank, int division) {
    double k15 = 1;
    if (!isDivision(division))
        return k15;
    k15 -= 0.25 * std::max(0, division - strongClubTier(ownRank));
    k15 += 0.25 * std::max(0, division - strongClubTier(opponentRank));
    return k15;
}

// Rank 40 is tier 2, so in division 0 it gives 1.5.
double standingK16(int ownRank, int division) {
    if (!isDivision(division))
        return 1;
    return 1 + 0.25 * std::max(0, weakClubTier(ownRank) - division);
}

std::optional<std::string_view> statusK17(int statusIndex) {
    switch (statusIndex) {
        case 0:
            return "1,5";  // promoted (1st)
        case 1:
            return "1";  // unchanged
        case 2:
            return "0,5";  // relegated
        // Same text as unchanged, yet promotionK19 still treats this status as promoted.
        case 3:
            return "1";  // promoted (2nd)
        default:
            return std::nullopt;
    }
}

double promotionK19(int ownRank, int division, int statusIndex) {
    const bool promoted = statusIndex == 0 || statusIndex == 3;
    if (!promoted || !isDivision(division))
        return 1;
    // Places below the last of the division's 16 clubs; 64-bit so any rank is safe.
    const std::int64_t t = std::int64_t{ownRank} - 16 * (std::int64_t{division} + 1);
    if (t <= 0)
        return 1;
    // Rank 35 in division 1 is 3 places below 32: 3000 * 0.0001 + 1 = 1.3.
    return std::floor(1000.0 * static_cast<double>(t)) * 0.0001 + 1;
}

// Testing against exactly 1 works for K15 and K16 because they move in quarters, which doubles
// hold exactly.
ui::Colour fairPlayColour(double k) {
    if (k > 1)
        return ui::Colour::Green;
    if (k < 1)
        return ui::Colour::Red;
    return ui::Colour::WindowText;
}

}  // namespace zolta::model
