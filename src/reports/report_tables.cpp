/*
 * Turns list indices into the short texts and ready-made table cells of the reports. Tournaments
 * and results are looked up by position in constant tables, while the opponent's label and the
 * tactic cell are worked out from the index. An index outside its range gives nullopt, which the
 * caller has to handle. The views returned point at string literals, so they stay valid.
 */
#include "reports/report_tables.h"

#include <array>

#include "model/number_text.h"

namespace zolta::reports {
namespace {

// "ЧC" and "КC" end in the Latin C, as in the reports users already have, so that old and new
// reports compare and search alike.
constexpr std::array<std::string_view, 28> kTournaments = {
    "ЧC",   "КC",   "СК",   "ЛК",   "ЛЧ1к", "ЛЧ2к", "ЛЧ3к", "ЛЧгр", "ЛЧ8", "ЛЧ4",
    "ЛЧ2",  "ЛЧ-Ф", "КВ1к", "КВ2к", "КВ3к", "КВгр", "КВ16", "КВ8",  "КВ4", "КВ2",
    "КВ-Ф", "КК64", "КК32", "КК16", "КК8",  "КК4",  "КК2",  "КК-Ф",
};

// The position is the index passed to resultCell, so inserting or reordering entries changes which
// cell an index gets.
constexpr std::array<std::string_view, 9> kResults = {
    "<td align='center'> <b> <font color='#006400'>Выиг</b></td> ",
    "<td align='center'>Нич.</td> ",
    "<td align='center'> <b> <font color='#FF0000'>Пор.</b> </td> ",
    "<td align='center'> <b> <font color='#FF0000'>П-Ч</b> </td> ",
    "<td align='center'>Н-Ч</td> ",
    "<td align='center'> <b> <font color='#FF0000'>П-БП</b> </td> ",
    "<td align='center'>Н-БП</td> ",
    "<td align='center'> <b> <font color='#006400'>В-ЖП</b></td> ",
    "<td align='center'>Н-ЖП</td> ",
};

// "C-Ат" and "C-З" begin with the Latin C.
constexpr std::string_view kSuperAttack =
    "<td align='center'> <b> <font color='#006400'>C-Ат</b></td> ";
constexpr std::string_view kAttack = "<td align='center'> <b> <font color='#006400'>Атак</b></td> ";
constexpr std::string_view kNormal = "<td align='center'>Норм</td> ";
constexpr std::string_view kDefence =
    "<td align='center'> <b> <font color='#FF0000'>Защ.</b> </td> ";
constexpr std::string_view kSuperDefence =
    "<td align='center'> <b> <font color='#FF0000'>C-З</b> </td> ";

template <typename Table>
bool inRange(const Table& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

}  // namespace

std::optional<std::string_view> tournamentAbbreviation(int index) {
    if (!inRange(kTournaments, index))
        return std::nullopt;
    return kTournaments[static_cast<std::size_t>(index)];
}

// Indices 0 to 63 split into four groups of sixteen, both parts counted from 1: 37 gives 37 / 16 +
// 1 = 3 and 37 % 16 + 1 = 6, so "Д3-6м".
std::optional<std::string> opponentSuccessLabel(int index) {
    if (index < 0 || index >= 64)
        return std::nullopt;
    return "Д" + model::formatInteger(index / 16 + 1) + "-" + model::formatInteger(index % 16 + 1) +
           "м";
}

std::optional<std::string_view> resultCell(int index) {
    if (!inRange(kResults, index))
        return std::nullopt;
    return kResults[static_cast<std::size_t>(index)];
}

std::optional<std::string_view> tacticCell(int index) {
    if (index < 0 || index > 14)
        return std::nullopt;
    // Each test relies on those above having returned: 7 fails the first two and passes index <=
    // 9, while 13 and 14 fall through to the last return.
    if (index <= 1)
        return kSuperAttack;
    if (index <= 4)
        return kAttack;
    if (index <= 9)
        return kNormal;
    if (index <= 12)
        return kDefence;
    return kSuperDefence;
}

}  // namespace zolta::reports
