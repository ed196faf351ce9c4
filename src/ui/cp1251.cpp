/*
 * Converts between UTF-8 and code page 1251 by way of code points. On the way in, decodeUtf8 takes
 * one character off the text and cp1251Byte finds its byte; on the way out, writeFromCp1251 looks
 * the byte up in kHighHalf and spells the code point as UTF-8. The one table thus serves both
 * directions, its index being the byte less 0x80. Nothing here fails: malformed input and
 * characters without a byte turn into substitutes.
 */
#include "ui/cp1251.h"

#include <algorithm>
#include <array>

namespace zolta::ui {
namespace {

// Code points of the bytes 0x80 to 0xFF. 0x98 is unassigned in the code page; it maps to U+0098
// so that any byte of a file survives a decode and re-encode.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Decodes one UTF-8 sequence at text[i]; malformed bytes come back as U+FFFD one byte at a time.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    // The caller must keep i below text.size(), as the lead byte is read unchecked. Every path
    // moves i on by at least one, which is what ends the loops of the callers.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte's top bits give the length, its low bits the start of the code point. For D0
    // 96, 0xD0 & 0x1F is 0x10, and (0x10 << 6) | 0x16 gives U+0416.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives up its lead byte alone; the continuation
    // bytes left over match no lead pattern and become U+FFFD one by one.
    if (i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return cp;
}

}  // namespace

std::optional<unsigned char> cp1251Byte(char32_t codePoint) {
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    // The table would give the same byte, since U+0410 stands at index 64, but only after a scan
    // past the 64 entries before it.
    if (const auto letter = cyrillicLetterByte(codePoint))
        return letter;
    // The position is the byte: U+20AC is at index 8, hence 0x88.
    const auto found = std::find(kHighHalf.begin(), kHighHalf.end(), codePoint);
    if (found == kHighHalf.end())
        return std::nullopt;
    return static_cast<unsigned char>(0x80 + (found - kHighHalf.begin()));
}

char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
    return decodeUtf8(utf8, i);
}

std::vector<char32_t> utf8CodePoints(std::string_view utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(decodeUtf8(utf8, i));
    return out;
}

std::string toCp1251(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = cp1251Byte(decodeUtf8(utf8, i));
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::string fromCp1251(std::string_view bytes) {
    // Sized for the worst case first, because writeFromCp1251 checks no bounds, then cut back to
    // the end it returns.
    std::string out(3 * bytes.size(), '\0');
    out.resize(static_cast<std::size_t>(writeFromCp1251(out.data(), bytes) - out.data()));
    return out;
}

char* writeFromCp1251(char* out, std::string_view bytes) {
    // At most three bytes of UTF-8 a byte: every restore converts the opponent's name.
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and index outside the table
        // without this cast.
        const auto b = static_cast<unsigned char>(c);
        const char32_t cp = b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80];
        // Three lengths are enough, as no table entry goes beyond U+2122. Byte 0xC6 is U+0416 and
        // becomes D0 96; byte 0xB9 is U+2116 and becomes E2 84 96.
        if (cp < 0x80) {
            *out++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace zolta::ui
