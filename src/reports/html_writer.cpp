#include "reports/html_writer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

#include "model/number_text.h"
#include "ui/cp1251.h"

namespace zolta::reports {
namespace {

// The entity of a markup character, or null for any other byte.
const char* entityOf(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return nullptr;
    }
}

void appendCodePoint(std::string& out, char32_t cp, bool escape) {
    if (cp < 0x80) {
        const char c = static_cast<char>(cp);
        const char* entity = escape ? entityOf(c) : nullptr;
        if (entity)
            out += entity;
        else
            out += c;
        return;
    }
    if (const auto byte = ui::cp1251Byte(cp)) {
        out += static_cast<char>(*byte);
        return;
    }
    out += "&#";
    out += model::formatInteger(static_cast<std::int64_t>(cp));
    out += ';';
}

// Whether every byte is ASCII, eight at a time: the program's own markup almost always is.
bool isAscii(std::string_view text) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + sizeof bits <= text.size(); i += sizeof bits) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        bits |= word;
    }
    for (; i < text.size(); ++i)
        bits |= static_cast<unsigned char>(text[i]);
    return (bits & 0x8080808080808080U) == 0;
}

// The code page byte of the letter А to я whose two bytes start at utf8[i], if one does.
std::optional<char> cyrillicLetter(std::string_view utf8, std::size_t i) {
    if (i + 1 >= utf8.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const auto next = static_cast<unsigned char>(utf8[i + 1]);
    if ((lead & 0xE0) != 0xC0 || (next & 0xC0) != 0x80)
        return std::nullopt;
    const char32_t cp = (static_cast<char32_t>(lead & 0x1F) << 6) | (next & 0x3F);
    if (const auto letter = ui::cyrillicLetterByte(cp))
        return static_cast<char>(*letter);
    return std::nullopt;
}

// The bytes that end a run that goes in as it is: every byte from 0x80 on, and when escaping the
// markup characters too.
constexpr std::array<std::array<bool, 256>, 2> kRunEnds = [] {
    std::array<std::array<bool, 256>, 2> ends{};
    for (std::size_t b = 0x80; b < 256; ++b)
        ends[0][b] = ends[1][b] = true;
    for (const char c : {'&', '<', '>', '"', '\''})
        ends[1][static_cast<unsigned char>(c)] = true;
    return ends;
}();

}  // namespace

void appendHtmlText(std::string& out, std::string_view utf8, bool escape) {
    if (!escape && isAscii(utf8)) {
        out += utf8;
        return;
    }
    const std::array<bool, 256>& runEnds = kRunEnds[escape ? 1 : 0];
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The longest run that goes in as it is: ASCII, and no markup character when escaping.
        std::size_t end = i;
        while (end < utf8.size() && !runEnds[static_cast<unsigned char>(utf8[end])])
            ++end;
        out.append(utf8.data() + i, end - i);
        i = end;
        if (i == utf8.size())
            break;
        // А to я, two bytes each, go straight to their byte, a run of them at once: names are
        // mostly these.
        if (cyrillicLetter(utf8, i)) {
            char letters[32];
            std::size_t count = 0;
            while (count < sizeof letters) {
                const std::optional<char> letter = cyrillicLetter(utf8, i);
                if (!letter)
                    break;
                letters[count++] = *letter;
                i += 2;
            }
            out.append(letters, count);
            continue;
        }
        appendCodePoint(out, ui::nextCodePoint(utf8, i), escape);
    }
}

void appendEscapedBytes(std::string& out, std::string_view cp1251) {
    // Runs without a markup character go in at once.
    std::size_t i = 0;
    while (i < cp1251.size()) {
        std::size_t end = i;
        while (end < cp1251.size() && !entityOf(cp1251[end]))
            ++end;
        out.append(cp1251.data() + i, end - i);
        if (end < cp1251.size())
            out += entityOf(cp1251[end]);
        i = end + 1;
    }
}

HtmlWriter& HtmlWriter::markup(std::string_view utf8) {
    appendHtmlText(m_bytes, utf8, false);
    return *this;
}

HtmlWriter& HtmlWriter::userText(std::string_view utf8) {
    appendHtmlText(m_bytes, utf8, true);
    return *this;
}

HtmlWriter& HtmlWriter::userName(const season::NameBuffer& name) {
    appendEscapedBytes(m_bytes, season::nameBytes(name));
    return *this;
}

HtmlWriter& HtmlWriter::integer(std::int64_t value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_bytes.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
}

HtmlWriter& HtmlWriter::decimal(double value) {
    m_bytes += model::formatGeneral(value);
    return *this;
}

}  // namespace zolta::reports
