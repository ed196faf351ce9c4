#pragma once
// Code page 1251, the code page of the names in season files and of the HTML files. Texts in the
// core are UTF-8; they are converted at those two boundaries only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolta::ui {

// The byte of a letter А to я (U+0410 to U+044F), or none for any other character. The letters,
// the bulk of every name and report, sit in one run from 0xC0.
constexpr std::optional<unsigned char> cyrillicLetterByte(char32_t codePoint) {
    if (codePoint < 0x0410 || codePoint > 0x044F)
        return std::nullopt;
    return static_cast<unsigned char>(0xC0 + (codePoint - 0x0410));
}

// The code page's byte for a character, or none when the code page cannot hold it.
std::optional<unsigned char> cp1251Byte(char32_t codePoint);

// The character at utf8[i], moving i past it; a malformed byte is U+FFFD, one byte at a time.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i);

// The characters of a UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<char32_t> utf8CodePoints(std::string_view utf8);

// UTF-8 to code page bytes; a character the code page cannot hold becomes '?'.
std::string toCp1251(std::string_view utf8);

// Code page bytes to UTF-8.
std::string fromCp1251(std::string_view bytes);
// The same written at `out`, which has room for three bytes a byte; returns its end.
char* writeFromCp1251(char* out, std::string_view bytes);

}  // namespace zolta::ui
