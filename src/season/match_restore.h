#pragma once
// What moving the window to a match restores: the stored record's figures and selections, or for
// the open slot the defaults and the last stored match's settings, and the correction constant of
// the shape shown. One answer for the window's restore and for the walks that follow it on values.

#include <array>
#include <cstdint>
#include <optional>

#include "season/season_data.h"

namespace zolta::season {

// What only a stored record gives: the open slot clears the name, starts the attendance at the
// stadium's full house and leaves the rest as the window shows it.
struct StoredOnlyFigures {
    const NameBuffer* opponentName = nullptr;  // Edit24
    std::int32_t ownRank = 0;                  // UpDown2
    std::int32_t opponentRank = 0;             // UpDown3
    double ownStars = 0.0;                     // Edit34
    double opponentStars = 0.0;                // Edit35
    std::int32_t real = 0;                     // Edit27
    bool skip = false;                         // CheckBox3
};

struct RestoredConstant {
    std::int32_t value = 0;  // Edit25
    // From the shape the list shows; false where it fell back to the season's own shape.
    bool fromShownShape = true;
};

// List selections are item indexes as the restore asks for them; a list that does not hold one
// is left without a selection.
struct RestoredEntry {
    // None for the open slot.
    std::optional<StoredOnlyFigures> stored;
    double ownStrength = 0.0;          // Edit18
    double opponentStrength = 0.0;     // Edit19
    double leagueStrength = 0.0;       // Edit20
    int lastHomeResult = 0;            // ComboBox1
    std::array<int, 5> lastResults{};  // ComboBox2_1 first
    int weather = 0;                   // ComboBox3
    int price = 0;                     // ComboBox4
    int tournament = 0;                // ComboBox5
    int opponentSuccess = 0;           // ComboBox7
    int stadium = 0;                   // ComboBox8; the open slot's attendance is its full house
    int tactic = 0;                    // ComboBox10
    int marketing = 0;                 // ComboBox11
    int fanClub = 0;                   // ComboBox12
    int opponentFanClub = 0;           // ComboBox121
    int status = 0;                    // ComboBox17
    // None when neither the shown shape nor the season's names one of the three constants.
    std::optional<RestoredConstant> constant;
};

// Match slot `index` (from 0, inside the table) restored with the shape list showing `shownShape`.
RestoredEntry restoredEntry(const SeasonData& season, int index, int shownShape);

}  // namespace zolta::season
