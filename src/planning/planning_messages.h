#pragma once
// What the planning windows say in words, in the window's language: why a figure is missing,
// and the season check's lines.

#include <span>
#include <string>
#include <string_view>

#include "ui/messages.h"

namespace zolta::planning {

// "мало матчей для разброса: N".
std::string fewSpreadMatchesReason(int count, bool latin);
// "мало матчей для подбора: N".
std::string fewFitMatchesReason(int count, bool latin);
// "подбор не сходится: аншлагов S из N".
std::string unconvergedFitReason(int soldOut, int count, bool latin);

// The season check's lines; `match` names the match ("5 (Динамо)"), numbers come as texts.
std::string zeroRealLine(std::string_view match, bool latin);
std::string realAboveCeilingLine(std::string_view match, std::string_view real,
                                 std::string_view ceiling, bool latin);
std::string realBelowZeroLine(std::string_view match, std::string_view real, bool latin);
std::string zeroFactorLine(std::string_view match, std::string_view forecast,
                           std::string_view constant, std::string_view factor, bool latin);
std::string noForecastLine(std::string_view match, std::string_view forecast,
                           std::string_view constant, bool latin);
std::string outlierLine(std::string_view match, std::string_view coefficient,
                        std::string_view spreads, bool latin);
std::string duplicateLine(std::string_view match, std::string_view first, bool latin);
// The extra factor of the last home result, which has no K number.
std::string_view extraFactorName(bool latin);

// This layer's messages.
std::span<const ui::Message> messageTable();

}  // namespace zolta::planning
