// What a move restores, before any control is written: the stored record's own figures, the open
// slot's defaults and the last stored match's settings, and the constant with its fallback.

#include <gtest/gtest.h>

#include "season/match_restore.h"

namespace zolta::season {
namespace {

// Checks restoredEntry on plain season data, without a window: its arguments are the season, a
// zero-based record index and the curve shape shown. An index below MatchCount gives the stored
// record, the index equal to it the open slot, which borrows from the record before it. The
// figures here differ from the defaults where the two sources must be told apart, such as price 12
// against 20.
SeasonData seasonWithOneMatch() {
    SeasonData season;
    season.MatchCount = 1;
    season.CorrectionConstants = {9000, 9500, 10000};
    season.CurveShape = 2;
    MatchRecord& r = season.Matches[0];
    r.OwnSS14 = 33.3;
    r.OpponentSS14 = 30.3;
    r.LeagueSS14 = 31.0;
    r.OwnRank = 4;
    r.RealAttendance = 21000;
    r.Skip = 1;
    r.Tournament = 2;
    r.StadiumIndex = 5;
    r.LastTactic = 3;
    r.MarketingIndex = 4;
    r.FanClubIndex = 6;
    r.OpponentFanClubIndex = 2;
    r.Status = 0;
    r.PriceIndex = 12;
    return season;
}

TEST(MatchRestore, StoredRecordGivesItsOwnFigures) {
    const SeasonData season = seasonWithOneMatch();
    const RestoredEntry e = restoredEntry(season, 0, 1);
    ASSERT_TRUE(e.stored);
    // Compares addresses: the entry points into the season instead of copying the name, so the
    // season must outlive it.
    EXPECT_EQ(e.stored->opponentName, &season.Matches[0].OpponentName);
    EXPECT_EQ(e.stored->ownRank, 4);
    EXPECT_EQ(e.stored->real, 21000);
    EXPECT_TRUE(e.stored->skip);
    EXPECT_EQ(e.ownStrength, 33.3);
    EXPECT_EQ(e.price, 12);
    EXPECT_EQ(e.opponentFanClub, 2);
    EXPECT_EQ(e.status, 0);
}

// The open slot keeps the last match's club figures and settings but starts its own match anew.
TEST(MatchRestore, OpenSlotStartsFromTheLastStoredMatch) {
    const SeasonData season = seasonWithOneMatch();
    // Index 1 equals MatchCount, so this is the open slot and Matches[0] is the last stored match.
    const RestoredEntry e = restoredEntry(season, 1, 1);
    EXPECT_FALSE(e.stored);
    EXPECT_EQ(e.ownStrength, 33.3);
    EXPECT_EQ(e.opponentStrength, 0.0);
    EXPECT_EQ(e.leagueStrength, 31.0);
    EXPECT_EQ(e.price, 20);
    EXPECT_EQ(e.lastHomeResult, 1);
    EXPECT_EQ(e.lastResults, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(e.opponentSuccess, 0);
    EXPECT_EQ(e.tournament, 2);
    EXPECT_EQ(e.stadium, 5);
    EXPECT_EQ(e.tactic, 3);
    EXPECT_EQ(e.marketing, 4);
    EXPECT_EQ(e.fanClub, 6);
    EXPECT_EQ(e.opponentFanClub, 8);
    // Status 0 is carried from the stored match; without one it would be 1, as the empty season
    // below shows.
    EXPECT_EQ(e.status, 0);

    // The temporary season ends with this statement. Nothing below follows a pointer into it,
    // since stored is empty.
    const RestoredEntry first = restoredEntry(SeasonData{}, 0, 1);
    EXPECT_FALSE(first.stored);
    EXPECT_EQ(first.ownStrength, 0.0);
    EXPECT_EQ(first.tactic, 6);
    EXPECT_EQ(first.marketing, 8);
    EXPECT_EQ(first.fanClub, 8);
    EXPECT_EQ(first.status, 1);
}

TEST(MatchRestore, ConstantFallsBackToTheSeasonsShape) {
    struct Case {
        int shownShape;
        int seasonShape;
        std::optional<std::int32_t> value;
        bool fromShownShape;
    };
    // The constants are 9000, 9500 and 10000 for shapes 0, 1 and 2. A valid shown shape wins, so
    // {0, 2} gives 9000. Shown shape 3 has no constant, so season shape 2 supplies 10000. With -1
    // and 7 neither shape is usable and there is no constant.
    const Case cases[] = {
        {0, 2, 9000, true},   {2, 0, 10000, true},          {-1, 1, 9500, false},
        {3, 2, 10000, false}, {-1, 7, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownShape);
        SeasonData season = seasonWithOneMatch();
        season.CurveShape = static_cast<std::uint8_t>(c.seasonShape);
        const RestoredEntry e = restoredEntry(season, 0, c.shownShape);
        // ASSERT leaves the test on a mismatch, so the dereferences below are reached only when a
        // constant exists.
        ASSERT_EQ(e.constant.has_value(), c.value.has_value());
        if (!c.value)
            continue;
        EXPECT_EQ(e.constant->value, *c.value);
        EXPECT_EQ(e.constant->fromShownShape, c.fromShownShape);
    }
}

}  // namespace
}  // namespace zolta::season
