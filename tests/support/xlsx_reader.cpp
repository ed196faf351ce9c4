/*
 * Unpacks a zip archive held in memory, checking sizes and CRCs, and gathers the first worksheet's
 * name, cells, styles, column widths and frozen rows from the unpacked parts. The XML is searched
 * as plain text, not parsed: elements() cuts out slices, and attribute() and content() read inside
 * them. Those slices are views, so the text they were cut from must outlive them. Shared strings
 * and styles are collected before the cells, which refer to both by index.
 */
#include "support/xlsx_reader.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "support/zip_inflate.h"

namespace zolta::test_support {
namespace {

// Zip numbers are stored low byte first, so the loop runs from the highest byte down: 50 4B 03 04
// becomes 0x04034b50. The cast keeps bytes from 0x80 up from sign-extending. A width above 4 would
// overflow the result.
std::uint32_t little(std::string_view bytes, std::size_t at, int width) {
    if (at + static_cast<std::size_t>(width) > bytes.size())
        throw std::runtime_error("zip: truncated");
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Bit by bit, apart from the table the program's own zip writer uses.
std::uint32_t crc32(std::string_view bytes) {
    // Starting from all ones and inverting at the end are part of zip's CRC-32; 0xEDB88320 is its
    // polynomial bit-reversed, hence the right shift. Empty input gives 0.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
    }
    return ~crc;
}

// The text of each element `<tag …>…</tag>` or `<tag …/>` in turn, attributes included.
std::vector<std::string_view> elements(std::string_view xml, std::string_view tag) {
    std::vector<std::string_view> found;
    const std::string open = "<" + std::string(tag);
    std::size_t at = 0;
    while ((at = xml.find(open, at)) != std::string_view::npos) {
        const char next = at + open.size() < xml.size() ? xml[at + open.size()] : '\0';
        // The next character must end the tag name, or "<c" would also match "<col" and
        // "<cellXfs".
        if (next != ' ' && next != '>' && next != '/') {
            at += open.size();
            continue;
        }
        const std::size_t headEnd = xml.find('>', at);
        std::size_t end = headEnd + 1;
        if (xml[headEnd - 1] != '/') {
            const std::string close = "</" + std::string(tag) + ">";
            end = xml.find(close, headEnd) + close.size();
        }
        // The slice ends at the first end tag, so an element must not nest inside one of the same
        // name.
        found.push_back(xml.substr(at, end - at));
        at = end;
    }
    return found;
}

std::optional<std::string> attribute(std::string_view element, std::string_view name) {
    // The leading space keeps a name from matching the tail of a longer one, and searching just
    // the head keeps out attributes of child elements.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t head = element.find('>');
    const std::size_t at = element.substr(0, head).find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = at + key.size();
    return std::string(element.substr(start, element.find('"', start) - start));
}

// Decodes in a single pass, stepping over each entity, so "&amp;lt;" gives "&lt;" and is not
// decoded again to "<".
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        out += entity == "lt" ? '<' : entity == "gt" ? '>' : entity == "quot" ? '"' : '&';
        i = end;
    }
    return out;
}

// The text between an element's head and its end tag.
std::string_view content(std::string_view element) {
    // A self-closing element has no end tag and gives an empty text.
    const std::size_t head = element.find('>');
    const std::size_t tail = element.rfind("</");
    return tail == std::string_view::npos || tail < head
               ? std::string_view()
               : element.substr(head + 1, tail - head - 1);
}

std::string part(const std::map<std::string, std::string>& parts, const std::string& name) {
    const auto found = parts.find(name);
    if (found == parts.end())
        throw std::runtime_error("xlsx: no part " + name);
    return found->second;
}

// A missing attribute counts as 0, so a cell without "s" gets the first style.
int toInt(const std::optional<std::string>& text) {
    return text ? std::atoi(text->c_str()) : 0;
}

