#include "reports/difference_matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/number_text.h"
#include "ui/bit_cast.h"

namespace zolta::reports {

double floorToThousandths(double value) {
    return std::floor(value * 1000) * 0.001;
}

double vectorDifference(const ComparisonVector& j, const ComparisonVector& t) {
    double sum = 0.0;
    for (std::size_t s = 0; s < j.size(); ++s)
        sum += j[s] - t[s];
    return sum;
}

DifferenceRows::DifferenceRows(const std::vector<ComparisonVector>& vectors)
    : m_matches(vectors.size()), m_slots(std::tuple_size_v<ComparisonVector> * vectors.size()) {
    for (std::size_t s = 0; s < std::tuple_size_v<ComparisonVector>; ++s) {
        bool zero = true;
        for (std::size_t k = 0; k < m_matches; ++k) {
            m_slots[s * m_matches + k] = vectors[k][s];
            zero = zero && ui::bitCast<std::uint64_t>(vectors[k][s]) == 0;
        }
        // A slot that is +0 in every vector adds +0 to every cell, which changes no sum but
        // the sign of a zero, and a zero cell shows as 0 with either sign.
        if (!zero)
            m_usedSlots.push_back(s);
    }
}

void DifferenceRows::appendRow(HtmlWriter& out, int t) {
    const std::size_t n = m_matches;
    const double* own = m_slots.data() + static_cast<std::size_t>(t - 1);
    m_row.assign(n, 0.0);
    double* row = m_row.data();
    for (const std::size_t s : m_usedSlots) {
        const double* slot = m_slots.data() + s * n;
        const double rowSlot = own[s * n];
        for (std::size_t k = 0; k < n; ++k)
            row[k] += slot[k] - rowSlot;
    }
    // Written into one buffer kept from row to row and appended at once: the matrix has
    // thousands of cells.
    m_text.resize(std::max(m_text.size(), m_row.size() * kMatrixCellRoom));
    char* end = m_text.data();
    for (const double d : m_row)
        end = writeMatrixCell(end, d);
    out.composedAscii({m_text.data(), static_cast<std::size_t>(end - m_text.data())});
}

char* writeMatrixCell(char* out, double d) {
    // Each piece is copied whole at its full length, which the room allows, and the end moved
    // by its own length: copies of one size are a few moves.
    static constexpr char kGreen[] = " <td> <b> <font color='#006400'> ";
    static constexpr char kRed[] = " <td> <b> <font color='#FF0000'> ";
    constexpr std::size_t kOpeningRoom = sizeof kGreen - 1;
    static_assert(sizeof kRed - 1 == kOpeningRoom);
    static constexpr char kPlain[kOpeningRoom + 1] = " <td> <b>";
    const char* opening = d > 0.4 ? kGreen : d < -0.4 ? kRed : kPlain;
    const std::size_t openingLength =
        opening == kPlain ? std::char_traits<char>::length(kPlain) : kOpeningRoom;
    static constexpr char kClosing[] = " </b> </td>";
    // The thousandths as an integer give the text the general format writes for their product
    // by 0.001 (floorToThousandths); beyond 10^15 of them, or for no number, the general format
    // writes the value, or refuses it.
    const double thousandths = std::floor(d * 1000);
    char* end = out;
    if (std::abs(thousandths) < 1e15) {
        std::memcpy(end, opening, kOpeningRoom);
        end = model::writeScaledDecimal(end + openingLength, static_cast<std::int64_t>(thousandths),
                                        3);
    } else {
        const std::string general = model::formatGeneral(floorToThousandths(d));
        std::memcpy(end, opening, kOpeningRoom);
        end = std::copy(general.begin(), general.end(), end + openingLength);
    }
    std::memcpy(end, kClosing, sizeof kClosing - 1);
    return end + sizeof kClosing - 1;
}

void appendMatrixCell(HtmlWriter& out, double d) {
    out.composedAscii(kMatrixCellRoom, [d](char* at) { return writeMatrixCell(at, d); });
}

void appendDifferenceMatrix(HtmlWriter& out, const season::SeasonData& season, int n,
                            const MatrixRowCells& rowCells) {
    out.markup("</table>");
    out.markup(
        " <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> <td>№</td> "
        "<td>Соперник</td>");
    // The header row has no end tag (browsers close it), as in the reports users already have,
    // so that old and new reports compare alike.
    for (int column = 1; column <= n; ++column)
        out.composedAscii(" <td>").integer(column).composedAscii(" </td>");
    for (int t = 1; t <= n; ++t) {
        out.composedAscii(" <tr> <td>").integer(t).composedAscii(". </td> <td>");
        out.userName(season.Matches[static_cast<std::size_t>(t - 1)].OpponentName);
        out.composedAscii(" </td>");
        rowCells(out, t);
        out.composedAscii(" </tr>");
    }
    out.composedAscii("</table>");
}

}  // namespace zolta::reports
