#include "ui/messages.h"

#include <array>

namespace zolta::ui {
namespace {

constexpr std::string_view kHole = "{}";

constexpr Message kUnwritableFile{"Не удалось записать файл {}: {}",
                                  "Ne udalos' zapisat' fail {}: {}"};

constexpr std::array kMessages = {kUnwritableFile};

// The text between the holes must come in order; the first piece opens the text and the last
// ends it, and the leftmost place of each piece between leaves the most room for the rest.
bool fitsPattern(std::string_view text, std::string_view pattern) {
    std::size_t hole = pattern.find(kHole);
    if (hole == std::string_view::npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, hole)))
        return false;
    std::size_t from = hole;
    pattern.remove_prefix(hole + kHole.size());
    for (hole = pattern.find(kHole); hole != std::string_view::npos; hole = pattern.find(kHole)) {
        const std::size_t at = text.find(pattern.substr(0, hole), from);
        if (at == std::string_view::npos)
            return false;
        from = at + hole;
        pattern.remove_prefix(hole + kHole.size());
    }
    return text.size() >= from + pattern.size() && text.ends_with(pattern);
}

}  // namespace

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string text;
    const std::string_view* part = parts.begin();
    for (std::size_t hole = pattern.find(kHole); hole != std::string_view::npos;
         hole = pattern.find(kHole)) {
        text += pattern.substr(0, hole);
        if (part != parts.end())
            text += *part++;
        pattern.remove_prefix(hole + kHole.size());
    }
    text += pattern;
    return text;
}

bool fitsMessage(std::string_view text, const Message& message) {
    return fitsPattern(text, message.russian) || fitsPattern(text, message.latin);
}

std::string unwritableFileMessage(std::string_view path, std::string_view reason, bool latin) {
    return fillIn(kUnwritableFile.in(latin), {path, reason});
}

std::span<const Message> messageTable() {
    return kMessages;
}

}  // namespace zolta::ui
