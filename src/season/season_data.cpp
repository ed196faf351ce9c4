/*
 * Decides whether a slot holds a match and converts names between the code page bytes of a
 * NameBuffer and the UTF-8 used outside it.
 */
#include "season/season_data.h"

#include <algorithm>
#include <cstring>

#include "ui/cp1251.h"

namespace zolta::season {

bool SeasonData::RecordIsFilled(int index) const {
    // An index outside the table reads as not filled, so callers may pass a count as the next slot
    // unchecked.
    if (index < 0 || index >= kMaxRecords)
        return false;
    const MatchRecord& record = Matches[static_cast<std::size_t>(index)];
    return record.OwnSS14 != 0.0 && record.OpponentSS14 != 0.0 && record.LeagueSS14 != 0.0;
}

std::string nameText(const NameBuffer& buffer) {
    return ui::fromCp1251(nameBytes(buffer));
}

std::string_view nameText(const NameBuffer& buffer, NameTextRoom& room) {
    const char* end = ui::writeFromCp1251(room.data(), nameBytes(buffer));
    // The view points into room and holds only until room is rewritten or goes away.
    return {room.data(), static_cast<std::size_t>(end - room.data())};
}

void setNameText(NameBuffer& buffer, std::string_view utf8) {
    // The code page holds one byte per character, so the character limit is a byte limit here.
    std::string bytes = ui::toCp1251(utf8);
    // A 60-byte name is cut to 49, which leaves index 49 for the terminator.
    const std::size_t length = std::min(bytes.size(), static_cast<std::size_t>(kNameBytes - 1));
    std::memcpy(buffer.data(), bytes.data(), length);
    buffer[length] = '\0';
}

}  // namespace zolta::season
