/*
 * Turns list positions into attendance factors through two tables, index ranges and linear
 * formulas, keeping no state. The handlers pass in list indexes and write the result to a factor
 * field. Table and range lookups answer an unknown index with no value, while the formulas compute
 * from whatever index they get.
 */
#include "model/selection_coefficients.h"

#include <cstddef>

namespace zolta::model {
namespace {

// The position is the result index, so rows must stay in list order. The texts go into the fields
// as they stand, hence the decimal commas.
constexpr std::array<LastHomeFactors, 9> kLastHome{{
    {"1,2", "1,0", true},    // "Выигрыш"
    {"1", "1,0", true},      // "Ничья"
    {"0,8", "1,0", true},    // "Поражение"
    {"0,8", "0,75", false},  // "Поражение (чисто)"
    {"1", "0,9", false},     // "Ничья (чисто)"
    {"0,8", "0,88", false},  // "Поражение (без п.)"
    {"1", "0,95", false},    // "Ничья (без п.)"
    {"1,2", "1,05", false},  // "Выигрыш (ж.п.)"
    {"1", "1,03", false},    // "Ничья (ж.п)"
}};

// Indexed by list position; a value dropped here would shift later tournaments and leave a zero at
// the end, since the size is fixed.
constexpr std::array<double, 28> kTournamentK5{
    1,    0.7,  1.25, 0.33,                           // championships, cups, super cups, summer cup
    1.25, 1.25, 1.25, 1.4,  1.5, 1.7, 1.7, 2,         // ЛЧ
    1.25, 1.25, 1.25, 1.25, 1.4, 1.4, 1.5, 1.5, 1.7,  // КВ
    1.25, 1.25, 1.25, 1.25, 1.4, 1.4, 1.4,            // КК
};

template <typename Table>
bool inTable(const Table& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

}  // namespace

std::optional<LastHomeFactors> lastHomeFactors(int resultIndex) {
    if (!inTable(kLastHome, resultIndex))
        return std::nullopt;
    return kLastHome[static_cast<std::size_t>(resultIndex)];
}

double lastResultScore(int resultIndex) {
    if (resultIndex == 0)
        return 1.5;
    if (resultIndex == 2)
        return 0.75;
    return 1.0;
}

// Element 0 is the latest match. Five draws or empty lists give 3, five wins 4.5, five losses
// 2.25.
double lastFiveK2(const std::array<int, 5>& resultIndexes) {
    constexpr std::array<double, 5> weights{1, 0.8, 0.6, 0.4, 0.2};
    double k2 = 0.0;
    for (std::size_t i = 0; i < resultIndexes.size(); ++i)
        k2 += lastResultScore(resultIndexes[i]) * weights[i];
    return k2;
}

std::optional<double> tournamentK5(int tournamentIndex) {
    if (!inTable(kTournamentK5, tournamentIndex))
        return std::nullopt;
    return kTournamentK5[static_cast<std::size_t>(tournamentIndex)];
}

ui::Colour tournamentColour(double k5) {
    if (k5 > 1.0)
        return ui::Colour::Lime;
    if (k5 < 1.0)
        return ui::Colour::Red;
    return ui::Colour::WindowText;
}

// Each place down costs 0.01: index 63 gives 0.57.
double opponentK7(int opponentIndex) {
    return 1.2 - 0.01 * opponentIndex;
}

double stadiumK8(int stadiumIndex) {
    return 0.75 + 0.005 * stadiumIndex;
}

std::optional<std::string_view> tacticK10(int tacticIndex) {
    // Formation groups from the most attacking (1,1) to the most defensive (0,9).
    if (tacticIndex < 0 || tacticIndex > 14)
        return std::nullopt;
    // Limits ascend, so each test needs only its upper end: index 3 fails here and gets 1,05 from
    // the next.
    if (tacticIndex <= 1)
        return "1,1";
    if (tacticIndex <= 4)
        return "1,05";
    if (tacticIndex <= 9)
        return "1";
    if (tacticIndex <= 12)
        return "0,95";
    return "0,9";
}

// The best level is index 0, giving 1.64; index 8 is neutral.
double marketingK11(int levelIndex) {
    return 1 + 0.08 * (8 - levelIndex);
}

// Both clubs add alike: indexes 2 and 5 give 1.24 + 0.12 = 1.36.
double fanClubK12(int ownLevelIndex, int opponentLevelIndex) {
    return ((8 - ownLevelIndex) * 0.04 + 1) + (8 - opponentLevelIndex) * 0.04;
}

}  // namespace zolta::model
