/*
 * Converts a season to and from its file image: a fixed header followed by records of equal size,
 * all little-endian. Saving goes through storedCount and encodeSeason, and unloadableReason
 * applies the decoder's content checks to the season in memory. Loading goes through decodeSeason,
 * which fills a separate DecodedSeason and returns either that or one error, so a refused file
 * leaves the current season untouched until applySeason is called. The write and read sequences
 * mirror each other field by field and must be changed together.
 */
#include "season/season_file_codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

#include "model/price_curve.h"
#include "model/standing_coefficients.h"
#include "ui/bit_cast.h"

namespace zolta::season {
namespace {

// Appends fields in file order, least significant byte first.
class ByteWriter {
public:
    // Keeps a reference, so the string must outlive the writer.
    explicit ByteWriter(std::string& out) : m_out(out) {}

    void u8(std::uint8_t value) { m_out.push_back(static_cast<char>(value)); }
    void i8(std::int8_t value) { u8(static_cast<std::uint8_t>(value)); }
    // 0x01020304 goes out as 04 03 02 01, whatever the byte order of the machine.
    void u32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            u8(static_cast<std::uint8_t>(value >> shift));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    // The bit pattern is written rather than a text, so the figure reads back exactly.
    void f64(double value) {
        const auto bits = ui::bitCast<std::uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8)
            u8(static_cast<std::uint8_t>(bits >> shift));
    }
    // Writes the whole array, including what a name buffer holds after its terminator; this keeps
    // a loaded file the same when saved again.
    template <std::size_t N, typename Byte>
    void bytes(const std::array<Byte, N>& buffer) {
        for (Byte b : buffer)
            u8(static_cast<std::uint8_t>(b));
    }

private:
    std::string& m_out;
};

// Reads fields in file order from a buffer whose length the caller has checked.
class ByteReader {
public:
    ByteReader(std::string_view bytes, std::size_t offset) : m_bytes(bytes), m_offset(offset) {}

