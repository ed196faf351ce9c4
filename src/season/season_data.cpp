#include "season/season_data.h"

namespace zolta::season {

bool SeasonData::RecordIsFilled(int) const {
    return false;
}

std::string nameText(const NameBuffer&) {
    return {};
}

void setNameText(NameBuffer&, std::string_view) {}

}  // namespace zolta::season
