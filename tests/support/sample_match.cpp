/*
 * Fills one match record with fixed values; the opponent's name and the attendance come from the
 * caller, and fields not set here stay as MatchRecord's default initialisation leaves them.
 */
#include "support/sample_match.h"

namespace zolta::test_support {

season::MatchRecord sampleMatch(std::string_view opponent, std::int32_t realAttendance) {
    season::MatchRecord r;
    season::setNameText(r.OpponentName, opponent);
    r.OwnSS14 = r.OpponentSS14 = r.LeagueSS14 = 50.0;
    r.LastHomeResult = 1;
    r.LastResults = {1, 1, 1, 1, 1};
    r.PriceIndex = 20;
    r.LastTactic = 6;
    r.MarketingIndex = 8;
    r.FanClubIndex = 8;
    r.OpponentFanClubIndex = 8;
    r.Status = 1;
    r.RealAttendance = realAttendance;
    return r;
}

}  // namespace zolta::test_support
