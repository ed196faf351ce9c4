/*
 * Builds the planning windows' sentences from pairs of templates, one in Cyrillic and one with the
 * same Russian in Latin letters. A function picks the spelling by `latin` and, where the template
 * has {} marks, gives ui::fillIn the values in the order the sentence names them. Bare counts are
 * formatted here, while match labels, figures and factor names come in as finished text, so their
 * rounding is the caller's choice. The templates are also gathered in one table, which
 * messageTable hands out. Nothing changes between calls, so they may come in any order.
 */
#include "planning/planning_messages.h"

#include <array>

#include "model/number_text.h"

namespace zolta::planning {
namespace {

// Cyrillic first, Latin second. One list of values serves both spellings, so both need the same
// number of {} marks in the same order.
constexpr ui::Message kFewSpreadMatches{"мало матчей для разброса: {}",
                                        "malo matchei dlia razbrosa: {}"};
constexpr ui::Message kFewFitMatches{"мало матчей для подбора: {}",
                                     "malo matchei dlia podbora: {}"};
constexpr ui::Message kUnconvergedFit{"подбор не сходится: аншлагов {} из {}",
                                      "podbor ne shoditsia: anshlagov {} iz {}"};
constexpr ui::Message kZeroReal{"Матч {}: реальная посещаемость 0, матч не учитывается",
                                "Match {}: real'naia poseschaemost' 0, match ne uchityvaetsia"};
constexpr ui::Message kRealAboveCeiling{"Матч {}: реальная посещаемость {} выше предела {}",
                                        "Match {}: real'naia poseschaemost' {} vyshe predela {}"};
constexpr ui::Message kRealBelowZero{"Матч {}: реальная посещаемость {} меньше 0",
                                     "Match {}: real'naia poseschaemost' {} men'she 0"};
// Names the factor that is 0; kNoForecast below is the same line without a factor to name.
constexpr ui::Message kZeroFactor{"Матч {}: прогноз {} при константе {}, множитель {} равен 0",
                                  "Match {}: prognoz {} pri konstante {}, mnozhitel' {} raven 0"};
constexpr ui::Message kNoForecast{"Матч {}: прогноз {} при константе {}",
                                  "Match {}: prognoz {} pri konstante {}"};
constexpr ui::Message kOutlier{
    "Матч {}: коэффициент {} выпадает из ряда, на {} разброса от среднего остальных",
    "Match {}: koefficient {} vypadaet iz riada, na {} razbrosa ot srednego ostal'nyh"};
constexpr ui::Message kDuplicate{"Матч {}: те же данные, что у матча {}",
                                 "Match {}: te zhe dannye, chto u matcha {}"};
// A name and not a sentence: it has no {} mark and is handed out as it stands.
constexpr ui::Message kExtraFactor{"доп. множитель", "dop. mnozhitel'"};
// The mark takes a whole reason, which is why such reasons start in lower case and have no full
// stop.
constexpr ui::Message kNoComparison{"Сравнения нет: {}", "Sravneniia net: {}"};
constexpr ui::Message kNoStoredMatches{"в сезоне нет матчей, добавьте хотя бы один",
                                       "v sezone net matchei, dobav'te hotia by odin"};
constexpr ui::Message kNonPositiveFactor{
    "Разложить разницу по множителям нельзя: {} в матче {} равен {}, а логарифм есть только у "
    "числа больше 0",
    "Razlozhit' raznicu po mnozhiteliam nel'zia: {} v matche {} raven {}, a logarifm est' "
    "tol'ko u chisla bol'she 0"};
// Ratios 2 and 0.5, for example, have the logarithms 0.693 and -0.693: their sum is 0, which
// leaves no total to take shares of.
constexpr ui::Message kCancellingLogs{
    "Разложить разницу по множителям нельзя: логарифмы их отношений в сумме дают 0",
    "Razlozhit' raznicu po mnozhiteliam nel'zia: logarifmy ih otnoshenii v summe daiut 0"};
// The limit is the largest signed 32-bit number, written out by hand in both spellings, so a
// change of the limit has to be made in each.
constexpr ui::Message kSplitOutOfRange{
    "Разложить разницу по множителям нельзя: логарифмы их отношений в сумме почти 0, и доли "
    "выходят за 2147483647 зрителей",
    "Razlozhit' raznicu po mnozhiteliam nel'zia: logarifmy ih otnoshenii v summe pochti 0, i "
    "doli vyhodiat za 2147483647 zritelei"};
constexpr ui::Message kZeroCoefficient{"коэффициент матча {} равен 0",
                                       "koefficient matcha {} raven 0"};
constexpr ui::Message kExportWritten{"Таблица сохранена: {}", "Tablica sohranena: {}"};
// The text promises that a file already at that path is untouched, so it fits only a failure that
// leaves the old file in place.
constexpr ui::Message kExportFailed{
    "Таблица не сохранена: не удалось записать {} ({}). Файл, что там был, не тронут. "
    "Выберите другую папку или другое имя и сохраните снова.",
    "Tablica ne sohranena: ne udalos' zapisat' {} ({}). Fail, chto tam byl, ne tronut. "
    "Vyberite druguiu papku ili drugoe imia i sohranite snova."};

// The array takes its size from this list, so a message left out of it still compiles but is
// missing from messageTable.
constexpr std::array kMessages = {
    kFewSpreadMatches, kFewFitMatches,   kUnconvergedFit,  kZeroReal,          kRealAboveCeiling,
    kRealBelowZero,    kZeroFactor,      kNoForecast,      kOutlier,           kDuplicate,
    kExtraFactor,      kNoComparison,    kNoStoredMatches, kNonPositiveFactor, kCancellingLogs,
    kSplitOutOfRange,  kZeroCoefficient, kExportWritten,   kExportFailed};

}  // namespace

// The count becomes text before it is filled in: 3 gives "мало матчей для разброса: 3".
std::string fewSpreadMatchesReason(int count, bool latin) {
    return ui::fillIn(kFewSpreadMatches.in(latin), {model::formatInteger(count)});
}

std::string fewFitMatchesReason(int count, bool latin) {
    return ui::fillIn(kFewFitMatches.in(latin), {model::formatInteger(count)});
}

// Both arguments are plain ints, so swapping them compiles; 4 and 10 read "аншлагов 4 из 10".
std::string unconvergedFitReason(int soldOut, int count, bool latin) {
    return ui::fillIn(kUnconvergedFit.in(latin),
                      {model::formatInteger(soldOut), model::formatInteger(count)});
}

std::string zeroRealLine(std::string_view match, bool latin) {
    return ui::fillIn(kZeroReal.in(latin), {match});
}

// The texts share one type, so only their order keeps the attendance apart from the ceiling.
std::string realAboveCeilingLine(std::string_view match, std::string_view real,
                                 std::string_view ceiling, bool latin) {
    return ui::fillIn(kRealAboveCeiling.in(latin), {match, real, ceiling});
}

std::string realBelowZeroLine(std::string_view match, std::string_view real, bool latin) {
    return ui::fillIn(kRealBelowZero.in(latin), {match, real});
}

std::string zeroFactorLine(std::string_view match, std::string_view forecast,
                           std::string_view constant, std::string_view factor, bool latin) {
    return ui::fillIn(kZeroFactor.in(latin), {match, forecast, constant, factor});
}

std::string noForecastLine(std::string_view match, std::string_view forecast,
                           std::string_view constant, bool latin) {
    return ui::fillIn(kNoForecast.in(latin), {match, forecast, constant});
}

std::string outlierLine(std::string_view match, std::string_view coefficient,
                        std::string_view spreads, bool latin) {
    return ui::fillIn(kOutlier.in(latin), {match, coefficient, spreads});
}

std::string duplicateLine(std::string_view match, std::string_view first, bool latin) {
    return ui::fillIn(kDuplicate.in(latin), {match, first});
}

// The view is over a constant's text, so the caller has nothing to keep alive.
std::string_view extraFactorName(bool latin) {
    return kExtraFactor.in(latin);
}

// `why` goes in unchanged, so it must already be in the spelling that `latin` asks for.
std::string noComparisonReason(std::string_view why, bool latin) {
    return ui::fillIn(kNoComparison.in(latin), {why});
}

// Fills one message into another, with the same `latin` for both so the halves match: "Сравнения
// нет: в сезоне нет матчей, добавьте хотя бы один".
std::string noStoredMatchesReason(bool latin) {
    return noComparisonReason(kNoStoredMatches.in(latin), latin);
}

// With "K9", "A" and "0" the middle of the sentence reads "K9 в матче A равен 0".
std::string nonPositiveFactorReason(std::string_view factor, std::string_view match,
                                    std::string_view value, bool latin) {
    return ui::fillIn(kNonPositiveFactor.in(latin), {factor, match, value});
}

// There is no mark to fill, so the text is only copied into a string.
std::string cancellingLogsReason(bool latin) {
    return std::string(kCancellingLogs.in(latin));
}

std::string splitOutOfRangeReason(bool latin) {
    return std::string(kSplitOutOfRange.in(latin));
}

std::string zeroCoefficientReason(std::string_view match, bool latin) {
    return ui::fillIn(kZeroCoefficient.in(latin), {match});
}

std::string exportWrittenLine(std::string_view path, bool latin) {
    return ui::fillIn(kExportWritten.in(latin), {path});
}

std::string exportFailedLine(std::string_view path, std::string_view reason, bool latin) {
    return ui::fillIn(kExportFailed.in(latin), {path, reason});
}

// The span looks at a constant array that lasts as long as the program, so it may be kept.
std::span<const ui::Message> messageTable() {
    return kMessages;
}

}  // namespace zolta::planning
