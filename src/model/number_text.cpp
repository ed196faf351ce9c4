#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "model/model_messages.h"
#include "ui/convert_error.h"
#include "ui/float_chars.h"

namespace zolta::model {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void failDecimal(std::string_view text) {
    throw ui::ConvertError(notDecimalMessage(text));
}

[[noreturn]] void failInteger(std::string_view text) {
    throw ui::ConvertError(notIntegerMessage(text));
}

// The texts the fields hold almost always have at most 15 significant digits, at most 22
// decimals and no exponent. Then the digits form an integer below 2^53 and the divisor a power
// of ten up to 1e22, both exact in a double, so one IEEE division gives the correctly rounded
// value, the same as from_chars. A restore parses thousands of these, so this path keeps the
// season report quick.
std::optional<double> parseShortDecimal(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int significant = 0;  // from the first that is not 0
    int fraction = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if ((mantissa != 0 || c != '0') && ++significant > 15)
                return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (comma && ++fraction >= static_cast<int>(std::size(kPowersOfTen)))
                return std::nullopt;
        } else if (c == ',' && !comma) {
            comma = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const double value = static_cast<double>(mantissa) / kPowersOfTen[fraction];
    return negative ? -value : value;
}

// The largest double written with 15 significant digits is 1,79769313486232E308, a little
// beyond the double itself. A number above the largest double (normal: a sign, digits with a
// dot, an exponent; order: the decimal order of its first significant digit) is read as it when
// it comes to at most those 15 digits, so that every text the general format writes reads back.
bool roundsToLargestDouble(std::string_view normal, long long order) {
    if (order != std::numeric_limits<double>::max_exponent10)
        return false;
    // Below 1,797693134862325E308 it rounds down to the 15 digits of the largest double.
    constexpr std::string_view kBound = "1797693134862325";
    std::string significant;
    for (const char c : normal.substr(0, normal.find('e'))) {
        if (isDigit(c) && (c != '0' || !significant.empty()))
            significant += c;
    }
    while (!significant.empty() && significant.back() == '0')
        significant.pop_back();
    return std::string_view(significant) < kBound;
}

// The digits of a number in scientific form without their separator: digits[0] is the first
// significant one, at the decimal order `exponent`.
struct SignificantDigits {
    bool negative = false;
    char digits[20]{};
    std::size_t count = 0;
    int exponent = 0;
};

SignificantDigits significantDigits(std::string_view sci) {
    SignificantDigits d;
    d.negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    for (char c : sci.substr(0, ePos))
        if (isDigit(c) && d.count < sizeof d.digits)
            d.digits[d.count++] = c;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    d.exponent);
    return d;
}

// To the nearest 15 digits; the caller has made sure that the rest is no tie.
void roundToFifteenDigits(SignificantDigits& d) {
    const bool up = d.digits[15] >= '5';
    d.count = 15;
    if (!up)
        return;
    std::size_t k = 15;
    while (k > 0 && d.digits[k - 1] == '9')
        d.digits[--k] = '0';
    if (k > 0) {
        ++d.digits[k - 1];
        return;
    }
    // 9,99...9 became 10,00...0: one digit more in front.
    d.digits[0] = '1';
    d.count = 1;
    ++d.exponent;
}

// Laid out in a small buffer: the restore of a match formats every coefficient it writes.
std::string layOut(const SignificantDigits& d) {
    char out[48];
    std::size_t n = 0;
    const auto put = [&](char c) { out[n++] = c; };
    if (d.negative)
        put('-');
    if (d.exponent < -5 || d.exponent >= 15) {
        put(d.digits[0]);
        if (d.count > 1) {
            put(',');
            for (std::size_t k = 1; k < d.count; ++k)
                put(d.digits[k]);
        }
        put('E');
        const auto written = std::to_chars(out + n, out + sizeof out, d.exponent);
        n = static_cast<std::size_t>(written.ptr - out);
    } else if (d.exponent < 0) {
        put('0');
        put(',');
        for (int k = -1; k > d.exponent; --k)
            put('0');
        for (std::size_t k = 0; k < d.count; ++k)
            put(d.digits[k]);
    } else {
        const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
        for (std::size_t k = 0; k < std::max(d.count, intDigits); ++k) {
            if (k == intDigits)
                put(',');
            put(k < d.count ? d.digits[k] : '0');
        }
    }
    return std::string(out, n);
}

