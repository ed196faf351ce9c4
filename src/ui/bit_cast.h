#pragma once
// std::bit_cast where the standard library has it, else the same copy of the bytes by memcpy
// (libc++ 13, emscripten's, lacks it), which compilers turn into the same move.

#include <bit>
#include <cstring>
#include <type_traits>
#include <version>

namespace zolta::ui {

template <typename To, typename From>
To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

}  // namespace zolta::ui
