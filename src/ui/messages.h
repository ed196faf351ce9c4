#pragma once
// What the user reads in a box, as patterns in the window's two languages: Russian, and its Latin
// transliteration in Latin caption mode. Each layer keeps its messages in one table of these;
// this one holds the file write that every layer reports alike.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zolta::ui {

// "{}" in a pattern stands for a part filled in when the message is shown (a path, a number).
struct Message {
    std::string_view russian;
    std::string_view latin;

    // A text that both languages show alike (the conversion messages).
    static constexpr Message same(std::string_view text) { return {text, text}; }
    std::string_view in(bool latinCaptions) const { return latinCaptions ? latin : russian; }
};

// The pattern with each "{}" replaced by the next part; the parts themselves are not searched.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> parts);

// Whether the text is the message in one of its languages with some text for each "{}".
bool fitsMessage(std::string_view text, const Message& message);

// "Не удалось записать файл PATH: REASON".
std::string unwritableFileMessage(std::string_view path, std::string_view reason, bool latin);

// This layer's messages.
std::span<const Message> messageTable();

}  // namespace zolta::ui
