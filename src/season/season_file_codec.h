#pragma once
// The season file as pure functions between bytes and a season: a 107-byte header and 142-byte
// match records, little-endian whatever the machine, doubles as their IEEE bits. Fill and
// reserved bytes travel unchanged so that a loaded file saves back byte for byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/price_point.h"
#include "season/season_data.h"

namespace zolta::season {

inline constexpr std::size_t kHeaderBytes = 107;
inline constexpr std::size_t kRecordBytes = 142;
// With a count of 99 the open slot is record 99, the last of the table.
inline constexpr int kMaxStoredCount = kMaxRecords - 1;
// The longest season file: its header and the most records it can count.
inline constexpr std::size_t kMaxFileBytes =
    kHeaderBytes + kRecordBytes * static_cast<std::size_t>(kMaxStoredCount);

// How many records a save writes: the counted matches, and the open slot when it holds a match.
// Never more than a load accepts back.
int storedCount(const SeasonData& season);

// The file image of the season.
std::string encodeSeason(const SeasonData& season);

// A file's content, checked in full before anything of a season changes.
struct DecodedSeason {
    NameBuffer TeamName{};
    std::int32_t Division = 0;
    std::uint8_t CurveShape = 0;
    std::array<std::int32_t, 3> CorrectionConstants{};
    std::array<model::PricePoint, 3> ShapeAnchors{};
    std::vector<MatchRecord> Matches;  // the stored count of records
};

enum class DecodeFault {
    TruncatedHeader,     // shorter than the header
    CountOutOfRange,     // stored count outside 0..99
    ShapeOutOfRange,     // curve shape outside 0..2
    DivisionOutOfRange,  // division outside 0..3
    TruncatedRecords,    // shorter than its header says
    TooLong,             // longer than the header and the most records
    UnterminatedName,    // a name that fills its buffer without a terminator
    NotANumber,          // a floating-point field that is infinite or NaN
};

// The field a fault of one field names.
enum class FileField {
    None,
    TeamName,
    AnchorCoefficient,
    OpponentName,
    OwnSS14,
    OwnSZ17,
    OpponentSS14,
    OpponentSZ17,
    LeagueSS14,
    TournamentK5,
};

struct DecodeError {
    DecodeFault fault = DecodeFault::TruncatedHeader;
    // The offending count, shape or division; for a field of a record, the match's number
    // (1 for the first record); for an anchor, its shape.
    std::int64_t value = 0;
    std::size_t fileBytes = 0;    // the file's length
    std::size_t neededBytes = 0;  // the length its header calls for, or the longest allowed
    FileField field = FileField::None;
};

struct DecodeResult {
    std::optional<DecodedSeason> season;
    DecodeError error;  // meaningful when there is no season
};

// Why a load would refuse the season's image (a division or shape outside its list, a stored
// figure that is no number, a name without its terminator), if it would; such a season is not
// saved.
std::optional<DecodeError> unloadableReason(const SeasonData& season);

// Bytes after the last record are ignored up to the longest file's length; a longer file is
// damaged. So is a file whose names or figures the window could not show: a name that fills its
// buffer without a terminator, a floating-point field that is infinite or NaN.
DecodeResult decodeSeason(std::string_view bytes);

// Puts a decoded file into the season: the key fields of all 100 records are zeroed first, so
// records from the stored count upward keep their other fields but count as empty. The movable
// anchor becomes the loaded shape's anchor.
void applySeason(const DecodedSeason& decoded, SeasonData& season);

}  // namespace zolta::season
