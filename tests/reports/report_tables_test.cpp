// The fixed texts looked up by list index, at the boundaries of their groups and outside.

#include "reports/report_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace zolta::reports {
namespace {

// The Latin C and c of the reports are written \x43 and \x63: a Cyrillic С or с looks the same.
TEST(ReportTables, TournamentAbbreviations) {
    // Both letters count here: the Cyrillic Ч is typed directly, the C after it is the Latin one,
    // and a comparison with a Cyrillic С would fail.
    EXPECT_EQ(tournamentAbbreviation(0), "Ч\x43");
    EXPECT_EQ(tournamentAbbreviation(1), "К\x43");
    EXPECT_EQ(tournamentAbbreviation(2), "СК");
    EXPECT_EQ(tournamentAbbreviation(11), "ЛЧ-Ф");
    EXPECT_EQ(tournamentAbbreviation(16), "КВ16");
    EXPECT_EQ(tournamentAbbreviation(27), "КК-Ф");
    // The list covers indexes 0 to 27. An index on either side of it gives a result that tests
    // false, not the nearest entry.
    EXPECT_FALSE(tournamentAbbreviation(28));
    EXPECT_FALSE(tournamentAbbreviation(-1));
}

// The index splits into a group of 16 and a place within it, both counted from 1. Index 18 is 18 /
// 16 = 1 and 18 % 16 = 2, so it reads Д2-3м; the last one, 63, is group 4, place 16.
TEST(ReportTables, OpponentSuccessLabels) {
    EXPECT_EQ(opponentSuccessLabel(0), "Д1-1м");
    EXPECT_EQ(opponentSuccessLabel(15), "Д1-16м");
    EXPECT_EQ(opponentSuccessLabel(16), "Д2-1м");
    EXPECT_EQ(opponentSuccessLabel(18), "Д2-3м");
    EXPECT_EQ(opponentSuccessLabel(63), "Д4-16м");
    EXPECT_FALSE(opponentSuccessLabel(64));
    EXPECT_FALSE(opponentSuccessLabel(-1));
}

// The cells are compared byte for byte, uneven spacing included: the red cell has a space before
// its closing cell tag, the green ones have none.
TEST(ReportTables, ResultCells) {
    EXPECT_EQ(resultCell(0), "<td align='center'> <b> <font color='#006400'>Выиг</b></td> ");
    EXPECT_EQ(resultCell(1), "<td align='center'>Нич.</td> ");
    EXPECT_EQ(resultCell(5), "<td align='center'> <b> <font color='#FF0000'>П-БП</b> </td> ");
    EXPECT_EQ(resultCell(7), "<td align='center'> <b> <font color='#006400'>В-ЖП</b></td> ");
    EXPECT_EQ(resultCell(8), "<td align='center'>Н-ЖП</td> ");
    EXPECT_FALSE(resultCell(9));
    EXPECT_FALSE(resultCell(-1));
}

TEST(ReportTables, TacticCellsFollowTheFormationGroups) {
    const std::string superAttack =
        "<td align='center'> <b> <font color='#006400'>\x43-Ат</b></td> ";
    const std::string attack = "<td align='center'> <b> <font color='#006400'>Атак</b></td> ";
    const std::string normal = "<td align='center'>Норм</td> ";
    const std::string defence = "<td align='center'> <b> <font color='#FF0000'>Защ.</b> </td> ";
    const std::string superDefence =
        "<td align='center'> <b> <font color='#FF0000'>\x43-З</b> </td> ";
    const std::pair<int, std::string> cases[] = {
        {0, superAttack}, {1, superAttack}, {2, attack},   {4, attack},        {5, normal},
        {9, normal},      {10, defence},    {12, defence}, {13, superDefence}, {14, superDefence},
    };
    // Both ends of each group are tried, so a border moved by one shows up: 4 is the last attack
    // index and 5 the first normal one.
    for (const auto& [index, cell] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tacticCell(index), cell);
    }
    EXPECT_FALSE(tacticCell(15));
    EXPECT_FALSE(tacticCell(-1));
}

}  // namespace
}  // namespace zolta::reports
