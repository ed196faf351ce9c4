#pragma once
// What the user reads when a season file cannot be loaded, saved or remembered, in the window's
// language: Russian, or its Latin transliteration in Latin caption mode.

#include <span>
#include <string>
#include <string_view>

#include "season/season_file_codec.h"
#include "ui/messages.h"

namespace zolta::season {

std::string damagedFileMessage(std::string_view path, const DecodeError& error, bool latin);
std::string unreadableFileMessage(std::string_view path, std::string_view reason, bool latin);
// The file write's message (ui::unwritableFileMessage) and that the season is not saved.
std::string unwritableFileMessage(std::string_view path, std::string_view reason, bool latin);
// A season that a load would refuse, so it is not written.
std::string unsaveableSeasonMessage(const DecodeError& error, bool latin);
// A path longer than the last-file memory holds.
std::string unrememberedPathMessage(std::string_view path, bool latin);

// This layer's messages (the faults are parts of them).
std::span<const ui::Message> messageTable();

}  // namespace zolta::season
