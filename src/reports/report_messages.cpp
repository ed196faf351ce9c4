/*
 * Builds the two refusal texts of a match comparison, choosing the Cyrillic or Latin-letter
 * wording by a flag and filling in numbers where needed.
 */
#include "reports/report_messages.h"

#include <array>

#include "model/number_text.h"

namespace zolta::reports {
namespace {

constexpr ui::Message kNoStoredMatches{"Нет сохранённых матчей для сравнения.",
                                       "Net sohranennyh matchei dlya sravneniya."};
// The first {} takes the refused number and the second the count of stored matches, so both
// wordings must keep this order.
constexpr ui::Message kNoSuchMatch{
    "Матча номер {} нет: для сравнения введите номера от 1 до {}.",
    "Matcha nomer {} net: dlya sravneniya vvedite nomera ot 1 do {}."};

constexpr std::array kMessages = {kNoStoredMatches, kNoSuchMatch};

}  // namespace

std::string noStoredMatchesMessage(bool latin) {
    return std::string(kNoStoredMatches.in(latin));
}

std::string noSuchMatchMessage(int number, int count, bool latin) {
    return ui::fillIn(kNoSuchMatch.in(latin),
                      {model::formatInteger(number), model::formatInteger(count)});
}

std::span<const ui::Message> messageTable() {
    return kMessages;
}

}  // namespace zolta::reports
