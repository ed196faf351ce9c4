#pragma once
// The little JSON the page and the bridge exchange: a writer that builds a text as it goes, and a
// reader into a value tree. Texts stay UTF-8; the reader takes the whole grammar and refuses
// anything else with a reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zolta::web {

// Appends the byte as two lower-case hex digits.
void appendHexByte(std::string& out, std::uint8_t byte);

// Appends `text` as a JSON string, quotes included: `"`, `\` and the control characters escaped
// (\n, \t and the rest as \u00XX), every other byte as it is.
void appendJsonString(std::string& out, std::string_view text);

// Writes one JSON value; commas and colons come by themselves.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    JsonWriter& number(std::int64_t value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();
    // A member whose value follows at once.
    template <class Value>
    JsonWriter& member(std::string_view name, const Value& value) {
        key(name);
        return write(value);
    }

    const std::string& text() const { return m_text; }

private:
    JsonWriter& write(std::string_view text) { return string(text); }
    JsonWriter& write(const std::string& text) { return string(text); }
    JsonWriter& write(const char* text) { return string(text); }
    JsonWriter& write(bool value) { return boolean(value); }
    JsonWriter& write(int value) { return number(value); }
    JsonWriter& write(unsigned value) { return number(value); }
    JsonWriter& write(std::int64_t value) { return number(value); }
    JsonWriter& write(std::nullptr_t) { return null(); }
    // Before a value or a key: the comma after the one before it.
    void separate();
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);

    std::string m_text;
    // Per open object or array: whether it holds nothing yet.
    std::vector<char> m_empty;
    bool m_afterKey = false;
};

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(bool value) : m_value(value) {}
    explicit JsonValue(double value) : m_value(value) {}
    explicit JsonValue(std::string value) : m_value(std::move(value)) {}
    explicit JsonValue(JsonArray value) : m_value(std::move(value)) {}
    explicit JsonValue(JsonObject value) : m_value(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const bool* boolean() const { return std::get_if<bool>(&m_value); }
    const double* number() const { return std::get_if<double>(&m_value); }
    const std::string* string() const { return std::get_if<std::string>(&m_value); }
    const JsonArray* array() const { return std::get_if<JsonArray>(&m_value); }
    const JsonObject* object() const { return std::get_if<JsonObject>(&m_value); }
    // A number that is a whole int; none for any other value.
    std::optional<int> integer() const;
    // The member of an object by its name (the first of that name); none for a non-object.
    const JsonValue* find(std::string_view name) const;

private:
    std::variant<std::monostate, bool, double, std::string, JsonArray, JsonObject> m_value;
};

struct JsonParse {
    std::optional<JsonValue> value;
    std::string error;  // why the text is no JSON, where `value` is none
};

// The one value the text holds, with white space around it; \u escapes become UTF-8 (a
// surrogate pair as its one character).
JsonParse parseJson(std::string_view text);

}  // namespace zolta::web
