// Bytes into the season file reader. Every file the reader accepts must save back to the very
// bytes it came from (the reader and the writer agree on every field, fill and reserved bytes
// included), and that save must load to the same season again. Refusals must name a fault that
// fits the bytes.

#include <bit>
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