// Three decimal places f (1 to 999) as ",fff" without the zeros at its end; 0 has none. Copied
// whole (four bytes) and cut to length: most figures of a restore and of the matrix are
// thousandths or millionths.
struct ThreePlaces {
    std::array<char, 4> text{};
    std::uint8_t length = 0;
};
constexpr std::array<ThreePlaces, 1000> kThreePlaces = [] {
    std::array<ThreePlaces, 1000> places{};
    for (std::size_t f = 1; f < places.size(); ++f) {
        ThreePlaces& p = places[f];
        p.text = {',', static_cast<char>('0' + f / 100), static_cast<char>('0' + f / 10 % 10),
                  static_cast<char>('0' + f % 10)};
        p.length = 4;
        while (p.text[p.length - 1] == '0')
            --p.length;
    }
    return places;
}();

// Writes the three places of f (0 to 999) at `out`; `whole` keeps their zeros at the end.
char* writeThreePlaces(char* out, std::uint64_t f, bool whole) {
    const ThreePlaces& p = kThreePlaces[static_cast<std::size_t>(f)];
    std::memcpy(out, p.text.data(), p.text.size());
    if (whole) {
        out[0] = ',';
        out[1] = static_cast<char>('0' + f / 100);
        out[2] = static_cast<char>('0' + f / 10 % 10);
        out[3] = static_cast<char>('0' + f % 10);
        return out + 4;
    }
    return out + p.length;
}

// magnitude / 10^Places with its sign, a decimal comma and no zeros at its end, written at `out`.
template <int Places>
char* writeScaledDecimalText(char* out, bool negative, std::uint64_t magnitude) {
    std::uint64_t divisor = 1;
    for (int k = 0; k < Places; ++k)
        divisor *= 10;
    if constexpr (Places == 3 || Places == 6) {
        char* end = out;
        if (negative)
            *end++ = '-';
        // Most figures have one whole digit.
        const std::uint64_t whole = magnitude / divisor;
        if (whole < 10)
            *end++ = static_cast<char>('0' + whole);
        else
            end = std::to_chars(end, out + kScaledDecimalRoom, whole).ptr;
        const std::uint64_t fraction = magnitude % divisor;
        if constexpr (Places == 3) {
            return writeThreePlaces(end, fraction, false);
        } else {
            const std::uint64_t low = fraction % 1000;
            if (low == 0)
                return writeThreePlaces(end, fraction / 1000, false);
            // The upper three with their zeros, then the lower three without the comma.
            end = writeThreePlaces(end, fraction / 1000, true);
            const ThreePlaces& p = kThreePlaces[static_cast<std::size_t>(low)];
            std::memcpy(end, p.text.data() + 1, 3);
            return end + p.length - 1;
        }
    }
    std::uint64_t fraction = magnitude % divisor;
    int places = Places;
    // The zeros at the end, three at a time first: most figures have a decimal or two.
    if (fraction == 0) {
        places = 0;
    } else {
        while (places >= 3 && fraction % 1000 == 0) {
            fraction /= 1000;
            places -= 3;
        }
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
    }
    char* end = out;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, out + kScaledDecimalRoom, magnitude / divisor).ptr;
    if (places > 0) {
        *end++ = ',';
        for (int k = places - 1; k >= 0; --k) {
            end[k] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        end += places;
    }
    return end;
}

// Whether `value` comes to the decimal m / 10^6 whose double is `decimal` when rounded to 15
// significant digits: it lies nearer to that decimal than half a unit of the 15th digit, counting
// the unit in the last place of `decimal`, more than the decimal lies off its double. Values near
// the end of a decade are left to the long conversion, so that the decade is never misjudged.
bool comesToDecimal(double value, double decimal) {
    static constexpr double kDecades[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                                          1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8};
    // The unit of the 15th significant digit in each decade.
    static constexpr double kUnits[] = {1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13,
                                        1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6};
    constexpr double kMargin = 1e-9;
    const double lower = std::min(std::abs(value), std::abs(decimal));
    const double upper = std::max(std::abs(value), std::abs(decimal));
    std::size_t k = 0;
    while (k + 1 < std::size(kDecades) && kDecades[k + 1] <= lower)
        ++k;
    const double decadeEnd = k + 1 < std::size(kDecades) ? kDecades[k + 1] : 1e9;
    if (lower < kDecades[k] * (1 + kMargin) || upper > decadeEnd * (1 - kMargin))
        return false;
    const double unitOfDecimal =
        std::nextafter(std::abs(decimal), 2 * std::abs(decimal)) - std::abs(decimal);
    // The difference of two doubles this near is exact; 0,45 leaves room for the units' own
    // rounding.
    return std::abs(value - decimal) + unitOfDecimal < 0.45 * kUnits[k];
}

