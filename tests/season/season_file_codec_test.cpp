// The season file's byte image: a hand-made file read field by field and written back byte for
// byte, the save rule for the stored count, damaged files refused, and what a load keeps.

#include "season/season_file_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "season/season_data.h"
#include "season_file_bytes.h"

namespace zolta::season {
namespace {

using namespace test_support;

// The expected values are literals and do not come from encodeSeason. A wrong offset shared by
// reading and writing would cancel out in the round trip below, but it fails here.
TEST(SeasonFileCodec, ReadsEveryFieldOfAHandMadeFileAtItsOffset) {
    const DecodeResult result = decodeSeason(twoRecordFile());
    ASSERT_TRUE(result.season);
    const DecodedSeason& d = *result.season;
    EXPECT_EQ(nameText(d.TeamName), "Спартак");
    // The name field has 50 bytes, and byte 49 lies beyond the terminator. Decoding keeps it,
    // because a byte-for-byte write needs whatever followed the text.
    EXPECT_EQ(static_cast<unsigned char>(d.TeamName[49]), 0xAA);
    EXPECT_EQ(d.Division, 2);
    EXPECT_EQ(d.CurveShape, 1);
    EXPECT_EQ(d.CorrectionConstants, (std::array<std::int32_t, 3>{-5, 120, 7}));
    EXPECT_EQ(d.ShapeAnchors[0], (model::PricePoint{30, 0.75}));
    EXPECT_EQ(d.ShapeAnchors[1], (model::PricePoint{35, 0.588}));
    EXPECT_EQ(d.ShapeAnchors[2], (model::PricePoint{40, 0.5}));
    ASSERT_EQ(d.Matches.size(), 2u);

    const MatchRecord& r = d.Matches[0];
    EXPECT_EQ(nameText(r.OpponentName), "Зенит");
    EXPECT_EQ(r.Fill50, (std::array<std::uint8_t, 2>{0x11, 0x22}));
    EXPECT_EQ(r.OwnRank, 12);
    EXPECT_EQ(r.OwnSS14, 45.5);
    EXPECT_EQ(r.OwnSZ17, 10.25);
    EXPECT_EQ(r.OpponentRank, 40);
    EXPECT_EQ(r.Fill76, (std::array<std::uint8_t, 4>{0x33, 0x33, 0x33, 0x33}));
    EXPECT_EQ(r.OpponentSS14, 48.75);
    EXPECT_EQ(r.OpponentSZ17, 20.0);
    EXPECT_EQ(r.LeagueSS14, 50.0);
    EXPECT_EQ(r.LastHomeResult, 3);
    // The results are read as signed bytes; an unsigned reading would turn the fifth, -1, into
    // 255.
    EXPECT_EQ(r.LastResults, (std::array<std::int8_t, 5>{0, 1, 2, 0, -1}));
    EXPECT_EQ(r.Weather, 0);
    EXPECT_EQ(r.PriceIndex, 25);
    EXPECT_EQ(r.Tournament, 4);
    EXPECT_EQ(r.OpponentSuccess, 17);
    EXPECT_EQ(r.StadiumIndex, 60);
    EXPECT_EQ(r.LastTactic, 9);
    EXPECT_EQ(r.MarketingIndex, 5);
    EXPECT_EQ(r.FanClubIndex, 3);
    EXPECT_EQ(r.Reserved, (std::array<std::uint8_t, 4>{0xDE, 0xAD, 0xBE, 0xEF}));
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(r.Fill123, (std::array<std::uint8_t, 5>{0x44, 0x44, 0x44, 0x44, 0x44}));
    EXPECT_EQ(r.TournamentK5, 1.25);
    EXPECT_EQ(r.RealAttendance, 38500);
    EXPECT_EQ(r.OpponentFanClubIndex, 6);
    EXPECT_EQ(r.Skip, 1);

    const MatchRecord& s = d.Matches[1];
    EXPECT_EQ(nameText(s.OpponentName), "Dinamo");
    EXPECT_EQ(s.OwnSS14, 33.3);
    EXPECT_EQ(s.OpponentSS14, 2.5);
    // The zero league figure makes this match stored but not filled, which the write-back test
    // below relies on.
    EXPECT_EQ(s.LeagueSS14, 0.0);
    EXPECT_EQ(s.RealAttendance, -1);
}

TEST(SeasonFileCodec, WritesALoadedFileBackByteForByte) {
    const std::string file = twoRecordFile();
    SeasonData season;
    // A load has two steps: decodeSeason builds a separate result from the bytes, and applySeason
    // then puts it into the season. A refused file therefore has nothing to apply.
    applySeason(*decodeSeason(file).season, season);
    // Match 2 is stored but not filled; the open slot (record 2) is empty: N stays 2.
    EXPECT_EQ(encodeSeason(season), file);
}

TEST(SeasonFileCodec, IgnoresBytesAfterTheLastRecord) {
    const std::string file = twoRecordFile();
    SeasonData season;
    // A count of 2 asks for 107 + 2 * 142 = 391 bytes. The eight extra ones make 399, still under
    // the limit of 14165, so the file loads and the tail is gone from the next image.
    applySeason(*decodeSeason(file + "trailing").season, season);
    EXPECT_EQ(encodeSeason(season), file);
}

// The stored count is MatchCount, plus one when the slot after the last match is filled and
// MatchCount is below 99. Three matches with a filled slot store 4, while 99 stay 99, the largest
// count a load accepts.
TEST(SeasonFileCodec, StoredCountFollowsTheOpenSlot) {
    struct Case {
        const char* name;
        int matchCount;
        bool openSlotFilled;
        int stored;
    };
    const Case cases[] = {
        {"EmptySeason", 0, false, 0},
        {"FilledOpenSlotGoesAlong", 3, true, 4},
        {"EmptyOpenSlotStaysOut", 3, false, 3},
        {"FullTableKeepsTheOpenSlotOut", 99, true, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonData season;
        season.MatchCount = c.matchCount;
        if (c.openSlotFilled) {
            // Indices start at 0, so the open slot's index equals MatchCount: after 3 matches it
            // is Matches[3], the fourth record.
            MatchRecord& open = season.Matches[static_cast<std::size_t>(c.matchCount)];
            // These three are the key figures. With one of them at 0 the slot would not count as
            // filled and would stay out of the file.
            open.OwnSS14 = open.OpponentSS14 = open.LeagueSS14 = 1.0;
        }
        const std::string image = encodeSeason(season);
        EXPECT_EQ(storedCount(season), c.stored);
        // Four records give 107 + 4 * 142 = 675 bytes, 99 give 14165.
        EXPECT_EQ(image.size(), 107u + 142u * static_cast<unsigned>(c.stored));
        // The count starts at offset 54 with its low byte first; as it stays below 256, that one
        // byte holds the whole value.
        EXPECT_EQ(static_cast<unsigned char>(image[54]), c.stored);
    }
}

TEST(SeasonFileCodec, EmptySeasonIsAHeaderWithItsShapeAndAnchors) {
    SeasonData season;  // shape 2 from the start
    season.ShapeAnchors[2] = {35, 0.5};
    // An anchor takes 12 bytes, a four-byte price and an eight-byte coefficient, starting at
    // offset 71. The third one is therefore at 71 + 2 * 12 = 95, with its coefficient at 99.
    const std::string expected = FileBytes(107).u8(58, 2).i32(95, 35).f64(99, k0_5).bytes();
    EXPECT_EQ(encodeSeason(season), expected);
}

TEST(SeasonFileCodec, StoredMatchWithAZeroKeyFieldIsWrittenAllTheSame) {
    SeasonData season;
    season.MatchCount = 2;
    season.Matches[1].OwnSS14 = 40.0;  // the other key fields 0: not filled, but counted
    season.Matches[1].RealAttendance = 1234;
    const std::string image = encodeSeason(season);
    ASSERT_EQ(image.size(), 107u + 2 * 142u);
    // 1234 is 0x04D2, stored low byte first at 107 + 142 + 136 = 385. The length 4 has to be
    // given, since a string made from the bare literal would end at its first zero byte.
    EXPECT_EQ(image.substr(107 + 142 + 136, 4), std::string("\xD2\x04\x00\x00", 4));
}

TEST(SeasonFileCodec, RefusesDamagedFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        DecodeFault fault;
        // What this holds depends on the fault: the refused number for count, shape and division,
        // the match number from 1 for a fault inside a record, the shape index from 0 for an
        // anchor, and the stored count for truncated records. Otherwise it is 0.
        std::int64_t value;
        FileField field = FileField::None;
    };
    const std::string whole = twoRecordFile();
    const std::size_t second = 107 + 142;
    // CountOf100 has the full permitted length of 14165 bytes, so the count and not the size
    // refuses it; one byte more is TooLong even with a count of 0. The figures use both infinities
    // and several NaN bit patterns, because a check for one pattern would let the others through.
    const Case cases[] = {
        {"Empty", "", DecodeFault::TruncatedHeader, 0},
        {"TruncatedHeader", whole.substr(0, 106), DecodeFault::TruncatedHeader, 0},
        {"TruncatedRecord", whole.substr(0, whole.size() - 1), DecodeFault::TruncatedRecords, 2},
        {"CountOf100", headerOnly(100, 2, 0, 107 + 99 * 142).bytes(), DecodeFault::CountOutOfRange,
         100},
        {"LongerThanTheHeaderAnd99Records", headerOnly(0, 2, 0, 107 + 99 * 142 + 1).bytes(),
         DecodeFault::TooLong, 0},
        {"NegativeCount", headerOnly(-1).bytes(), DecodeFault::CountOutOfRange, -1},
        {"Shape3", headerOnly(0, 3).bytes(), DecodeFault::ShapeOutOfRange, 3},
        {"Division7", headerOnly(0, 2, 7).bytes(), DecodeFault::DivisionOutOfRange, 7},
        {"NegativeDivision", headerOnly(0, 2, -1).bytes(), DecodeFault::DivisionOutOfRange, -1},
        {"TeamNameWithoutTerminator", withUnterminatedName(0), DecodeFault::UnterminatedName, 0,
         FileField::TeamName},
        {"OpponentNameWithoutTerminator", withUnterminatedName(second),
         DecodeFault::UnterminatedName, 2, FileField::OpponentName},
        {"AnchorOfShape0", withFigure(75, kQuietNaN), DecodeFault::NotANumber, 0,
         FileField::AnchorCoefficient},
        {"AnchorOfShape2", withFigure(99, kMinusInfinity), DecodeFault::NotANumber, 2,
         FileField::AnchorCoefficient},
        {"OwnSS14", withFigure(second + 56, kPlusInfinity), DecodeFault::NotANumber, 2,
         FileField::OwnSS14},
        {"OwnSZ17", withFigure(second + 64, kMinusInfinity), DecodeFault::NotANumber, 2,
         FileField::OwnSZ17},
        {"OpponentSS14", withFigure(second + 80, kQuietNaN), DecodeFault::NotANumber, 2,
         FileField::OpponentSS14},
        {"OpponentSZ17", withFigure(second + 88, kSignallingNaN), DecodeFault::NotANumber, 2,
         FileField::OpponentSZ17},
        {"LeagueSS14", withFigure(second + 96, kAllOnes), DecodeFault::NotANumber, 2,
         FileField::LeagueSS14},
        {"TournamentK5", withFigure(107 + 128, kPlusInfinity), DecodeFault::NotANumber, 1,
         FileField::TournamentK5},
        // The name comes first in a record, so a record of 0xFF bytes is refused for it.
        {"RecordsOfAllOnes", headerOnly(3).bytes() + std::string(3 * 142, '\xFF'),
         DecodeFault::UnterminatedName, 1, FileField::OpponentName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodeResult result = decodeSeason(c.bytes);
        EXPECT_FALSE(result.season);
        EXPECT_EQ(result.error.fault, c.fault);
        EXPECT_EQ(result.error.value, c.value);
        EXPECT_EQ(result.error.fileBytes, c.bytes.size());
        EXPECT_EQ(result.error.field, c.field);
    }
    // For a truncated file neededBytes is the length its count calls for, here 391; for one that
    // is too long it is the upper limit, 14165.
    EXPECT_EQ(decodeSeason(whole.substr(0, whole.size() - 1)).error.neededBytes, whole.size());
    EXPECT_EQ(decodeSeason(std::string(107 + 99 * 142 + 1, '\0')).error.neededBytes,
              107u + 99 * 142);
}

// The limits of what a load takes: names of 49 characters, the extreme finite figures, and
// anything at all after the stored records.
TEST(SeasonFileCodec, AcceptsFullNamesExtremeFiguresAndAnyBytesAfterTheRecords) {
    FileBytes file = headerOnly(1, 2, 0, 107 + 142);
    // Of the 50 bytes in a name field, 49 can be text, because the last must be left for the
    // terminator.
    file.text(0, std::string(49, 'T')).f64(75, 0x7fefffffffffffff);  // the largest double
    putFilledRecord(file, 107, std::string(49, 'O'), 100);
    // These figures overwrite bytes inside the record, so they have to follow putFilledRecord.
    file.f64(107 + 64, 0x0000000000000001)    // the smallest subnormal
        .f64(107 + 88, 0xffefffffffffffff)    // the lowest double
        .f64(107 + 128, 0x8000000000000000);  // minus zero
    // The added bytes have the size of a second record and would be refused as one for their
    // unterminated name. The stored count of 1 keeps them from being read.
    const std::string bytes = file.bytes() + std::string(142, '\xFF');

    const DecodeResult result = decodeSeason(bytes);
    ASSERT_TRUE(result.season);
    EXPECT_EQ(nameText(result.season->TeamName), std::string(49, 'T'));
    EXPECT_EQ(nameText(result.season->Matches[0].OpponentName), std::string(49, 'O'));
    EXPECT_EQ(result.season->ShapeAnchors[0].coefficient, 1.7976931348623157e308);
}

// A save is refused for what a load would refuse, and only within the records it writes.
TEST(SeasonFileCodec, SaveCheckRefusesWhatALoadWouldRefuse) {
    struct Case {
        const char* name;
        void (*damage)(SeasonData&);
        // Empty means that the season can be saved in spite of the damage.
        std::optional<DecodeFault> fault;
        std::int64_t value;
        FileField field;
    };
    // In the last case two matches are stored and the open slot is empty, so Matches[5] lies
    // outside the image and its NaN does no harm to the file.
    const Case cases[] = {
        {"NaNInTheSecondMatch", [](SeasonData& s) { s.Matches[1].OpponentSZ17 = std::nan(""); },
         DecodeFault::NotANumber, 2, FileField::OpponentSZ17},
        {"InfiniteAnchor",
         [](SeasonData& s) {
             s.ShapeAnchors[1].coefficient = std::numeric_limits<double>::infinity();
         },
         DecodeFault::NotANumber, 1, FileField::AnchorCoefficient},
        {"UnterminatedOpponent", [](SeasonData& s) { s.Matches[0].OpponentName.fill('x'); },
         DecodeFault::UnterminatedName, 1, FileField::OpponentName},
        {"UnterminatedTeam", [](SeasonData& s) { s.TeamName.fill('x'); },
         DecodeFault::UnterminatedName, 0, FileField::TeamName},
        {"NaNBeyondTheStoredRecords", [](SeasonData& s) { s.Matches[5].OwnSS14 = std::nan(""); },
         std::nullopt, 0, FileField::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonData season;
        applySeason(*decodeSeason(twoRecordFile()).season, season);
        c.damage(season);
        const std::optional<DecodeError> reason = unloadableReason(season);
        // A mismatch must end the test here, because *c.fault below needs a value.
        ASSERT_EQ(reason.has_value(), c.fault.has_value());
        if (!reason)
            continue;
        EXPECT_EQ(reason->fault, *c.fault);
        EXPECT_EQ(reason->value, c.value);
        EXPECT_EQ(reason->field, c.field);
        // The same fault as a load of the image gives.
        const DecodeError loadError = decodeSeason(encodeSeason(season)).error;
        // encodeSeason writes the damaged season out without refusing it, so unloadableReason has
        // to be asked before a save.
        EXPECT_EQ(loadError.fault, reason->fault);
        EXPECT_EQ(loadError.field, reason->field);
    }
}

TEST(SeasonFileCodec, AcceptsTheLargestCount) {
    // Count 99, division 3 and length 107 + 99 * 142 = 14165 are the largest accepted values, so a
    // bound that is one too low would refuse this file.
    const DecodeResult result = decodeSeason(headerOnly(99, 2, 3, 107 + 99 * 142).bytes());
    ASSERT_TRUE(result.season);
    EXPECT_EQ(result.season->Matches.size(), 99u);
}

TEST(SeasonFileCodec, LoadEmptiesLaterRecordsButKeepsTheirOtherFields) {
    SeasonData season;
    season.MatchCount = 10;
    for (int i = 0; i < 10; ++i) {
        MatchRecord& r = season.Matches[static_cast<std::size_t>(i)];
        setNameText(r.OpponentName, "old " + std::to_string(i));
        r.OwnSS14 = r.OpponentSS14 = r.LeagueSS14 = 1.0;
        r.Tournament = 7;
    }
    FileBytes file = headerOnly(2, 0, 1, 107 + 2 * 142);
    file.i32(83, 30).f64(87, k0_75).i32(71, 20).f64(75, k2_5);
    putFilledRecord(file, 107, "new 0", 100);
    putFilledRecord(file, 249, "new 1", 200);
    applySeason(*decodeSeason(file.bytes()).season, season);

    EXPECT_EQ(season.MatchCount, 2);
    EXPECT_EQ(season.Division, 1);
    EXPECT_EQ(season.CurveShape, 0);
    // The movable anchor is the file's anchor for the file's own shape. Shape 0 has {20, 2.5} at
    // offset 71; {30, 0.75} at offset 83 belongs to shape 1 and is not used.
    EXPECT_EQ(season.Anchors[1], (model::PricePoint{20, 2.5}));
    EXPECT_EQ(nameText(season.Matches[1].OpponentName), "new 1");
    EXPECT_TRUE(season.RecordIsFilled(1));
    for (int i = 2; i < 10; ++i) {
        SCOPED_TRACE(i);
        const MatchRecord& r = season.Matches[static_cast<std::size_t>(i)];
        // Without this emptying, old match 3 would sit in the open slot as filled, and the next
        // save would add it to the new season.
        EXPECT_FALSE(season.RecordIsFilled(i));
        EXPECT_EQ(nameText(r.OpponentName), "old " + std::to_string(i));
        EXPECT_EQ(r.Tournament, 7);
    }
}

}  // namespace
}  // namespace zolta::season
