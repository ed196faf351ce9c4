#include "ui/typed_item.h"

#include <algorithm>
#include <cctype>

namespace zolta::ui {
namespace {

// Blanks as typed or pasted: the space, the tab, and the no-break and narrow no-break spaces
// that grouped figures carry when copied from a page.
std::string withoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (text[i] == ' ' || text[i] == '\t')
            continue;
        if (rest.starts_with("\xC2\xA0")) {
            ++i;
            continue;
        }
        if (rest.starts_with("\xE2\x80\xAF")) {
            i += 2;
            continue;
        }
        kept.push_back(text[i]);
    }
    return kept;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Enough digits for any stadium or price, few enough that the number cannot overflow.
constexpr std::size_t kMostDigits = 12;

}  // namespace

std::optional<std::int64_t> listedNumber(std::string_view text) {
    std::string kept = withoutBlanks(text);
    if (kept.ends_with('$'))
        kept.pop_back();
    std::int64_t number = 0;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == '.') {
            // A grouping dot stands between digits and before exactly three of them.
            const std::size_t group = kept.find('.', i + 1);
            const std::size_t length = (group == std::string::npos ? kept.size() : group) - i - 1;
            if (digits == 0 || length != 3)
                return std::nullopt;
            continue;
        }
        if (!isDigit(kept[i]) || ++digits > kMostDigits)
            return std::nullopt;
        number = number * 10 + (kept[i] - '0');
    }
    if (digits == 0)
        return std::nullopt;
    return number;
}

int typedItemIndex(const std::vector<std::string>& items, std::string_view typed,
                   bool numberItems) {
    const auto exact = std::find(items.begin(), items.end(), typed);
    if (exact != items.end())
        return static_cast<int>(exact - items.begin());
    if (!numberItems)
        return -1;
    const std::optional<std::int64_t> number = listedNumber(typed);
    if (!number)
        return -1;
    const auto named = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
        return listedNumber(item) == number;
    });
    return named == items.end() ? -1 : static_cast<int>(named - items.begin());
}

}  // namespace zolta::ui
