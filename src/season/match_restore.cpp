#include "season/match_restore.h"

#include "model/price_curve.h"

namespace zolta::season {
namespace {

// The constant of the shape the list shows; a shape list left without a valid selection falls
// back to the season's shape instead of reading outside the three constants.
std::optional<RestoredConstant> restoredConstant(const SeasonData& season, int shownShape) {
    const auto& constants = season.CorrectionConstants;
    if (const auto constant = model::shapeConstant(constants, shownShape))
        return RestoredConstant{*constant, true};
    if (const auto constant = model::shapeConstant(constants, season.CurveShape))
        return RestoredConstant{*constant, false};
    return std::nullopt;
}

RestoredEntry storedEntry(const MatchRecord& r) {
    RestoredEntry e;
    e.stored = StoredOnlyFigures{&r.OpponentName, r.OwnRank,        r.OpponentRank, r.OwnSZ17,
                                 r.OpponentSZ17,  r.RealAttendance, r.Skip == 1};
    e.ownStrength = r.OwnSS14;
    e.opponentStrength = r.OpponentSS14;
    e.leagueStrength = r.LeagueSS14;
    e.lastHomeResult = r.LastHomeResult;
    for (std::size_t i = 0; i < e.lastResults.size(); ++i)
        e.lastResults[i] = r.LastResults[i];
    e.weather = r.Weather;
    e.price = r.PriceIndex;
    e.tournament = r.Tournament;
    e.opponentSuccess = r.OpponentSuccess;
    e.stadium = r.StadiumIndex;
    e.tactic = r.LastTactic;
    e.marketing = r.MarketingIndex;
    e.fanClub = r.FanClubIndex;
    e.opponentFanClub = r.OpponentFanClubIndex;
    e.status = r.Status;
    return e;
}

// The open slot starts from the last stored match's club figures and settings, or from the
// defaults before any match is stored.
RestoredEntry newEntry(const SeasonData& season) {
    const int lastIndex = season.MatchCount - 1;
    const MatchRecord* last = lastIndex >= 0 && lastIndex < kMaxRecords
                                  ? &season.Matches[static_cast<std::size_t>(lastIndex)]
                                  : nullptr;
    RestoredEntry e;
    e.ownStrength = last ? last->OwnSS14 : 0.0;
    e.leagueStrength = last ? last->LeagueSS14 : 0.0;
    e.lastHomeResult = 1;
    e.lastResults.fill(1);
    e.price = 20;  // "40$"
    e.tournament = last ? last->Tournament : 0;
    e.stadium = last ? last->StadiumIndex : 0;
    e.tactic = last ? last->LastTactic : 6;         // "4-4-2"
    e.marketing = last ? last->MarketingIndex : 8;  // level 0
    e.fanClub = last ? last->FanClubIndex : 8;
    e.opponentFanClub = 8;
    e.status = last ? last->Status : 1;  // "Неизменился"
    return e;
}

}  // namespace

RestoredEntry restoredEntry(const SeasonData& season, int index, int shownShape) {
    RestoredEntry e = season.RecordIsFilled(index)
                          ? storedEntry(season.Matches[static_cast<std::size_t>(index)])
                          : newEntry(season);
    e.constant = restoredConstant(season, shownShape);
    return e;
}

}  // namespace zolta::season
