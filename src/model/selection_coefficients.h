#pragma once
// The factors that follow from list selections, as pure functions of the item indexes. Fixed
// texts are given as the handlers write them; computed factors as doubles in double precision,
// evaluated in the order written. An index of -1 is no selection.

#include <array>
#include <optional>
#include <string_view>

#include "ui/controls.h"

namespace zolta::model {

// K1 and the extra factor for the result of the last home match.
struct LastHomeFactors {
    std::string_view k1;
    std::string_view extra;
    // Results 0 to 2 write the extra factor before K1, the others K1 first; the order matters
    // because each write recalculates.
    bool extraFirst;
};
std::optional<LastHomeFactors> lastHomeFactors(int resultIndex);

// The score of one of the last five results: 1.5 a win, 0.75 a loss, 1.0 a draw or nothing.
double lastResultScore(int resultIndex);
// K2 from the last five results, the latest first, weighted 1, 0.8, 0.6, 0.4, 0.2.
double lastFiveK2(const std::array<int, 5>& resultIndexes);

// K5 of the tournament; no value for an index outside the list.
std::optional<double> tournamentK5(int tournamentIndex);
// Lime above 1, red below 1, the window text at 1.
ui::Colour tournamentColour(double k5);

// K7 = 1.2 - 0.01 x index: 1,2 for the first place of the first division down to 0,57.
double opponentK7(int opponentIndex);
// K8 = 0.75 + 0.005 x index: 0,75 for 100.000 seats up to 1,2 for 10.000.
double stadiumK8(int stadiumIndex);
// K10 of the tactic group; no value for an index outside the list.
std::optional<std::string_view> tacticK10(int tacticIndex);
// K11 = 1 + 0.08 x level, the level being 8 - index.
double marketingK11(int levelIndex);
// K12 = (own level x 0.04 + 1) + opponent's level x 0.04, levels 8 - index.
double fanClubK12(int ownLevelIndex, int opponentLevelIndex);

}  // namespace zolta::model