// The general format of a value that comes to a decimal of at most six decimals and 15 digits
// (0,375, 55, 1,05, and 3,1 for 3.0999999999999996), found without the long conversion and
// written at `text`, with the number the text reads as in `readsAs`; null for any other value,
// else the end of the text.
char* writeShortDecimal(char* text, double value, double& readsAs) {
    // m / 10^6 is the one IEEE division of two exact doubles, as the reading of its text does.
    // When it gives the value back, that decimal, of at most 15 digits, is the value's 15-digit
    // rounding; so it is when the value comes to it. Values from 1e-5 on have no exponent in the
    // general format.
    constexpr double kScale = 1e6;
    const double magnitude = std::abs(value);
    double mantissa = 0.0;
    int decimals = 0;  // of the mantissa
    if (magnitude >= 1e-5 && magnitude < 1e9) {
        mantissa = std::round(value * kScale);
        decimals = 6;
        const double decimal = mantissa / kScale;
        if (decimal != value && !comesToDecimal(value, decimal))
            return nullptr;
        readsAs = decimal;
    } else if (magnitude >= 1e9 && magnitude < 1e15 && std::trunc(value) == value) {
        mantissa = value;
        readsAs = value;
    } else {
        return nullptr;
    }
    return writeScaledDecimal(text, static_cast<std::int64_t>(mantissa), decimals);
}

}  // namespace

