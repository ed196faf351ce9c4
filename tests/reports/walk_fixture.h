#pragma once
// What the tests that walk a season through the whole program share: the state a user can see,
// where two states part, and seeded random seasons with a user's steps before "HTML".

#include <cstdint>
#include <random>
#include <string>

#include "app/application.h"
#include "season/season_data.h"
#include "support/queued_platform.h"

namespace zolta::reports::walk_fixture {

// What a user can see and what the next event reads: every property of every window's
// controls, the season as its file holds it, the chart points and the boxes shown.
std::string windowState(app::Application& app, const test_support::QueuedPlatform& platform);

// The lines in which two states part, for the failure message.
std::string differingLines(const std::string& reference, const std::string& other);

// Starts the program and loads the season from a file in the working folder.
void loadSeason(app::Application& app, test_support::QueuedPlatform& platform,
                const season::SeasonData& season);

// Through 31$ at 1,176 the parabola goes below 0 above 44$: with a constant of either sign some
// forecasts are positive and some are not.
void moveParabolaAnchor(app::Application& app);

// A season of n matches with the figures that make restores carry something over: repeated
// stadiums and attendances, full houses, equal ranks; in some seasons one empty record or one
// list index outside its list.
season::SeasonData randomSeason(std::mt19937_64& rng, int n);

// What a user does before pressing "HTML": loads a season of up to 12 matches, perhaps picks a
// shape and moves its anchor, types a constant, looks at a match, types figures without
// applying them or applies. Every other seed is on the parabola whose forecasts change sign
// from match to match.
void prepareRandomly(app::Application& app, test_support::QueuedPlatform& platform,
                     std::uint64_t seed);

}  // namespace zolta::reports::walk_fixture
