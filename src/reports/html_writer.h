#pragma once
// Composes an HTML file in code page 1251. The program's own pieces go in as they are; texts that
// come from the user (names, field texts) are escaped, so a name like "<b>" shows as typed and
// cannot break the page. A character the code page cannot hold becomes a numeric reference.

#include <cstdint>
#include <string>
#include <string_view>

#include "season/season_data.h"

namespace zolta::reports {

// Appends a UTF-8 text to code page bytes. With `escape`, &, <, >, " and ' become entities.
void appendHtmlText(std::string& out, std::string_view utf8, bool escape);

// Appends code page bytes as they are, with only the five markup characters escaped.
void appendEscapedBytes(std::string& out, std::string_view cp1251);

class HtmlWriter {
public:
    // A piece of the program's own markup, UTF-8 in the source.
    HtmlWriter& markup(std::string_view utf8);
    // A text the user typed, from a control.
    HtmlWriter& userText(std::string_view utf8);
    // A name as stored in the season, code page bytes.
    HtmlWriter& userName(const season::NameBuffer& name);
    HtmlWriter& integer(std::int64_t value);
    // General number format, decimal comma.
    HtmlWriter& decimal(double value);

    // ASCII of the program's own, markup and figures it has put together, which goes in as it
    // is.
    HtmlWriter& composedAscii(std::string_view ascii) {
        m_bytes += ascii;
        return *this;
    }
    // The same, written in place: `write` gets room for `room` characters and returns the end
    // of what it wrote. Where it throws, nothing is added.
    template <typename Write>
    HtmlWriter& composedAscii(std::size_t room, const Write& write) {
        const std::size_t size = m_bytes.size();
        m_bytes.resize(size + room);
        try {
            m_bytes.resize(static_cast<std::size_t>(write(m_bytes.data() + size) - m_bytes.data()));
        } catch (...) {
            m_bytes.resize(size);
            throw;
        }
        return *this;
    }

    const std::string& bytes() const { return m_bytes; }
    void reserve(std::size_t size) { m_bytes.reserve(size); }

private:
    std::string m_bytes;
};

}  // namespace zolta::reports
