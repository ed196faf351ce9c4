#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "ui/convert_error.h"

namespace zolta::model {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void failDecimal(std::string_view text) {
    throw ui::ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void failInteger(std::string_view text) {
    throw ui::ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace

double parseDecimal(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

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
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here. A number too small to hold is zero; one
        // too large is not a number we can use.
        if (order + exponent > 0)
            failDecimal(text);
        return 0.0;
    }
    if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(value))
        failDecimal(text);
    return value;
}

std::int32_t parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        failInteger(text);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            failInteger(text);
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            failInteger(text);
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        failInteger(text);
    return static_cast<std::int32_t>(value);
}

std::string formatGeneral(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0.0)
        return "0";

    // Round to 15 significant digits once, then lay the digits out.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    int exponent = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        out += digits.front();
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const auto intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits + std::string(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits) + "," + digits.substr(intDigits);
    }
    return out;
}

std::string formatInteger(std::int64_t value) {
    return std::to_string(value);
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
