#pragma once
// Texts in the core are UTF-8; limits count characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace zolta::ui {

std::size_t utf8Length(std::string_view text);
// The first `count` characters of the text.
std::string utf8Prefix(std::string_view text, std::size_t count);

}  // namespace zolta::ui
