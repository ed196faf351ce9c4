#pragma once
// The floating-point conversions the number texts are built on, in the shapes of <charconv>:
// the shortest scientific digits that read back as the same double, the digits rounded to a
// precision, and the exact reading of a decimal with a dot. The standard library's own where it
// has them; the portable ones from the C library's correctly rounded printf and strtod where it
// does not (libc++ 13, emscripten's). ZOLTA_PORTABLE_FLOAT_CHARS takes the portable ones on any
// library, so that a native build can hold them to the standard's.

#include <charconv>
#include <version>

namespace zolta::ui {

namespace portable_chars {

// As std::to_chars(first, last, value, std::chars_format::scientific): the fewest digits that
// read back as `value`, the nearest such when several.
std::to_chars_result toShortestScientific(char* first, char* last, double value);
// As std::to_chars(first, last, value, std::chars_format::scientific, precision).
std::to_chars_result toScientific(char* first, char* last, double value, int precision);
std::to_chars_result toScientific(char* first, char* last, long double value, int precision);
// As std::from_chars(first, last, value) on a decimal with a dot and an optional exponent: the
// nearest double, result_out_of_range (and `value` untouched) for one beyond the double range
// or a nonzero one that rounds to zero.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

}  // namespace portable_chars

#if defined(__cpp_lib_to_chars)
namespace standard_chars {

inline std::to_chars_result toShortestScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
inline std::to_chars_result toScientific(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
inline std::to_chars_result toScientific(char* first, char* last, long double value,
                                         int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

}  // namespace standard_chars
#endif

#if defined(__cpp_lib_to_chars) && !defined(ZOLTA_PORTABLE_FLOAT_CHARS)
namespace float_chars = standard_chars;
#else
namespace float_chars = portable_chars;
#endif

}  // namespace zolta::ui