    // Does no bounds check: decodeSeason compares the file's length with the header and record
    // sizes before it reads. The cast to unsigned keeps bytes from 0x80 up from being
    // sign-extended in the wider reads.
    std::uint8_t u8() { return static_cast<std::uint8_t>(m_bytes[m_offset++]); }
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::uint32_t u32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(u8()) << shift;
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    double f64() {
        std::uint64_t bits = 0;
        // Each byte is widened to 64 bits before the shift, since shifting a 32-bit value by 32 or
        // more is undefined.
        for (int shift = 0; shift < 64; shift += 8)
            bits |= static_cast<std::uint64_t>(u8()) << shift;
        return ui::bitCast<double>(bits);
    }
    template <std::size_t N, typename Byte>
    void bytes(std::array<Byte, N>& buffer) {
        for (Byte& b : buffer)
            b = static_cast<Byte>(u8());
    }

private:
    std::string_view m_bytes;
    std::size_t m_offset;
};

// The fields add up to 142 bytes and are written without gaps, the fill arrays standing in for
// padding. decodeSeason finds record i at a multiple of kRecordBytes, so that constant has to
// agree with what is written here.
void writeRecord(ByteWriter& out, const MatchRecord& r) {
    out.bytes(r.OpponentName);
    out.bytes(r.Fill50);
    out.i32(r.OwnRank);
    out.f64(r.OwnSS14);
    out.f64(r.OwnSZ17);
    out.i32(r.OpponentRank);
    out.bytes(r.Fill76);
    out.f64(r.OpponentSS14);
    out.f64(r.OpponentSZ17);
    out.f64(r.LeagueSS14);
    out.i8(r.LastHomeResult);
    for (std::int8_t result : r.LastResults)
        out.i8(result);
    out.i8(r.Weather);
    out.i8(r.PriceIndex);
    out.i8(r.Tournament);
    out.i8(r.OpponentSuccess);
    out.i8(r.StadiumIndex);
    out.i8(r.LastTactic);
    out.i8(r.MarketingIndex);
    out.i8(r.FanClubIndex);
    out.bytes(r.Reserved);
    out.i8(r.Status);
    out.bytes(r.Fill123);
    out.f64(r.TournamentK5);
    out.i32(r.RealAttendance);
    out.i8(r.OpponentFanClubIndex);
    out.u8(r.Skip);
}

// Must take the fields in exactly the order writeRecord puts them; one field skipped or swapped
// shifts everything after it in the record.
MatchRecord readRecord(ByteReader& in) {
    MatchRecord r;
    in.bytes(r.OpponentName);
    in.bytes(r.Fill50);
    r.OwnRank = in.i32();
    r.OwnSS14 = in.f64();
    r.OwnSZ17 = in.f64();
    r.OpponentRank = in.i32();
    in.bytes(r.Fill76);
    r.OpponentSS14 = in.f64();
    r.OpponentSZ17 = in.f64();
    r.LeagueSS14 = in.f64();
    r.LastHomeResult = in.i8();
    for (std::int8_t& result : r.LastResults)
        result = in.i8();
    r.Weather = in.i8();
    r.PriceIndex = in.i8();
    r.Tournament = in.i8();
    r.OpponentSuccess = in.i8();
    r.StadiumIndex = in.i8();
    r.LastTactic = in.i8();
    r.MarketingIndex = in.i8();
    r.FanClubIndex = in.i8();
    in.bytes(r.Reserved);
    r.Status = in.i8();
    in.bytes(r.Fill123);
    r.TournamentK5 = in.f64();
    r.RealAttendance = in.i32();
    r.OpponentFanClubIndex = in.i8();
    r.Skip = in.u8();
    return r;
}

DecodeResult refused(DecodeFault fault, std::int64_t value, std::size_t fileBytes,
                     std::size_t neededBytes = 0) {
    return {std::nullopt, {fault, value, fileBytes, neededBytes}};
}

// A load takes back only a shape and a division that their lists hold.
std::optional<DecodeError> settingsFault(int shape, std::int32_t division, std::size_t fileBytes) {
    // The shape is tested first, so when both settings are bad the error names the shape and
    // carries its value.
    if (!model::isCurveShape(shape))
        return DecodeError{DecodeFault::ShapeOutOfRange, shape, fileBytes, 0};
    if (!model::isDivision(division))
        return DecodeError{DecodeFault::DivisionOutOfRange, division, fileBytes, 0};
    return std::nullopt;
}

bool isTerminated(const NameBuffer& name) {
    // One zero byte anywhere in the 50 is enough; a buffer filled to its last byte fails.
    return std::find(name.begin(), name.end(), '\0') != name.end();
}

// What the window could not take back from the names and figures: a name running past its 49
// characters, a figure that has no text (infinite or NaN). The header comes first, then each
// record's name and its figures in file order.
std::optional<DecodeError> contentFault(const NameBuffer& teamName,
                                        const std::array<model::PricePoint, 3>& shapeAnchors,
                                        std::span<const MatchRecord> records,
                                        std::size_t fileBytes) {
    // The meaning of value depends on the field: the shape's index from 0 for an anchor, the match
    // number from 1 for a record, and 0 for the team name.
    const auto fault = [fileBytes](DecodeFault kind, FileField field, std::int64_t value) {
        return DecodeError{kind, value, fileBytes, 0, field};
    };
    if (!isTerminated(teamName))
        return fault(DecodeFault::UnterminatedName, FileField::TeamName, 0);
    for (std::size_t shape = 0; shape < shapeAnchors.size(); ++shape) {
        if (!std::isfinite(shapeAnchors[shape].coefficient))
            return fault(DecodeFault::NotANumber, FileField::AnchorCoefficient,
                         static_cast<std::int64_t>(shape));
    }
    std::int64_t number = 0;
    for (const MatchRecord& r : records) {
        ++number;
        if (!isTerminated(r.OpponentName))
            return fault(DecodeFault::UnterminatedName, FileField::OpponentName, number);
        const std::pair<FileField, double> figures[] = {
            {FileField::OwnSS14, r.OwnSS14},           {FileField::OwnSZ17, r.OwnSZ17},
            {FileField::OpponentSS14, r.OpponentSS14}, {FileField::OpponentSZ17, r.OpponentSZ17},
            {FileField::LeagueSS14, r.LeagueSS14},     {FileField::TournamentK5, r.TournamentK5},
        };
        for (const auto& [field, figure] : figures) {
            // Stops at the first bad figure, so one error is reported even when a record holds
            // several.
            if (!std::isfinite(figure))
                return fault(DecodeFault::NotANumber, field, number);
        }
    }
    return std::nullopt;
}

}  // namespace

// With MatchCount 5 and slot 5 (the sixth) filled, the result is 6; with that slot unfilled it is
// 5. A MatchCount outside the range is clamped before it serves as an index.
int storedCount(const SeasonData& season) {
    const int count = std::clamp(season.MatchCount, 0, kMaxStoredCount);
    // The open slot goes along only while the file stays one that a load takes back.
    if (count < kMaxStoredCount && season.RecordIsFilled(count))
        return count + 1;
    return count;
}