// One resolved cell format; the fill is the colour without its alpha digits, or empty when the
// fill is not solid.
struct CellStyle {
    std::string numberFormat;
    bool bold = false;
    std::string fill;
};

std::vector<CellStyle> cellStyles(std::string_view styles) {
    std::map<int, std::string> formats = {{0, "General"}};
    for (const std::string_view format : elements(styles, "numFmt"))
        formats[toInt(attribute(format, "numFmtId"))] = attribute(format, "formatCode").value();
    // Fonts and fills are referred to by position, so both lists keep an entry even for a plain
    // font or an empty fill.
    std::vector<bool> boldFonts;
    for (const std::string_view font : elements(styles, "font"))
        boldFonts.push_back(font.find("<b/>") != std::string_view::npos);
    std::vector<std::string> fills;
    for (const std::string_view fill : elements(styles, "fill")) {
        const auto colours = elements(fill, "fgColor");
        std::string rgb;
        // The colour is written as ARGB; dropping two digits turns "FF00AA10" into "00AA10".
        if (fill.find("patternType=\"solid\"") != std::string_view::npos && !colours.empty())
            rgb = attribute(colours.front(), "rgb").value_or("").substr(2);
        fills.push_back(rgb);
    }
    // The search is narrowed to cellXfs because cellStyleXfs holds xf elements too, and counting
    // those would shift the indexes that cells use.
    const std::string_view cellXfs = elements(styles, "cellXfs").at(0);
    std::vector<CellStyle> out;
    for (const std::string_view xf : elements(cellXfs, "xf")) {
        CellStyle style;
        const int format = toInt(attribute(xf, "numFmtId"));
        // A format the file does not define is named by its number, as in "builtin 14".
        style.numberFormat =
            formats.contains(format) ? formats[format] : "builtin " + std::to_string(format);
        style.bold = boldFonts.at(static_cast<std::size_t>(toInt(attribute(xf, "fontId"))));
        style.fill = fills.at(static_cast<std::size_t>(toInt(attribute(xf, "fillId"))));
        out.push_back(style);
    }
    return out;
}

}  // namespace

std::map<std::string, std::string> unzipParts(std::string_view archive) {
    // The end of central directory record: the last "PK\5\6".
    const std::size_t end = archive.rfind(std::string_view("PK\x05\x06", 4));
    if (end == std::string_view::npos)
        throw std::runtime_error("zip: no central directory");
    // The end record gives the number of entries at offset 10 and the start of the central
    // directory at offset 16.
    const std::uint32_t count = little(archive, end + 10, 2);
    std::size_t entry = little(archive, end + 16, 4);
    std::map<std::string, std::string> parts;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (little(archive, entry, 4) != 0x02014b50)
            throw std::runtime_error("zip: bad central entry");
        const std::uint32_t method = little(archive, entry + 10, 2);
        const std::uint32_t crc = little(archive, entry + 16, 4);
        const std::uint32_t packedSize = little(archive, entry + 20, 4);
        const std::uint32_t size = little(archive, entry + 24, 4);
        const std::uint32_t nameLength = little(archive, entry + 28, 2);
        const std::uint32_t extraLength = little(archive, entry + 30, 2);
        const std::uint32_t commentLength = little(archive, entry + 32, 2);
        const std::uint32_t local = little(archive, entry + 42, 4);
        const std::string name(archive.substr(entry + 46, nameLength));
        // The local header must repeat the central entry's CRC, so an archive that defers its CRC
        // until after the data is refused, unless that CRC is 0.
        if (little(archive, local, 4) != 0x04034b50 || little(archive, local + 14, 4) != crc)
            throw std::runtime_error("zip: local header of " + name);
        // The local header's extra field may differ in length from the central one, so both
        // lengths are read again here. A 19-byte name with no extra field puts the data 49 bytes
        // past the header's start.
        const std::size_t data =
            local + 30 + little(archive, local + 26, 2) + little(archive, local + 28, 2);
        const std::string_view packed = archive.substr(data, packedSize);
        // substr shortens a range that runs past the end without complaint, so the length has to
        // be compared.
        if (packed.size() != packedSize)
            throw std::runtime_error("zip: truncated " + name);
        // Method 0 is stored data; anything else is handed to the inflater, and the size and CRC
        // checks below judge the result.
        std::string plain = method == 0 ? std::string(packed) : inflateRaw(packed, size);
        if (plain.size() != size || crc32(plain) != crc)
            throw std::runtime_error("zip: CRC of " + name);
        if (!parts.emplace(name, std::move(plain)).second)
            throw std::runtime_error("zip: " + name + " twice");
        // An entry is 46 fixed bytes followed by its name, extra field and comment; leaving one
        // out would land the next read inside this entry.
        entry += 46 + nameLength + extraLength + commentLength;
    }
    return parts;
}

