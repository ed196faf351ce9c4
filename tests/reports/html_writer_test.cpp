// What reaches the HTML files: markup as it stands, user texts escaped, everything in code page
// 1251 with numeric references for characters it cannot hold.

#include "reports/html_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/cp1251.h"

namespace zolta::reports {
namespace {

TEST(HtmlWriter, EscapesUserTextAndEncodesTheCodePage) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Plain", "Spartak 2", "Spartak 2"},
        {"MarkupCharacters", "<b>&\"'x'>", "&lt;b&gt;&amp;&quot;&#39;x&#39;&gt;"},
        {"Cyrillic", "Зенит", "\xC7\xE5\xED\xE8\xF2"},
        {"EuroIsInTheCodePage", "\u20AC", "\x88"},
        {"CheckMarkIsNot", "a\u2713b", "a&#10003;b"},
        {"BeyondTheBasicPlane", "\U0001F600", "&#128512;"},
        {"MalformedByte", "a\xFF", "a&#65533;"},
        {"AlreadyAnEntity", "&amp;", "&amp;amp;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlWriter out;
        out.userText(c.utf8);
        EXPECT_EQ(out.bytes(), c.bytes);
    }
}

// Every character of the first planes, between markup characters and after a cut sequence,
// comes out as its own code page byte, entity or numeric reference.
TEST(HtmlWriter, EveryCharacterComesOutAsItsOwnByteOrReference) {
    const auto expected = [](char32_t cp, bool escape) {
        if (escape && cp == '<')
            return std::string("&lt;");
        if (const auto byte = ui::cp1251Byte(cp))
            return std::string(1, static_cast<char>(*byte));
        return "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
    };
    for (char32_t cp = 0x20; cp < 0x3000; ++cp) {
        if (cp == '&' || cp == '>' || cp == '"' || cp == '\'' || (cp >= 0xD800 && cp < 0xE000))
            continue;
        std::string utf8;
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(static_cast<std::uint32_t>(cp));
            std::string bytes;
            appendHtmlText(bytes, utf8 + "<" + utf8 + "\xD0", escape);
            ASSERT_EQ(bytes, expected(cp, escape) + expected('<', escape) + expected(cp, escape) +
                                 "&#65533;");
        }
    }
    // A long run of letters, longer than any piece the writer takes at once.
    std::string letters;
    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        letters += i % 2 == 0 ? "Ж" : "я";
        bytes += i % 2 == 0 ? '\xC6' : '\xFF';
    }
    std::string written;
    appendHtmlText(written, letters + "&" + letters, true);
    EXPECT_EQ(written, bytes + "&amp;" + bytes);
}

TEST(HtmlWriter, MarkupKeepsItsTagsAndStillEncodes) {
    HtmlWriter out;
    out.markup("<td>№ Цена</td> ").integer(-7).markup(" ").decimal(1.2 - 0.03);
    EXPECT_EQ(out.bytes(), "<td>\xB9 \xD6\xE5\xED\xE0</td> -7 1,17");
}

TEST(HtmlWriter, StoredNamesKeepTheirBytesButNotTheirMarkup) {
    season::NameBuffer name{};
    // A byte the code page leaves unassigned (0x98) survives; the tag does not get through.
    const std::string stored = "\xC4\x98<i>";
    std::copy(stored.begin(), stored.end(), name.begin());
    name[10] = 'x';  // after the terminator: not part of the name
    HtmlWriter out;
    out.userName(name);
    EXPECT_EQ(out.bytes(), "\xC4\x98&lt;i&gt;");
}

TEST(HtmlWriter, NameWithoutTerminatorUsesTheWholeBuffer) {
    season::NameBuffer name;
    name.fill('a');
    EXPECT_EQ(season::nameBytes(name), std::string(season::kNameBytes, 'a'));
}

}  // namespace
}  // namespace zolta::reports
