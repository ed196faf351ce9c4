// The page's JSON: the writer escapes exactly what JSON must and keeps UTF-8 as it is; the reader
// takes the whole grammar, turns \u escapes into UTF-8 and refuses everything else with a reason.

#include <gtest/gtest.h>

#include <string>

#include "web/json.h"

namespace zolta::web {
namespace {

// The calls chain on one writer, which must remember at each depth whether a comma is due. The
// nested empty object and array test that a closed container counts as an item, so that the next
// one gets its comma.
TEST(JsonWriter, PutsCommasAndColonsBetweenMembersAndItems) {
    JsonWriter out;
    out.beginObject()
        .member("a", 1)
        .member("b", true)
        .member("c", nullptr)
        .key("d")
        .beginArray()
        .string("x")
        .beginObject()
        .endObject()
        .beginArray()
        .endArray()
        .number(-7)
        .endArray()
        .member("e", "Зенит")
        .endObject();
    EXPECT_EQ(out.text(), R"({"a":1,"b":true,"c":null,"d":["x",{},[],-7],"e":"Зенит"})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharactersOnly) {
    struct Case {
        const char* name;
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"Quote", "a\"b", R"("a\"b")"},
        {"Backslash", "C:\\x", R"("C:\\x")"},
        {"LineBreaks", "a\nb\r\tc", R"("a\nb\r\tc")"},
        {"OtherControls", std::string("\x01\x1f\b\f", 4), R"("\u0001\u001f\u0008\u000c")"},
        {"Nul", std::string("a\0b", 3), R"("a\u0000b")"},
        {"DeleteAndSlashStay", "\x7f/", "\"\x7f/\""},
        {"Utf8Stays", "Ж€😀", "\"Ж€😀\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonWriter out;
        out.string(c.text);
        EXPECT_EQ(out.text(), c.json);
        // The written text is read back as well, so the writer and the reader must agree on each
        // case, not just the writer and the expected text.
        const JsonParse back = parseJson(out.text());
        ASSERT_TRUE(back.value) << back.error;
        ASSERT_NE(back.value->string(), nullptr);
        EXPECT_EQ(*back.value->string(), c.text);
    }
}

TEST(JsonReader, ReadsEveryKindOfValue) {
    // Blanks stand before the value, around colons, after commas and behind the end, and none of
    // them may count as text after the value.
    const JsonParse parsed = parseJson(
        " {\"op\" : \"type\", \"list\":[0, -2.5e1, 1E2, true, false, null, {}], \"n\": 12} \n");
    ASSERT_TRUE(parsed.value) << parsed.error;
    const JsonValue& request = *parsed.value;
    ASSERT_NE(request.find("op"), nullptr);
    EXPECT_EQ(*request.find("op")->string(), "type");
    EXPECT_EQ(request.find("n")->integer(), 12);
    EXPECT_EQ(request.find("missing"), nullptr);
    const JsonArray& list = *request.find("list")->array();
    ASSERT_EQ(list.size(), 7u);
    // The exponent is applied: -2.5e1 is -25, and 1E2 below is 100, which integer() accepts
    // although it was not written as a plain whole number.
    EXPECT_EQ(*list[1].number(), -25.0);
    EXPECT_EQ(list[2].integer(), 100);
    EXPECT_EQ(*list[3].boolean(), true);
    EXPECT_EQ(*list[4].boolean(), false);
    EXPECT_TRUE(list[5].isNull());
    EXPECT_NE(list[6].object(), nullptr);
    EXPECT_EQ(list[0].find("op"), nullptr) << "a number has no members";
}

TEST(JsonReader, TurnsEscapesIntoUtf8) {
    struct Case {
        const char* name;
        const char* json;
        std::string text;
    };
    // A surrogate pair becomes one character: d83d gives 0x3d as the upper ten bits and de00 gives
    // 0x200 as the lower, so 0x10000 + 0xF400 + 0x200 is U+1F600, four bytes in UTF-8. The reader
    // takes \/ too, though the writer leaves a slash bare.
    const Case cases[] = {
        {"Simple", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"Cyrillic", R"("\u0416\u0436")", "Жж"},
        {"UpperHex", R"("\u20AC")", "€"},
        {"SurrogatePair", R"("\ud83d\ude00")", "😀"},
        {"Nul", R"("a\u0000b")", std::string("a\0b", 3)},
        {"RawUtf8", "\"Спартак\"", "Спартак"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonParse parsed = parseJson(c.json);
        ASSERT_TRUE(parsed.value) << parsed.error;
        ASSERT_NE(parsed.value->string(), nullptr);
        EXPECT_EQ(*parsed.value->string(), c.text);
    }
}

TEST(JsonReader, RefusesWhatIsNoJsonWithItsReason) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    };
    // Positions count bytes from 0, and for a text that breaks off they equal its length: {"op":
    // has 6 bytes. Some reasons point just behind the offending character, as with the bad escape,
    // where x is byte 2 and the reason says 3; a misspelt word is reported at its first letter.
    // The hundred open brackets must meet the depth limit before the end of the text, or the
    // reason would be an unexpected end.
    const Case cases[] = {
        {"Empty", "", "unexpected end at byte 0"},
        {"Unclosed", R"({"op":)", "unexpected end at byte 6"},
        {"TrailingComma", "[1,]", "unexpected character at byte 3"},
        {"NoColon", R"({"a" 1})", "':' expected at byte 5"},
        {"NameNotAString", "{a:1}", "a member name expected at byte 1"},
        {"LeadingZero", "01", "a number with a leading zero at byte 1"},
        {"BareDot", "1.", "a digit expected at byte 2"},
        {"BareExponent", "1e", "a digit expected at byte 2"},
        {"Huge", "1e999", "a number out of range at byte 5"},
        {"Unterminated", "\"abc", "an unterminated string at byte 4"},
        {"RawControl", "\"a\x01\"", "a control character in a string at byte 3"},
        {"BadEscape", R"("\x")", "a bad escape at byte 3"},
        {"ShortUnicode", R"("\u12")", "a bad escape"},
        {"LoneHighSurrogate", R"("\ud800")", "a bad escape"},
        {"LoneLowSurrogate", R"("\udc00")", "a bad escape"},
        {"TextAfter", "[1] 2", "text after the value at byte 4"},
        {"Misspelt", "tru", "unexpected character at byte 0"},
        {"SingleQuotes", "'a'", "unexpected character at byte 0"},
        {"TooDeep", std::string(100, '['), "nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonParse parsed = parseJson(c.json);
        EXPECT_FALSE(parsed.value);
        // Only a piece of the reason is looked for, so a row may leave out the byte position.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// A request cut anywhere, as a broken page might send it, is refused, never read in part.
TEST(JsonReader, RefusesEveryCutOfADocument) {
    // The document is an object, so no shorter beginning of it is complete; a bare number would
    // not do, as 12 cut to 1 still reads. The cuts also fall inside an escape and between the
    // bytes of the Cyrillic letters.
    const std::string whole =
        R"({"op":"answerFile","confirmed":true,"path":"\/zolta\/Зенит Ж.kom",)"
        R"("list":[-1.5e3,null,false,{"x":[]}]})";
    // If the whole did not parse, the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(parseJson(whole).value) << parseJson(whole).error;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const JsonParse cut = parseJson(std::string_view(whole).substr(0, length));
        EXPECT_FALSE(cut.value);
        EXPECT_FALSE(cut.error.empty());
    }
}

TEST(JsonValue, IsAnIntegerOnlyForAWholeIntNumber) {
    struct Case {
        const char* json;
        std::optional<int> integer;
    };
    // The value decides, not the spelling: 4.0 is whole and counts, 3.5 does not. 2147483648 is
    // one more than a 32-bit int holds and gives no integer rather than a wrapped one, and a
    // string of digits is not converted.
    const Case cases[] = {
        {"3", 3},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"3.5", std::nullopt},
        {"4.0", 4},
        {"\"3\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonParse parsed = parseJson(c.json);
        ASSERT_TRUE(parsed.value) << parsed.error;
        EXPECT_EQ(parsed.value->integer(), c.integer);
    }
}

}  // namespace
}  // namespace zolta::web
