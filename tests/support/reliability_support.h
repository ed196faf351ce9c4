#pragma once
// What the reliability checks share: the test that a box shows one of the program's own
// messages, and the season image that a file round trip must keep.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/program_messages.h"
#include "season/season_data.h"
#include "season/season_file_codec.h"
#include "ui/messages.h"

namespace zolta::test_support {

// A text of the program's own message tables, in Cyrillic or in the Latin caption mode. A
// library exception's what() ("basic_string", "stoi", "vector") is none.
inline bool isProgramMessage(std::string_view message) {
    const std::vector<ui::Message> messages = app::programMessages();
    return std::any_of(messages.begin(), messages.end(), [message](const ui::Message& known) {
        return ui::fitsMessage(message, known);
    });
}

// The season as its file holds it: what a save writes and a load must give back.
inline std::string seasonImage(const season::SeasonData& season) {
    return season::encodeSeason(season);
}

// A file's bytes decoded and put into a fresh season, written back as a file image; none when
// the reader refuses the file.
inline std::optional<std::string> reloadedImage(std::string_view bytes) {
    const season::DecodeResult decoded = season::decodeSeason(bytes);
    if (!decoded.season)
        return std::nullopt;
    season::SeasonData fresh;
    season::applySeason(*decoded.season, fresh);
    return seasonImage(fresh);
}

}  // namespace zolta::test_support
