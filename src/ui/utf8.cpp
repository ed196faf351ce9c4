/*
 * Counts and cuts characters by their first bytes, without checking that the text is valid UTF-8.
 */
#include "ui/utf8.h"

namespace zolta::ui {
namespace {

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuation(c))
            ++count;
    return count;
}

std::string utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i])) {
            // Cutting at the next character's first byte keeps the previous one whole: one
            // character of "Ж1" is two bytes.
            if (seen == count)
                return std::string(text.substr(0, i));
            ++seen;
        }
    }
    return std::string(text);
}

}  // namespace zolta::ui
