#pragma once
// The price planner's table as an Excel workbook: one sheet with the headings in bold, each
// figure a number with its column's display format, the current, best-income and sell-out rows
// filled in their colours, a legend under the table and the column widths set.

#include <optional>
#include <string>

#include "planning/price/price_plan.h"
#include "planning/price/workbook_sheet.h"

namespace zolta::planning {

// The workbook's bytes through the build's writer, or none when it could not be made; `error` then
// gets the reason.
std::optional<std::string> priceTableWorkbook(const PriceTable& table, bool latin,
                                              std::string* error = nullptr);
// The same through the given writer.
std::optional<std::string> priceTableWorkbook(const PriceTable& table, bool latin,
                                              WorkbookWriter writer, std::string* error = nullptr);

}  // namespace zolta::planning