// A cell the sheet does not hold comes back as a default SheetCell instead of throwing.
SheetCell Sheet::at(const std::string& reference) const {
    const auto found = cells.find(reference);
    return found == cells.end() ? SheetCell{} : found->second;
}

Sheet readFirstSheet(std::string_view workbookBytes) {
    const auto parts = unzipParts(workbookBytes);
    Sheet sheet;
    // The name comes from the first sheet the workbook lists and the cells from sheet1.xml,
    // without following relationships, so the two must be the same sheet.
    sheet.name = unescaped(
        attribute(elements(part(parts, "xl/workbook.xml"), "sheet").at(0), "name").value());

    // A string's position here is the index that cells of type "s" store. The part may be absent
    // when no cell uses shared strings.
    std::vector<std::string> strings;
    if (parts.contains("xl/sharedStrings.xml"))
        for (const std::string_view item : elements(parts.at("xl/sharedStrings.xml"), "si"))
            strings.push_back(unescaped(content(elements(item, "t").at(0))));
    const std::vector<CellStyle> styles = cellStyles(part(parts, "xl/styles.xml"));

    const std::string xml = part(parts, "xl/worksheets/sheet1.xml");
    // One col element may cover a range: min 2 and max 4 give columns 2, 3 and 4 the same width.
    for (const std::string_view column : elements(xml, "col"))
        for (int c = toInt(attribute(column, "min")); c <= toInt(attribute(column, "max")); ++c)
            sheet.columnWidths[c] = std::stod(attribute(column, "width").value());
    for (const std::string_view pane : elements(xml, "pane"))
        if (attribute(pane, "state") == "frozen")
            sheet.frozenRows = toInt(attribute(pane, "ySplit"));
    for (const std::string_view c : elements(xml, "c")) {
        SheetCell cell;
        const CellStyle& style = styles.at(static_cast<std::size_t>(toInt(attribute(c, "s"))));
        cell.numberFormat = style.numberFormat;
        cell.bold = style.bold;
        cell.fill = style.fill;
        const auto values = elements(c, "v");
        const std::optional<std::string> type = attribute(c, "t");
        // Inline text sits in a "t" child instead of "v", so this type is tested before looking at
        // the values.
        if (type == "inlineStr") {
            cell.type = SheetCell::Type::Text;
            cell.value = unescaped(content(elements(c, "t").at(0)));
        } else if (!values.empty()) {
            const std::string value(content(values.front()));
            if (type == "s") {
                cell.type = SheetCell::Type::Text;
                cell.value = strings.at(static_cast<std::size_t>(std::stoul(value)));
            } else if (!type || type == "n") {
                // A number stays the text the file holds, so tests can compare its exact digits. A
                // missing type means a number.
                cell.type = SheetCell::Type::Number;
                cell.value = value;
            } else {
                throw std::runtime_error("xlsx: cell type " + *type);
            }
        }
        // A cell with a style but no value is stored as well, keeping its format and the default
        // type.
        sheet.cells[attribute(c, "r").value()] = cell;
    }
    return sheet;
}

}  // namespace zolta::test_support
