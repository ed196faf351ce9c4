#pragma once
// The fixed texts the report rows look up by a list's item index. Every lookup checks its index:
// a list with no item selected (or a damaged file) yields nothing instead of a read outside.

#include <optional>
#include <string>
#include <string_view>

namespace zolta::reports {

// Short tournament names by ComboBox5 index; the first two end in a Latin C.
std::optional<std::string_view> tournamentAbbreviation(int index);

// "Д1-1м" ... "Д4-16м" by ComboBox7 index.
std::optional<std::string> opponentSuccessLabel(int index);

// The whole result cell by ComboBox1 index.
std::optional<std::string_view> resultCell(int index);

// The whole tactic cell by ComboBox10 index, grouped as the list's hint groups the formations.
std::optional<std::string_view> tacticCell(int index);

}  // namespace zolta::reports
