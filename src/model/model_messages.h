#pragma once
// What the user reads when a field does not parse, the price curve refuses a choice or a figure
// would leave its range, and which price the forecast is for when the list names none, in the
// window's language (the conversion messages read alike in both).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/messages.h"

namespace zolta::model {

// "'TEXT' is not a valid floating point value" and "'TEXT' is not a valid integer value".
std::string notDecimalMessage(std::string_view text);
std::string notIntegerMessage(std::string_view text);

// The shape list has no selection.
std::string noCurveShapeMessage(bool latin);
// The movable anchor's price is that of a fixed anchor.
std::string anchorOnFixedPriceMessage(std::int32_t price, bool latin);
// A hyperbola cannot pass through a price of 0$.
std::string zeroPriceForHyperbolaMessage(bool latin);
// No curve of the shape passes through the point.
std::string noCurveThroughMessage(std::int32_t price, double coefficient, bool latin);

// The star figure typed in the field (own or opponent's) makes K18 no finite number.
std::string starsOutOfRangeMessage(bool opponent, bool latin);
// K18 is no finite number with the star figures as they stand: a strength figure makes it so.
std::string k18OutOfRangeMessage(bool latin);
// The forecast attendance or income would leave the 32-bit range.
std::string forecastOutOfRangeMessage(bool latin);
// The real attendance times the price would leave the 32-bit range.
std::string realIncomeOutOfRangeMessage(std::int32_t realAttendance, int price, bool latin);

// The price list names no price (a typed text): which price the forecast is for.
std::string unlistedPriceNote(int price, bool latin);

// This layer's messages.
std::span<const ui::Message> messageTable();

}  // namespace zolta::model
