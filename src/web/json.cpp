/*
 * Writes JSON by appending to one growing text, and reads it by recursive descent into a tree of
 * values. JsonWriter's calls pass through separate(), which works out from m_empty and m_afterKey
 * whether a comma is due. Begin and end calls must pair up, and a value must follow its key. On
 * the reading side one cursor, m_at, moves forward through the text, and the first failure ends
 * the parse with its reason and place.
 */
#include "web/json.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "ui/float_chars.h"

namespace zolta::web {

// The high half goes first: 0x1F gives "1f".
void appendHexByte(std::string& out, std::uint8_t byte) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

namespace {

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// count as a control character.
bool needsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Most texts need no escape at all: they go in as runs between the bytes that do.
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!needsEscape(c))
            continue;
        // The pending run ends just before this byte, and the next one starts after it. For a"b
        // the quote is at 1: "a" goes out, then the escape, and from becomes 2.
        out.append(text.substr(from, at - from));
        from = at + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                appendHexByte(out, static_cast<std::uint8_t>(c));
        }
    }
    // The last run, or the whole text if nothing was escaped. After an escape at the very end,
    // from equals the size and substr gives an empty piece.
    out.append(text.substr(from));
    out += '"';
}

// For {"a":1,"b":2} the key a finds the object empty and marks it filled, the value 1 uses up
// m_afterKey and so gets no comma, and the key b finds the object filled and writes one. Outside
// any bracket m_empty has no entry and nothing is written.
void JsonWriter::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_empty.empty()) {
        if (!m_empty.back())
            m_text += ',';
        m_empty.back() = false;
    }
}

// The comma belongs to the enclosing level, so separate() must run before the new level is pushed.
JsonWriter& JsonWriter::open(char bracket) {
    separate();
    m_text += bracket;
    m_empty.push_back(true);
    return *this;
}

// Needs an open level, as pop_back on an empty vector is undefined. No separate() here, or a comma
// would stand before the bracket.
JsonWriter& JsonWriter::close(char bracket) {
    m_text += bracket;
    m_empty.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginObject() {
    return open('{');
}

JsonWriter& JsonWriter::endObject() {
    return close('}');
}

JsonWriter& JsonWriter::beginArray() {
    return open('[');
}

JsonWriter& JsonWriter::endArray() {
    return close(']');
}

// The name takes the comma for the whole member; m_afterKey then keeps the value from writing a
// second one.
JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    appendJsonString(m_text, name);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    separate();
    appendJsonString(m_text, text);
    return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value) {
    separate();
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    m_text.append(digits, static_cast<std::size_t>(written.ptr - digits));
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    separate();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_text += "null";
    return *this;
}

