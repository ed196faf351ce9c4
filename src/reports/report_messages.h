#pragma once
// What the user reads when a two-match comparison is refused, in the window's language; a report
// file that cannot be written reads as every other file write (ui/messages.h).

#include <span>
#include <string>

#include "ui/messages.h"

namespace zolta::reports {

// No match is stored yet.
std::string noStoredMatchesMessage(bool latin);
// The number names no stored match; `count` matches are stored.
std::string noSuchMatchMessage(int number, int count, bool latin);

// This layer's messages.
std::span<const ui::Message> messageTable();

}  // namespace zolta::reports
