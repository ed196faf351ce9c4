#pragma once
// What a text typed into a list means: the item it names. The price and stadium lists also take
// an item's number as people type it, without the dollar sign or the grouping dot.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolta::ui {

// The whole number a list text reads as once blanks, one trailing "$" and the dots that group
// digits in threes are left out ("45$", " 45 $", "96.000", "96000"); none for any other text.
std::optional<std::int64_t> listedNumber(std::string_view text);

// The index of the item the typed text names, or -1: the item with exactly that text, or where
// `numberItems` holds, the item whose number the text reads as.
int typedItemIndex(const std::vector<std::string>& items, std::string_view typed, bool numberItems);

}  // namespace zolta::ui
