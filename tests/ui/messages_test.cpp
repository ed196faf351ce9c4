// Message patterns: filling the holes, and telling whether a text is a message of a table.

#include "ui/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace zolta::ui {
namespace {

// The pattern has two holes, so a text must match three fixed pieces: the start, the middle and
// the end. The first text is the one read as russian, the second the one that in(true) gives.
constexpr Message kDamaged{"Файл {} повреждён: {}. Сезон не загружен.",
                           "Fail {} povrezhden: {}. Sezon ne zagruzhen."};

TEST(Messages, FillInPutsEachPartIntoItsHoleAndLeavesThePartsAsTheyAre) {
    // Both parts contain "{}" themselves. Holes are counted in the pattern alone; if the filled
    // text were searched again, the second part would land inside a{}b.kom instead of in the
    // second hole.
    EXPECT_EQ(fillIn(kDamaged.russian, {"a{}b.kom", "{}"}),
              "Файл a{}b.kom повреждён: {}. Сезон не загружен.");
    EXPECT_EQ(fillIn(kDamaged.in(true), {"x.kom", "fault"}),
              "Fail x.kom povrezhden: fault. Sezon ne zagruzhen.");
    // A part with no hole left for it is dropped, and an empty part still uses up its hole, as the
    // next check shows.
    EXPECT_EQ(fillIn("no holes", {"unused"}), "no holes");
    EXPECT_EQ(fillIn("'{}' is not a valid integer value", {""}), "'' is not a valid integer value");
}

TEST(Messages, FitsMessageInEitherLanguage) {
    struct Case {
        const char* name;
        Message message;
        std::string text;
        bool fits;
    };
    // A hole may hold anything, even the middle piece again, but the fixed pieces must all come
    // from one language and reach both ends of the text. In EndsOverlap "aba" begins with "ab" and
    // ends with "ba", yet both would use the same b; the shortest fitting text is "abba".
    const Case cases[] = {
        {"Russian", kDamaged, "Файл a.kom повреждён: x. Сезон не загружен.", true},
        {"Latin", kDamaged, "Fail a.kom povrezhden: x. Sezon ne zagruzhen.", true},
        {"PieceInsideAHole", kDamaged, "Файл a повреждён: b повреждён: c. Сезон не загружен.",
         true},
        {"EmptyHole", Message::same("'{}' is not a valid integer value"),
         "'' is not a valid integer value", true},
        {"LanguagesMixed", kDamaged, "Файл a.kom povrezhden: x. Sezon ne zagruzhen.", false},
        {"EndMissing", kDamaged, "Файл a.kom повреждён: x.", false},
        {"TextAfterTheEnd", kDamaged, "Файл a.kom повреждён: x. Сезон не загружен.!", false},
        {"NoHolesExact", Message::same("Нет матчей."), "Нет матчей.", true},
        {"NoHolesLonger", Message::same("Нет матчей."), "Нет матчей. ", false},
        {"EndsOverlap", Message::same("ab{}ba"), "aba", false},
        {"LibraryText", kDamaged, "basic_string", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitsMessage(c.text, c.message), c.fits);
    }
}

TEST(Messages, UnwritableFileNamesThePathAndTheReason) {
    // The reason goes in as it came in both languages; only the wording around it changes.
    EXPECT_EQ(unwritableFileMessage("/a/b.htm", "Is a directory", false),
              "Не удалось записать файл /a/b.htm: Is a directory");
    EXPECT_EQ(unwritableFileMessage("/a/b.htm", "Is a directory", true),
              "Ne udalos' zapisat' fail /a/b.htm: Is a directory");
}

}  // namespace
}  // namespace zolta::ui
