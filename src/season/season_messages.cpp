/*
 * Builds the texts a user sees when a season file cannot be opened, decoded, written or
 * remembered, in Cyrillic or in Latin letters as the caller's flag asks. A decoding fault is
 * worded from the inside out: a figure's name or a byte count goes into a fault phrase, a match
 * number may go in front, and the result becomes the middle of a whole sentence. Loading and
 * saving share these phrases, so a season refused on save is described just as a damaged file is.
 * The templates are constants and the functions keep no state, so they can be called in any order.
 */
#include "season/season_messages.h"

#include <array>

#include "model/number_text.h"

namespace zolta::season {
namespace {

// The Cyrillic text comes first and the Latin one second. Both are filled from the same argument
// list, so their placeholders must agree in number and order: here the path, then the reason.
constexpr ui::Message kUnreadableFile{"Не удалось открыть файл {}: {}",
                                      "Ne udalos' otkryt' fail {}: {}"};
// A file write that failed (ui::unwritableFileMessage) and what it means for the season.
constexpr ui::Message kSeasonNotSaved{"{}. Сезон не сохранён.", "{}. Sezon ne sohranen."};
// The second placeholder takes a fault phrase, which is why those phrases begin in lower case and
// carry no full stop.
constexpr ui::Message kDamagedFile{"Файл {} повреждён: {}. Сезон не загружен.",
                                   "Fail {} povrezhden: {}. Sezon ne zagruzhen."};
constexpr ui::Message kUnsaveableSeason{"Сезон не сохранён: {}.", "Sezon ne sohranen: {}."};
// The 255 is typed into both texts and does not follow kMaxLastFilePathBytes; change them
// together.
constexpr ui::Message kUnrememberedPath{
    "Путь к файлу длиннее 255 байт, программа не запомнит его: {}",
    "Put' k failu dlinnee 255 bait, programma ne zapomnit ego: {}"};

// Holds whole sentences only; the fault phrases and figure names below are not in it. A new
// sentence has to be added by hand to appear in messageTable.
constexpr std::array kMessages = {kUnreadableFile, kSeasonNotSaved, kDamagedFile, kUnsaveableSeason,
                                  kUnrememberedPath};

// The faults of a file the reader refuses, as the middle of kDamagedFile and kUnsaveableSeason.
constexpr ui::Message kTruncatedHeader{"файл короче заголовка ({})", "fail koroche zagolovka ({})"};
// The limits in this and the next two phrases are literal text, so a changed range in the codec
// must be repeated here in both alphabets.
constexpr ui::Message kCountOutOfRange{"число матчей {} вне пределов 0..99",
                                       "chislo matchei {} vne predelov 0..99"};
constexpr ui::Message kShapeOutOfRange{"форма кривой {} вне пределов 0..2",
                                       "forma krivoi {} vne predelov 0..2"};
constexpr ui::Message kDivisionOutOfRange{"дивизион {} вне пределов 0..3",
                                          "divizion {} vne predelov 0..3"};
constexpr ui::Message kTruncatedRecords{"файл короче, чем указано в заголовке ({})",
                                        "fail koroche, chem ukazano v zagolovke ({})"};
// The second number is the longest file allowed, 107 + 142 * 99 = 14165 bytes.
constexpr ui::Message kTooLong{
    "файл длиннее заголовка и 99 матчей ({} байт, а можно не более {})",
    "fail dlinnee zagolovka i 99 matchei ({} bait, a mozhno ne bolee {})"};
constexpr ui::Message kBytesOf{"{} байт из {}", "{} bait iz {}"};
constexpr ui::Message kTeamNameUnterminated{"название своего клуба длиннее 49 знаков",
                                            "nazvanie svoego kluba dlinnee 49 znakov"};
constexpr ui::Message kAnchorNotANumber{"коэффициент опорной точки формы кривой {} не число",
                                        "koefficient opornoi tochki formy krivoi {} ne chislo"};
// A fault of one match record: its number as the match spinner counts, then what is wrong.
constexpr ui::Message kInMatch{"матч {}: {}", "match {}: {}"};
constexpr ui::Message kOpponentNameUnterminated{"название соперника длиннее 49 знаков",
                                                "nazvanie sopernika dlinnee 49 znakov"};
constexpr ui::Message kNotANumber{"{} не число", "{} ne chislo"};

// The record's floating-point fields as the window names them.
constexpr ui::Message kOwnSS14{"своё СС-14", "svoe SS-14"};
constexpr ui::Message kOwnSZ17{"своё СЗ-17", "svoe SZ-17"};
constexpr ui::Message kOpponentSS14{"СС-14 соперника", "SS-14 sopernika"};
constexpr ui::Message kOpponentSZ17{"СЗ-17 соперника", "SZ-17 sopernika"};
constexpr ui::Message kLeagueSS14{"среднее СС-14 лиги", "srednee SS-14 ligi"};
constexpr ui::Message kTournamentK5{"K5 турнира", "K5 turnira"};

std::string number(std::int64_t value) {
    return model::formatInteger(value);
}

std::string bytesOf(std::size_t have, std::size_t need, bool latin) {
    return ui::fillIn(kBytesOf.in(latin), {number(static_cast<std::int64_t>(have)),
                                           number(static_cast<std::int64_t>(need))});
}

// Names only the record figures that can fail as NotANumber. The other fields are listed without a
// default, so a compiler that checks enum switches can point out a newly added field; they yield
// an empty name.
std::string_view figureName(FileField field, bool latin) {
    switch (field) {
        case FileField::OwnSS14:
            return kOwnSS14.in(latin);
        case FileField::OwnSZ17:
            return kOwnSZ17.in(latin);
        case FileField::OpponentSS14:
            return kOpponentSS14.in(latin);
        case FileField::OpponentSZ17:
            return kOpponentSZ17.in(latin);
        case FileField::LeagueSS14:
            return kLeagueSS14.in(latin);
        case FileField::TournamentK5:
            return kTournamentK5.in(latin);
        case FileField::None:
        case FileField::TeamName:
        case FileField::AnchorCoefficient:
        case FileField::OpponentName:
            break;
    }
    return {};
}

// The number is printed as it comes, already counted from 1 for the first record, so nothing is
// added here.
std::string inMatch(std::int64_t match, std::string_view what, bool latin) {
    return ui::fillIn(kInMatch.in(latin), {number(match), what});
}

// Which members of the error are read depends on the fault: the byte counts for length faults, the
// value for range faults, the field and value for names and figures.
std::string faultText(const DecodeError& e, bool latin) {
    switch (e.fault) {
        case DecodeFault::TruncatedHeader:
            return ui::fillIn(kTruncatedHeader.in(latin),
                              {bytesOf(e.fileBytes, e.neededBytes, latin)});
        case DecodeFault::CountOutOfRange:
            return ui::fillIn(kCountOutOfRange.in(latin), {number(e.value)});
        case DecodeFault::ShapeOutOfRange:
            return ui::fillIn(kShapeOutOfRange.in(latin), {number(e.value)});
        case DecodeFault::DivisionOutOfRange:
            return ui::fillIn(kDivisionOutOfRange.in(latin), {number(e.value)});
        case DecodeFault::TruncatedRecords:
            // With three matches in the header the file needs 107 + 3 * 142 = 533 bytes, so one of
            // 400 reads "400 bait iz 533" inside the brackets.
            return ui::fillIn(kTruncatedRecords.in(latin),
                              {bytesOf(e.fileBytes, e.neededBytes, latin)});
        case DecodeFault::TooLong:
            return ui::fillIn(kTooLong.in(latin),
                              {number(static_cast<std::int64_t>(e.fileBytes)),
                               number(static_cast<std::int64_t>(e.neededBytes))});
        case DecodeFault::UnterminatedName:
            // The club's name belongs to no match, so its phrase has no number. Any other field is
            // taken as an opponent's name, with the value as its match number.
            if (e.field == FileField::TeamName)
                return std::string(kTeamNameUnterminated.in(latin));
            return inMatch(e.value, kOpponentNameUnterminated.in(latin), latin);
        case DecodeFault::NotANumber:
            // For an anchor the value is a curve shape, not a match number, so it must not go
            // through inMatch.
            if (e.field == FileField::AnchorCoefficient)
                return ui::fillIn(kAnchorNotANumber.in(latin), {number(e.value)});
            // Filled twice: OwnSS14 in match 7 first gives "svoe SS-14 ne chislo", then "match 7:
            // svoe SS-14 ne chislo". The inner string is a temporary that lives until inMatch
            // returns, so viewing it there is valid.
            return inMatch(e.value, ui::fillIn(kNotANumber.in(latin), {figureName(e.field, latin)}),
                           latin);
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

}  // namespace

std::string damagedFileMessage(std::string_view path, const DecodeError& error, bool latin) {
    return ui::fillIn(kDamagedFile.in(latin), {path, faultText(error, latin)});
}

std::string unreadableFileMessage(std::string_view path, std::string_view reason, bool latin) {
    return ui::fillIn(kUnreadableFile.in(latin), {path, reason});
}

std::string unwritableFileMessage(std::string_view path, std::string_view reason, bool latin) {
    // The inner call words the path and reason as one phrase, which fills the single placeholder;
    // the template adds the full stop and the outcome for the season.
    return ui::fillIn(kSeasonNotSaved.in(latin), {ui::unwritableFileMessage(path, reason, latin)});
}

// Takes no path, because the season is refused before a file is chosen or written. Division 5
// gives "Sezon ne sohranen: divizion 5 vne predelov 0..3."
std::string unsaveableSeasonMessage(const DecodeError& error, bool latin) {
    return ui::fillIn(kUnsaveableSeason.in(latin), {faultText(error, latin)});
}

std::string unrememberedPathMessage(std::string_view path, bool latin) {
    return ui::fillIn(kUnrememberedPath.in(latin), {path});
}

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const ui::Message> messageTable() {
    return kMessages;
}

}  // namespace zolta::season