double parseDecimal(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (const auto quick = parseShortDecimal(text.substr(begin, end - begin)))
        return *quick;

    // Check the shape by hand (from_chars would take a dot, "inf" and "nan"), then hand a copy
    // with a dot to from_chars, which ignores the locale. Along the way note the decimal order
    // of the first significant digit, which tells an overflow from an underflow below.
    std::string normal;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    std::size_t digits = 0;
    long long order = 0;
    bool significant = false;
    while (i < end && isDigit(text[i])) {
        if (significant)
            ++order;
        else
            significant = text[i] != '0';
        normal += text[i++];
        ++digits;
    }
    if (i < end && text[i] == ',') {
        normal += '.';
        ++i;
        while (i < end && isDigit(text[i])) {
            if (!significant) {
                --order;
                significant = text[i] != '0';
            }
            normal += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        failDecimal(text);
    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            normal += text[i++];
        }
        std::size_t exponentDigits = 0;
        while (i < end && isDigit(text[i])) {
            // Saturate: anything this far out is beyond the double range either way.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[i] - '0');
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            failDecimal(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        failDecimal(text);

    double value = 0.0;
    const auto [ptr, ec] =
        ui::float_chars::fromChars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here. A number too small to hold is zero; one
        // too large is not a number we can use, unless it is the largest double as the general
        // format writes it.
        if (order + exponent > 0) {
            if (!roundsToLargestDouble(normal, order + exponent))
                failDecimal(text);
            return normal.front() == '-' ? -std::numeric_limits<double>::max()
                                         : std::numeric_limits<double>::max();
        }
        return 0.0;
    }
    if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(value))
        failDecimal(text);
    return value;
}

double parseFieldDecimal(const ui::EditField& field) {
    return field.readNumber([](std::string_view text) { return parseDecimal(text); });
}

std::int32_t parseInteger(std::string_view text) {
    if (const std::optional<std::int32_t> value = readInteger(text))
        return *value;
    failInteger(text);
}

std::int32_t parseInteger(const ui::EditField& field) {
    if (const std::optional<std::int32_t> value = readInteger(field))
        return *value;
    failInteger(field.text());
}

std::optional<std::int32_t> readInteger(const ui::EditField& field) {
    return field.readInteger([](std::string_view text) { return readInteger(text); });
}

std::optional<std::int32_t> readInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string formatGeneral(double value) {
    // No field may show a text that is not a number: refuse it now with the error its reading
    // would give, so the field keeps the number it had.
    if (std::isnan(value))
        failDecimal("NAN");
    if (std::isinf(value))
        failDecimal(value < 0 ? "-INF" : "INF");
    if (value == 0.0)
        return "0";
    char text[kScaledDecimalRoom];
    double readsAs = 0.0;
    if (const char* end = writeShortDecimal(text, value, readsAs))
        return std::string(text, static_cast<std::size_t>(end - text));

    // Round to 15 significant digits once, then lay the digits out. The shortest form that
    // reads back as the same double is tried first: when it has at most 15 digits it is exactly
    // the 15-digit rounding (any such decimal is the nearest one to its double), and it is much
    // quicker to get.
    char buffer[64];
    auto result = ui::float_chars::toShortestScientific(buffer, buffer + sizeof buffer, value);
    std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    SignificantDigits d = significantDigits(sci);
    // With 16 or 17 digits the shortest form rounds to the same 15 digits as the double, for no
    // 15-digit rounding boundary lies between them: the boundary, a decimal of 16 digits, would
    // itself be a shorter form or one nearer the double. Only a form that is that boundary
    // ("...5" as its 16th and last digit) leaves the side to the double's exact value.
    if (d.count > 15) {
        if (d.count == 16 && d.digits[15] == '5') {
            result = ui::float_chars::toScientific(buffer, buffer + sizeof buffer, value, 14);
            d = significantDigits(
                std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
        } else {
            roundToFifteenDigits(d);
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return layOut(d);
}

void setGeneralText(ui::EditField& field, double value) {
    // Equal values have equal texts (both zeros write "0"), so the field forms nothing for the
    // value it was formed from; a NaN is never equal, so it is formed, and refused, every time.
    // A restore writes many factors as they were.
    field.setFormedText(value, [](char* out, double source, std::optional<double>& readsAs) {
        // The quick way's decimal reads back through one IEEE division of the same rational,
        // so it gives the number it names; a zero is left to the text, which reads as +0 even
        // for -0.
        if (source != 0.0) {
            double quickReadsAs = 0.0;
            if (char* end = writeShortDecimal(out, source, quickReadsAs)) {
                readsAs = quickReadsAs;
                return end;
            }
        }
        const std::string text = formatGeneral(source);
        static_assert(kScaledDecimalRoom == ui::EditField::kFormedRoom);
        return std::copy(text.begin(), text.end(), out);
    });
}

std::string formatThousandths(double value) {
    return formatGeneral(roundToThousandths(value));
}

std::string formatInteger(std::int64_t value) {
    return std::to_string(value);
}

void setIntegerText(ui::EditField& field, std::int64_t value) {
    // A 32-bit whole number is what its digits read as, both as an integer and as a decimal:
    // the field forms those itself.
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max()) {
        field.setIntegerText(static_cast<std::int32_t>(value));
        return;
    }
    char text[kScaledDecimalRoom];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    field.setText(std::string_view(text, static_cast<std::size_t>(end - text)));
}

std::string formatSignedInteger(std::int64_t value) {
    // Built by appending: GCC 12 warns falsely on a literal + a temporary string.
    std::string text = value > 0 ? "+" : "";
    text += formatInteger(value);
    return text;
}

char* writeScaledDecimal(char* out, std::int64_t scaled, int places) {
    // In unsigned arithmetic, so the most negative mantissa has a magnitude too.
    const bool negative = scaled < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    // Each number of places with its own constant divisor, which the compiler turns into a
    // multiplication.
    switch (std::clamp(places, 0, 6)) {
        case 0:
            return writeScaledDecimalText<0>(out, negative, magnitude);
        case 1:
            return writeScaledDecimalText<1>(out, negative, magnitude);
        case 2:
            return writeScaledDecimalText<2>(out, negative, magnitude);
        case 3:
            return writeScaledDecimalText<3>(out, negative, magnitude);
        case 4:
            return writeScaledDecimalText<4>(out, negative, magnitude);
        case 5:
            return writeScaledDecimalText<5>(out, negative, magnitude);
        default:
            return writeScaledDecimalText<6>(out, negative, magnitude);
    }
}

std::string formatScaledDecimal(std::int64_t scaled, int places) {
    char text[kScaledDecimalRoom];
    const char* end = writeScaledDecimal(text, scaled, places);
    return std::string(text, static_cast<std::size_t>(end - text));
}

std::int32_t truncateToInt32(double value) {
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (truncated <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(truncated);
}

}  // namespace zolta::model