std::string encodeSeason(const SeasonData& season) {
    const int count = storedCount(season);
    std::string image;
    image.reserve(kHeaderBytes + kRecordBytes * static_cast<std::size_t>(count));
    ByteWriter out(image);
    out.bytes(season.TeamName);
    out.i32(season.Division);
    // Writes the stored count, not MatchCount, so that the header agrees with the number of
    // records that follow even when the open slot goes along.
    out.i32(count);
    out.u8(season.CurveShape);
    for (std::int32_t constant : season.CorrectionConstants)
        out.i32(constant);
    for (const model::PricePoint& anchor : season.ShapeAnchors) {
        out.i32(anchor.price);
        out.f64(anchor.coefficient);
    }
    for (int i = 0; i < count; ++i)
        writeRecord(out, season.Matches[static_cast<std::size_t>(i)]);
    return image;
}

// The byte counts in these errors are 0, because there is no file yet.
std::optional<DecodeError> unloadableReason(const SeasonData& season) {
    if (const auto fault = settingsFault(season.CurveShape, season.Division, 0))
        return fault;
    // Only the records encodeSeason would write are checked; leftovers in later slots cannot block
    // a save.
    const auto stored =
        std::span(season.Matches).first(static_cast<std::size_t>(storedCount(season)));
    return contentFault(season.TeamName, season.ShapeAnchors, stored, 0);
}

DecodeResult decodeSeason(std::string_view bytes) {
    // Both length checks come before the first read, because ByteReader relies on them.
    if (bytes.size() > kMaxFileBytes)
        return refused(DecodeFault::TooLong, 0, bytes.size(), kMaxFileBytes);
    if (bytes.size() < kHeaderBytes)
        return refused(DecodeFault::TruncatedHeader, 0, bytes.size(), kHeaderBytes);

    DecodedSeason decoded;
    ByteReader in(bytes, 0);
    in.bytes(decoded.TeamName);
    decoded.Division = in.i32();
    const std::int32_t count = in.i32();
    decoded.CurveShape = in.u8();
    for (std::int32_t& constant : decoded.CorrectionConstants)
        constant = in.i32();
    for (model::PricePoint& anchor : decoded.ShapeAnchors) {
        anchor.price = in.i32();
        anchor.coefficient = in.f64();
    }

    // The count has to be checked before the size is computed from it: a negative one would turn
    // into a huge unsigned number.
    if (count < 0 || count > kMaxStoredCount)
        return refused(DecodeFault::CountOutOfRange, count, bytes.size());
    if (const auto fault = settingsFault(decoded.CurveShape, decoded.Division, bytes.size()))
        return {std::nullopt, *fault};
    const std::size_t needed = kHeaderBytes + kRecordBytes * static_cast<std::size_t>(count);
    // Only a file that is too short is refused; bytes after the last record are left unread.
    if (bytes.size() < needed)
        return refused(DecodeFault::TruncatedRecords, count, bytes.size(), needed);

    decoded.Matches.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // Each record gets its own reader at a computed offset, so its position does not depend on
        // how much the previous one consumed.
        ByteReader record(bytes, kHeaderBytes + kRecordBytes * static_cast<std::size_t>(i));
        decoded.Matches.push_back(readRecord(record));
    }
    // Names and figures are checked last, once all records are read, so a bad length, count or
    // setting is reported ahead of them.
    if (const auto fault =
            contentFault(decoded.TeamName, decoded.ShapeAnchors, decoded.Matches, bytes.size()))
        return {std::nullopt, *fault};
    return {std::move(decoded), {}};
}

void applySeason(const DecodedSeason& decoded, SeasonData& season) {
    // Zeroing the three key fields makes RecordIsFilled false for every slot, so matches of the
    // previous season beyond the loaded count do not show up as filled. The other fields of those
    // slots keep their old values.
    for (MatchRecord& record : season.Matches) {
        record.OwnSS14 = 0.0;
        record.OpponentSS14 = 0.0;
        record.LeagueSS14 = 0.0;
    }
    season.TeamName = decoded.TeamName;
    season.Division = decoded.Division;
    const std::size_t count =
        std::min(decoded.Matches.size(), static_cast<std::size_t>(kMaxStoredCount));
    std::copy_n(decoded.Matches.begin(), count, season.Matches.begin());
    // An open slot that was saved along now counts as a match: a season saved with MatchCount 5
    // and slot 5 filled comes back with 6.
    season.MatchCount = static_cast<std::int32_t>(count);
    // The shape indexes three-element arrays, so it is capped at 2 here even if the caller's data
    // did not come from decodeSeason.
    season.CurveShape = std::min<std::uint8_t>(decoded.CurveShape, 2);
    season.CorrectionConstants = decoded.CorrectionConstants;
    season.ShapeAnchors = decoded.ShapeAnchors;
    // Has to follow the two assignments it reads: the movable anchor becomes the loaded anchor of
    // the loaded shape. Anchors 0 and 2 are not in the file and stay as they are.
    season.Anchors[1] = season.ShapeAnchors[season.CurveShape];
}

}  // namespace zolta::season
