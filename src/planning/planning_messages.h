#pragma once
// What the planning windows say in words, in the window's language: why a figure is missing,
// the season check's lines and why two matches cannot be compared factor by factor.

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

// The factor waterfall: "Сравнения нет: WHY" (the refusal of a field that does not parse, or no
// stored match), why the change cannot be split ("K9", "A", "0"), and why the unexplained part
// is unknown ("коэффициент матча A равен 0").
std::string noComparisonReason(std::string_view why, bool latin);
std::string noStoredMatchesReason(bool latin);
std::string nonPositiveFactorReason(std::string_view factor, std::string_view match,
                                    std::string_view value, bool latin);
std::string cancellingLogsReason(bool latin);
std::string splitOutOfRangeReason(bool latin);
std::string zeroCoefficientReason(std::string_view match, bool latin);

// The price planner's line after an export: the file written, or why not and what to do.
std::string exportWrittenLine(std::string_view path, bool latin);
std::string exportFailedLine(std::string_view path, std::string_view reason, bool latin);

// This layer's messages.
std::span<const ui::Message> messageTable();

}  // namespace zolta::planning
