#pragma once
// The floating-point conversions the tests hold the program's number texts to: the standard
// library's where it has them, so that a build on the portable ones is checked against them, and
// the portable ones where they are all there is.

#include <version>

#include "ui/float_chars.h"

namespace zolta::test_support {

#if defined(__cpp_lib_to_chars)
namespace reference_chars = ui::standard_chars;
inline constexpr bool kStandardReference = true;
#else
namespace reference_chars = ui::portable_chars;
inline constexpr bool kStandardReference = false;
#endif

}  // namespace zolta::test_support
