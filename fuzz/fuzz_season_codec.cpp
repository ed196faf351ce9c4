// Bytes into the season file reader. Every file the reader accepts must save back to the very
// bytes it came from (the reader and the writer agree on every field, fill and reserved bytes
// included), and that save must load to the same season again; it holds no figure without a
// number and no name without its terminator, and the save check passes it. Refusals must name a
// fault that fits the bytes.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "season/season_data.h"
#include "season/season_file_codec.h"

namespace {

using namespace zolta::season;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "season codec: %s\n", what);
        std::abort();
    }
}

void checkRefusal(std::string_view bytes, const DecodeError& error) {
    require(error.fileBytes == bytes.size(), "a refusal names another file length");
    require((error.fault == DecodeFault::TooLong) == (bytes.size() > kMaxFileBytes),
            "a file refused for its length that fits, or one too long refused otherwise");
    if (bytes.size() < kHeaderBytes) {
        require(error.fault == DecodeFault::TruncatedHeader, "a short file refused otherwise");
        return;
    }
    require(error.fault != DecodeFault::TruncatedHeader, "a whole header called truncated");
    if (error.fault == DecodeFault::TruncatedRecords)
        require(error.neededBytes > bytes.size(), "records called missing that are there");
    const bool isFieldFault =
        error.fault == DecodeFault::UnterminatedName || error.fault == DecodeFault::NotANumber;
    require(isFieldFault == (error.field != FileField::None), "a fault names the wrong field");
    if (!isFieldFault || error.field == FileField::TeamName ||
        error.field == FileField::AnchorCoefficient)
        return;
    // A record's fault names a record the file holds whole.
    require(error.value >= 1 &&
                kHeaderBytes + kRecordBytes * static_cast<std::size_t>(error.value) <= bytes.size(),
            "a record fault names a record the file does not hold");
    if (error.field == FileField::OpponentName) {
        const std::string_view name = bytes.substr(
            kHeaderBytes + kRecordBytes * static_cast<std::size_t>(error.value - 1), kNameBytes);
        require(name.find('\0') == std::string_view::npos, "a terminated name called unterminated");
    }
}

bool isTerminated(const NameBuffer& name) {
    return std::ranges::find(name, '\0') != name.end();
}

// What every accepted file holds: names that end within their buffers and figures with a text.
void checkContent(const DecodedSeason& season) {
    require(isTerminated(season.TeamName), "a team name without its terminator");
    for (const zolta::model::PricePoint& anchor : season.ShapeAnchors)
        require(std::isfinite(anchor.coefficient), "an anchor coefficient without a number");
    for (const MatchRecord& r : season.Matches) {
        require(isTerminated(r.OpponentName), "an opponent name without its terminator");
        for (const double figure :
             {r.OwnSS14, r.OwnSZ17, r.OpponentSS14, r.OpponentSZ17, r.LeagueSS14, r.TournamentK5})
            require(std::isfinite(figure), "a record figure without a number");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodeResult first = decodeSeason(bytes);
    if (!first.season) {
        checkRefusal(bytes, first.error);
        return 0;
    }
    const std::size_t count = first.season->Matches.size();
    require(count <= static_cast<std::size_t>(kMaxStoredCount), "more records than the table");
    checkContent(*first.season);

    // Into a season that held a full table before: what lies beyond the file must count as empty.
    SeasonData loaded;
    for (MatchRecord& record : loaded.Matches) {
        record.OwnSS14 = 1.0;
        record.OpponentSS14 = 2.0;
        record.LeagueSS14 = 3.0;
        record.OpponentName[0] = 'x';
    }
    loaded.MatchCount = kMaxCountedMatches;
    applySeason(*first.season, loaded);
    require(loaded.MatchCount == static_cast<int>(count), "the count is not the file's");
    require(loaded.CurveShape <= 2, "a curve shape outside the three");
    for (int i = loaded.MatchCount; i < kMaxRecords; ++i)
        require(!loaded.RecordIsFilled(i), "a record beyond the file still holds a match");

    require(!unloadableReason(loaded), "the save check refuses a season that loaded");
    const std::string image = encodeSeason(loaded);
    require(image == bytes.substr(0, kHeaderBytes + kRecordBytes * count),
            "the save of a loaded file differs from the file");

    const DecodeResult second = decodeSeason(image);
    require(second.season.has_value(), "the reader refuses what the writer wrote");
    SeasonData fresh;
    applySeason(*second.season, fresh);
    require(encodeSeason(fresh) == image, "the saved file loads to another season");
    require(fresh.Anchors[1].price == loaded.Anchors[1].price &&
                std::bit_cast<std::uint64_t>(fresh.Anchors[1].coefficient) ==
                    std::bit_cast<std::uint64_t>(loaded.Anchors[1].coefficient),
            "the movable anchor differs after the round trip");
    return 0;
}