// 3.0 gives 3, while 3.5 gives none. NaN is unequal to itself and fails the first test, infinity
// fails the range. The range is tested before the cast because converting a double that does not
// fit an int is undefined.
std::optional<int> JsonValue::integer() const {
    const double* value = number();
    if (value == nullptr || std::trunc(*value) != *value ||
        *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// The pointer leads into this value's own members and lasts only as long as they stay unchanged.
const JsonValue* JsonValue::find(std::string_view name) const {
    const JsonObject* members = object();
    if (members == nullptr)
        return nullptr;
    for (const auto& [key, value] : *members)
        if (key == name)
            return &value;
    return nullptr;
}

namespace {

// Deeper nesting than any request has is refused before it can exhaust the stack.
constexpr int kMaxDepth = 64;

// One Reader serves one parse. The parse methods start with the cursor on the first character of
// what they read and leave it just after; a failure returns none up through the callers, which
// stop at once.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Whether m_error is empty decides the result, not the value: "1 2" reads the 1, then fails
    // with "text after the value at byte 2".
    JsonParse parseWhole() {
        std::optional<JsonValue> value = parseValue(0);
        skipSpace();
        if (value && m_at != m_text.size())
            fail("text after the value");
        if (!m_error.empty())
            return {std::nullopt, m_error + " at byte " + std::to_string(m_at)};
        return {std::move(value), {}};
    }

private:
    // The result is always none, so that a caller can record the reason and return in one
    // statement.
    std::optional<JsonValue> fail(std::string why) {
        if (m_error.empty())
            m_error = std::move(why);
        return std::nullopt;
    }
    // Not a plain equality: after a backslash that ends the text the cursor stands one past the
    // end.
    bool atEnd() const { return m_at >= m_text.size(); }
    // The '\0' at the end matches no character the callers look for, so they need no bounds test
    // of their own.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }
    // All or nothing: on a mismatch the cursor stays where it was, so another word can be tried at
    // the same place.
    bool consume(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    // The depth counts the objects and arrays around the value: inside 64 of them it is still
    // read, inside 65 it is refused.
    std::optional<JsonValue> parseValue(int depth) {
        if (depth > kMaxDepth)
            return fail("nested too deep");
        skipSpace();
        switch (peek()) {
            case '{':
                return parseObject(depth);
            case '[':
                return parseArray(depth);
            case '"': {
                std::optional<std::string> text = parseString();
                if (!text)
                    return std::nullopt;
                return JsonValue(std::move(*text));
            }
            // A word that only begins right, such as "tru", leaves the switch and fails below, as
            // consume has not moved the cursor.
            case 't':
                if (consume("true"))
                    return JsonValue(true);
                break;
            case 'f':
                if (consume("false"))
                    return JsonValue(false);
                break;
            case 'n':
                if (consume("null"))
                    return JsonValue();
                break;
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                    return parseNumber();
        }
        return fail(atEnd() ? "unexpected end" : "unexpected character");
    }

    // Repeated names are kept in the order read. After a comma the loop insists on another name,
    // so {"a":1,} is refused.
    std::optional<JsonValue> parseObject(int depth) {
        ++m_at;
        JsonObject members;
        skipSpace();
        if (consume("}"))
            return JsonValue(std::move(members));
        while (true) {
            skipSpace();
            if (peek() != '"')
                return fail("a member name expected");
            std::optional<std::string> name = parseString();
            if (!name)
                return std::nullopt;
            skipSpace();
            if (!consume(":"))
                return fail("':' expected");
            std::optional<JsonValue> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            members.emplace_back(std::move(*name), std::move(*value));
            skipSpace();
            if (consume("}"))
                return JsonValue(std::move(members));
            if (!consume(","))
                return fail("',' or '}' expected");
        }
    }

    // The empty array is settled before the loop, since the loop starts with a value. That also
    // refuses [1,]: after the comma parseValue meets the bracket.
    std::optional<JsonValue> parseArray(int depth) {
        ++m_at;
        JsonArray items;
        skipSpace();
        if (consume("]"))
            return JsonValue(std::move(items));
        while (true) {
            std::optional<JsonValue> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            items.push_back(std::move(*value));
            skipSpace();
            if (consume("]"))
                return JsonValue(std::move(items));
            if (!consume(","))
                return fail("',' or ']' expected");
        }
    }

    bool digits() {
        const std::size_t start = m_at;
        while (!atEnd() && peek() >= '0' && peek() <= '9')
            ++m_at;
        return m_at > start;
    }

    // The spelling is checked by JSON's grammar first and converted afterwards: 0, -0.5 and 1e+5
    // pass, while 01, 1. and a lone minus are refused.
    std::optional<JsonValue> parseNumber() {
        const std::size_t start = m_at;
        consume("-");
        if (consume("0")) {
            if (peek() >= '0' && peek() <= '9')
                return fail("a number with a leading zero");
        } else if (!digits()) {
            return fail("a digit expected");
        }
        if (consume(".") && !digits())
            return fail("a digit expected");
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (!consume("+"))
                consume("-");
            if (!digits())
                return fail("a digit expected");
        }
        double value = 0;
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        // The conversion must take exactly the characters checked above; stopping short counts as
        // a failure too.
        const auto [end, error] = ui::float_chars::fromChars(first, last, value);
        if (error != std::errc() || end != last)
            return fail("a number out of range");
        return JsonValue(value);
    }

    // Reads four hex digits of either case, highest first: 00e9 gives 0xE9. A failure may leave
    // the cursor among the digits, which does no harm as the parse ends there.
    std::optional<unsigned> hexQuad() {
        if (m_at + 4 > m_text.size())
            return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    // One to four bytes by the size of the code: 0xE9 becomes C3 A9. unicodeEscape hands over no
    // surrogate and nothing above 0x10FFFF, so four bytes are enough.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // After the backslash and the 'u': one character, a surrogate pair read whole.
    bool unicodeEscape(std::string& out) {
        std::optional<unsigned> code = hexQuad();
        if (!code)
            return false;
        // A low half without a high one before it stands for no character.
        if (*code >= 0xDC00 && *code <= 0xDFFF)
            return false;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
            if (!consume("\\u"))
                return false;
            const std::optional<unsigned> low = hexQuad();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, *code);
        return true;
    }

    // Starts on the opening quote, for texts and member names alike. Bytes from 0x80 up are copied
    // unchanged.
    std::optional<std::string> parseString() {
        ++m_at;
        std::string out;
        while (true) {
            if (atEnd()) {
                fail("an unterminated string");
                return std::nullopt;
            }
            const char c = m_text[m_at++];
            if (c == '"')
                return out;
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character in a string");
                return std::nullopt;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // At the end of the text this reads '\0', which falls to the default case and is
            // refused as a bad escape.
            const char escaped = peek();
            ++m_at;
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    out += escaped;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (unicodeEscape(out))
                        break;
                    [[fallthrough]];
                default:
                    fail("a bad escape");
                    return std::nullopt;
            }
        }
    }

    // Only a view: the caller's text must last until the parse is over. The strings in the tree
    // are copies.
    std::string_view m_text;
    std::size_t m_at = 0;
    std::string m_error;
};

}  // namespace

JsonParse parseJson(std::string_view text) {
    return Reader(text).parseWhole();
}

}  // namespace zolta::web
