#include "ui/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "ui/classic_numbers.h"

namespace zolta::ui::portable_chars {
namespace {

// `count` characters written by snprintf into [first, last), or value_too_large.
std::to_chars_result written(char* first, char* last, int count) {
    if (count < 0 || count >= last - first)
        return {last, std::errc::value_too_large};
    return {first + count, std::errc()};
}

// snprintf's "%.*e" of `value` into a buffer of its own.
struct Digits {
    char text[40];
    int length = 0;
};
Digits scientific(double value, int precision) {
    Digits d;
    d.length = std::snprintf(d.text, sizeof d.text, "%.*e", precision, value);
    return d;
}

double readBack(const char* text) {
    return std::strtod(text, nullptr);
}

// The scientific text one unit of its last digit further from zero: "1.29e+05" -> "1.30e+05";
// false where the digits are all nines, whose next text has a digit more and so is never the
// shorter one.
bool nextDigits(Digits& d) {
    int k = 0;
    while (d.text[k] != 'e')
        ++k;
    while (--k >= 0) {
        char& c = d.text[k];
        if (c == '.' || c == '-')
            continue;
        if (c != '9') {
            ++c;
            return true;
        }
        c = '0';
    }
    return false;
}

}  // namespace

std::to_chars_result toShortestScientific(char* first, char* last, double value) {
    if (!std::isfinite(value) || value == 0.0)
        return toScientific(first, last, value, 0);
    const ClassicNumbers classic;
    // The nearest text of a length, or where it does not read back the next one on the far side
    // of the value, which may when the value's interval is lopsided (a power of two). Whether
    // one of them reads back only turns from no to yes as the texts grow, so the fewest digits
    // are found by halving; 17 always read back.
    const auto readingBack = [value](int precision, Digits& text) {
        text = scientific(value, precision);
        const double back = readBack(text.text);
        if (back == value)
            return true;
        Digits far = text;
        const bool farSide = (back < value) == (value > 0);
        if (farSide && nextDigits(far) && readBack(far.text) == value) {
            text = far;
            return true;
        }
        return false;
    };
    int low = 0;
    int high = 16;
    while (low < high) {
        const int middle = (low + high) / 2;
        Digits probe;
        if (readingBack(middle, probe))
            high = middle;
        else
            low = middle + 1;
    }
    Digits shortest;
    readingBack(low, shortest);
    return written(first, last, std::snprintf(first, last - first, "%s", shortest.text));
}

std::to_chars_result toScientific(char* first, char* last, double value, int precision) {
    const ClassicNumbers classic;
    return written(first, last, std::snprintf(first, last - first, "%.*e", precision, value));
}

std::to_chars_result toScientific(char* first, char* last, long double value, int precision) {
    const ClassicNumbers classic;
    return written(first, last, std::snprintf(first, last - first, "%.*Le", precision, value));
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    // The shape from_chars takes: a minus, digits with one dot, an exponent with digits.
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t digits = 0;
    while (p != last && isDigit(*p))
        ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && isDigit(*p))
            ++p, ++digits;
    }
    if (digits == 0)
        return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        if (exponent != last && isDigit(*exponent)) {
            p = exponent;
            while (p != last && isDigit(*p))
                ++p;
        }
    }
    // strtod wants its text ended by a zero.
    const std::string text(first, p);
    const ClassicNumbers classic;
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(read) || read == 0.0))
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

}  // namespace zolta::ui::portable_chars
