#pragma once
// One stored home match to build test seasons from, so a fixture sets only what it is about.

#include <cstdint>
#include <string_view>

#include "season/season_data.h"

namespace zolta::test_support {

// A filled match against `opponent` (UTF-8) with every list on the window's start-up item: a
// draw after five draws, 40$, the first tournament and stadium, 4-4-2, fan-club and marketing
// levels 0, status unchanged; all three strengths 50.
season::MatchRecord sampleMatch(std::string_view opponent, std::int32_t realAttendance);

}  // namespace zolta::test_support
