#pragma once
// The one parser for decimals (decimal comma), the one for integers, and the general number
// format. Nothing else converts numbers to texts or back, so every field reads and writes alike
// whatever the machine's locale.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls.h"

namespace zolta::model {

// "0,75" -> 0.75. Blanks around the number, a sign, a comma and an exponent are accepted; a dot,
// an empty text or a value beyond the double range throws ui::ConvertError
// "'TEXT' is not a valid floating point value". A value just beyond it that comes to the 15
// digits of the largest double ("1,79769313486232E308") reads as the largest double.
double parseDecimal(std::string_view text);

// The field's text as a decimal, parsed once per text.
double parseFieldDecimal(const ui::EditField& field);
inline double parseDecimal(const ui::EditField& field) {
    if (const std::optional<double>& memo = field.numberMemo())
        return *memo;
    return parseFieldDecimal(field);
}

// "007" -> 7. Leading blanks and a sign are accepted; anything else, or a value outside the
// 32-bit range, throws ui::ConvertError "'TEXT' is not a valid integer value".
std::int32_t parseInteger(std::string_view text);
// The same reading with no value where parseInteger throws, for a look ahead at a field whose
// own handler reports its text.
std::optional<std::int32_t> readInteger(std::string_view text);
// Both for a field's text, read once per text while it reads.
std::int32_t parseInteger(const ui::EditField& field);
std::optional<std::int32_t> readInteger(const ui::EditField& field);

// At most 15 significant digits, trailing zeros and a bare separator dropped, decimal comma, no
// grouping: 1.2 - 0.03 -> "1,17", 3.0 -> "3". Values below 0.00001 or with more than 15 integer
// digits are written with an exponent ("1E-6", "1,5E20"). Every text it writes reads back
// through parseDecimal. An infinity or NaN has no text: it throws the ui::ConvertError that
// reading "INF", "-INF" or "NAN" would.
std::string formatGeneral(double value);
// Writes formatGeneral(value) into the field. Where the text is a short decimal that reads back
// as the value exactly, the field keeps the value as its number, so that the recalculation its
// change runs does not read the text again.
void setGeneralText(ui::EditField& field, double value);

// The value rounded to three decimals, as many as the match coefficients have (halves away from
// zero), and that as formatGeneral writes it: 1.0476 -> "1,048".
inline double roundToThousandths(double value) {
    return std::round(value * 1000.0) / 1000.0;
}
std::string formatThousandths(double value);

// Plain decimal digits with a leading minus when negative.
std::string formatInteger(std::int64_t value);
// Writes formatInteger(value) into the field, without a string of its own.
void setIntegerText(ui::EditField& field, std::int64_t value);
// A change as a whole number with its sign: "+5", "0", "-5".
std::string formatSignedInteger(std::int64_t value);

// The decimal scaled / 10^places (places from 0 to 6) with a decimal comma and no zeros at its
// end: 1234 at 3 places is "1,234", -50 is "-0,05". For |scaled| below 10^15 and a decimal that
// is 0 or at least 0,00001 it is the text formatGeneral writes for the double nearest to it.
std::string formatScaledDecimal(std::int64_t scaled, int places);
// The same text written at `out`, which has room for kScaledDecimalRoom characters; returns its
// end. For the report's many cells, which it saves a string each.
inline constexpr std::size_t kScaledDecimalRoom = 32;
char* writeScaledDecimal(char* out, std::int64_t scaled, int places);

// Truncates toward zero into the 32-bit range; values beyond it (and NaN) are clamped to the
// nearest end (NaN to 0) instead of reaching undefined behaviour.
std::int32_t truncateToInt32(double value);

}  // namespace zolta::model
