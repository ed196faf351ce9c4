#pragma once
// The price planner's table as text: the fields of each row as the window, the script runner and
// the CSV file show them, the column headings in both caption languages, and the CSV file.

#include <array>
#include <string>
#include <string_view>

#include "planning/price/price_plan.h"

namespace zolta::planning {

inline constexpr std::size_t kPriceColumnCount = 11;
// The mark letters' column, before the expected incomes.
inline constexpr std::size_t kPriceMarksColumn = 8;
using PriceRowFields = std::array<std::string, kPriceColumnCount>;

// Price in dollars, K4 as Edit4 shows it, forecast, expected attendance, per cent of the seats
// with one decimal, income, low and high income (both empty without a range), the mark letters,
// the expected and the cautious income (both empty without a range).
// A row whose curve means nothing keeps its price, its K4 and its marks, and says why in place
// of the forecast, in the window's language; its other figures are empty.
PriceRowFields priceRowFields(const PriceRow& row, bool latin);

const std::array<std::string_view, kPriceColumnCount>& priceTableHeadings(bool latin);

// UTF-8 with a byte-order mark, every field in double quotes, ';' between fields and CR LF after
// each line, the headings first: a spreadsheet set to Russian opens it as columns and reads the
// decimal commas as numbers, and one that also splits at commas keeps each number whole.
std::string priceTableCsv(const PriceTable& table, bool latin);

}  // namespace zolta::planning
