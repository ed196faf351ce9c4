#pragma once
// The deflated parts of a zip, inflated with zlib where the build has it.

#include <cstddef>
#include <string>
#include <string_view>

namespace zolta::test_support {

// The `size` bytes that raw deflate data holds; throws std::runtime_error when it holds other
// or where there is no zlib.
std::string inflateRaw(std::string_view packed, std::size_t size);

}  // namespace zolta::test_support
