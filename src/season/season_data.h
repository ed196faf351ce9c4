#pragma once
// The one season of the program: one club's stored home matches with the club's settings. Names
// are kept as the code page bytes a season file carries, so that a loaded file saves back byte
// for byte, fill and reserved bytes included.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/price_point.h"

namespace zolta::season {

inline constexpr int kMaxRecords = 100;
// "Добавить матч" counts at most this many matches.
inline constexpr int kMaxCountedMatches = 98;
inline constexpr int kNameBytes = 50;  // 49 characters and the terminator

using NameBuffer = std::array<char, kNameBytes>;

struct MatchRecord {
    NameBuffer OpponentName{};
    std::array<std::uint8_t, 2> Fill50{};
    std::int32_t OwnRank = 0;
    double OwnSS14 = 0.0;  // key field
    double OwnSZ17 = 0.0;
    std::int32_t OpponentRank = 0;
    std::array<std::uint8_t, 4> Fill76{};
    double OpponentSS14 = 0.0;  // key field
    double OpponentSZ17 = 0.0;
    double LeagueSS14 = 0.0;  // key field
    // List selections as item indexes; -1 is no selection.
    std::int8_t LastHomeResult = 0;
    std::array<std::int8_t, 5> LastResults{};  // ComboBox2_1 first
    std::int8_t Weather = 0;
    std::int8_t PriceIndex = 0;
    std::int8_t Tournament = 0;
    std::int8_t OpponentSuccess = 0;
    std::int8_t StadiumIndex = 0;
    std::int8_t LastTactic = 0;
    std::int8_t MarketingIndex = 0;
    std::int8_t FanClubIndex = 0;
    std::array<std::uint8_t, 4> Reserved{};  // never written by the window
    std::int8_t Status = 0;
    std::array<std::uint8_t, 5> Fill123{};
    double TournamentK5 = 0.0;  // stored, never given back to a control
    std::int32_t RealAttendance = 0;
    std::int8_t OpponentFanClubIndex = 0;
    std::uint8_t Skip = 0;  // 1: left out of the season report

    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

// Each shape's remembered anchor before a file sets them: 35$ with that shape's K4 there.
inline constexpr std::array<model::PricePoint, 3> kDefaultShapeAnchors = {
    {{35, 0.7125}, {35, 0.588}, {35, 0.493}}};

struct SeasonData {
    NameBuffer TeamName{};
    std::int32_t Division = 0;
    std::int32_t MatchCount = 0;
    std::array<MatchRecord, kMaxRecords> Matches{};
    std::uint8_t CurveShape = 2;
    std::array<std::int32_t, 3> CorrectionConstants{};
    std::array<model::PricePoint, 3> ShapeAnchors{};
    // Anchor 0 and 2 are fixed at start-up, anchor 1 is the movable one; not stored in files.
    std::array<model::PricePoint, 3> Anchors{};
    std::string LastFilePath;   // at most 255 bytes
    std::string ToolsFilePath;  // fixed at start-up

    // A record whose three key fields are all non-zero holds a match.
    bool RecordIsFilled(int index) const;
};

// The code page bytes of the name in a buffer, up to its terminator; a file may carry a buffer
// without one, and the name then ends with the buffer.
inline std::string_view nameBytes(const NameBuffer& buffer) {
    const void* end = std::memchr(buffer.data(), '\0', buffer.size());
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const char*>(end) - buffer.data())
            : buffer.size();
    return {buffer.data(), length};
}

// The zero-terminated name in a buffer, as UTF-8.
std::string nameText(const NameBuffer& buffer);
// The same written into `room`, without a string of its own.
using NameTextRoom = std::array<char, 3 * kNameBytes>;
std::string_view nameText(const NameBuffer& buffer, NameTextRoom& room);
// Writes the text (at most 49 characters, converted to the code page) and its terminator;
// bytes after the terminator keep what they held.
void setNameText(NameBuffer& buffer, std::string_view utf8);

}  // namespace zolta::season
