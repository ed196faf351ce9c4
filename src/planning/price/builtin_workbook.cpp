// The program's own workbook: the seven parts a spreadsheet needs for one sheet with styles and
// a title, texts written inline in the cells, zipped without compression.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "model/number_text.h"
#include "planning/price/stored_zip.h"
#include "planning/price/workbook_sheet.h"

namespace zolta::planning {
namespace {

// Every part is UTF-8 XML.
std::string withHead(std::string_view body) {
    // XML allows the declaration only at the very start, so the bodies passed in must not bring
    // their own.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + std::string(body);
}
constexpr std::string_view kMainNamespace =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Excel numbers the formats a file brings from 164 on.
constexpr int kFirstNumberFormat = 164;

// Text as XML character data or an attribute's value.
std::string escaped(std::string_view text) {
    // One pass over the source, so the & of an entity just written is not escaped again: "A&B<C"
    // gives "A&amp;B&lt;C". The apostrophe can stay, because the attributes here are in double
    // quotes.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A number as XML writes it, with a point whatever the locale, and the digits the program shows.
std::string numberText(double value) {
    std::string text = model::formatGeneral(value);
    // Any comma is taken for the decimal mark, "12,5" becoming "12.5", so the formatted text must
    // not group thousands with commas.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// "A1" for row 0, column 0.
std::string cellReference(int row, int column) {
    std::string letters;
    // The letters have no zero digit, hence the 1 taken off at each step. Column 27 starts as 28:
    // 27 % 26 = 1 gives B, then 27 / 26 = 1 gives A in front, so "AB". Column 25 gives "Z" and
    // stops.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters + std::to_string(row + 1);
}

// Excel keeps a column's width with the cell padding in: n characters of 7 pixels and 5 pixels
// more, in 1/256 of a character.
double storedWidth(double characters) {
    constexpr double kDigit = 7;
    constexpr double kPadding = 5;
    // Without this a negative width would go through the rounding below and come out negative.
    if (characters <= 0)
        return 0;
    // Below one character the padding shrinks with the width; both formulas give 12 pixels at
    // exactly 1, so there is no jump. A width of 10 is 70 + 5 = 75 pixels, and 75 / 7 cut to 1/256
    // is 10.7109375.
    const double pixels = characters < 1 ? std::floor(characters * (kDigit + kPadding) + 0.5)
                                         : std::floor(characters * kDigit + 0.5) + kPadding;
    return std::floor(pixels / kDigit * 256.0) / 256.0;
}

// Each look a cell uses, numbered in the order of first use after the default one (0), with
// the number format and fill it names, which are numbered likewise.
class Styles {
public:
    // Returns the number a cell puts in its s attribute. Numbers already given out sit in finished
    // cell texts, so looks may only be appended, never reordered or removed.
    int indexOf(const CellFormat& format) {
        const auto found = std::find_if(m_looks.begin(), m_looks.end(),
                                        [&](const Look& look) { return look.format == format; });
        if (found != m_looks.end())
            return static_cast<int>(found - m_looks.begin());
        // The ids stay 0, the general number format and no fill, unless the format names its own.
        // The first number format gets 164, the second 165, and a repeated one gets its earlier id
        // again.
        Look look{format};
        if (!format.numberFormat.empty())
            look.numberFormat = kFirstNumberFormat + numbered(m_numberFormats, format.numberFormat);
        // 0 and 1 are the fills every file has: none and the grey pattern.
        if (format.fill)
            look.fill = 2 + numbered(m_fills, *format.fill);
        m_looks.push_back(look);
        return static_cast<int>(m_looks.size()) - 1;
    }

    std::string xml() const;

private:
    // A format with the ids it has in the styles part. xml() unpacks the members by position, so
    // their order matters there.
    struct Look {
        CellFormat format;
        int numberFormat = 0;
        int fill = 0;
    };

    // Finds the value or appends it, and returns its place from 0. The iterator is taken anew from
    // insert, because growing the vector invalidates the old one.
    template <typename Value>
    static int numbered(std::vector<Value>& values, const Value& value) {
        auto found = std::find(values.begin(), values.end(), value);
        if (found == values.end())
            found = values.insert(values.end(), value);
        return static_cast<int>(found - values.begin());
    }

    // Starts with the default look, which makes it number 0, the style of a cell without an s
    // attribute.
    std::vector<Look> m_looks{Look{}};
    std::vector<std::string> m_numberFormats;
    std::vector<std::uint32_t> m_fills;
};

// Eight digits, opacity first: 0x1F4E79 gives "FF1F4E79". Shifts from 20 down to 0 read six
// digits, so bits above the lower 24 are ignored.
std::string hexColour(std::uint32_t rgb) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text = "FF";  // opaque
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kDigits[(rgb >> static_cast<unsigned>(shift)) & 0xFU];
    return text;
}

// The format fixes the order of these sections, and the looks refer to fonts, fills and borders by
// position. Call it after the last cell is written, or looks added later will be missing.
std::string Styles::xml() const {
    std::string out;
    out += "<styleSheet xmlns=\"" + std::string(kMainNamespace) + "\">";
    if (!m_numberFormats.empty()) {
        out += "<numFmts count=\"" + std::to_string(m_numberFormats.size()) + "\">";
        // The ids are counted just as in indexOf, 164 plus the place in the list; the two must
        // stay in step.
        for (std::size_t i = 0; i < m_numberFormats.size(); ++i)
            out += "<numFmt numFmtId=\"" + std::to_string(kFirstNumberFormat + i) +
                   "\" formatCode=\"" + escaped(m_numberFormats[i]) + "\"/>";
        out += "</numFmts>";
    }
    // Font 0 is plain and font 1 bold, which is what fontId picks below.
    out +=
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/>"
        "</font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
        "</fonts>";
    // The two standard fills come first and are counted in, matching the 2 that indexOf adds to a
    // colour's place.
    out += "<fills count=\"" + std::to_string(2 + m_fills.size()) +
           "\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill>";
    // In a solid pattern the foreground colour is the one that shows, so the cell's fill goes
    // there.
    for (const std::uint32_t colour : m_fills)
        out += "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"" + hexColour(colour) +
               "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
    out += "</fills>";
    // Border 0 has no lines and border 1 a thin one at the bottom.
    out +=
        "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
        "<border><left/><right/><top/><bottom style=\"thin\"><color auto=\"1\"/></bottom>"
        "<diagonal/></border></borders>";
    // The single base style that xfId="0" points to, both in the looks and in the named style
    // Normal.
    out +=
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\"/></cellStyleXfs>";
    // A look's position in this list is its number in the cells, so it is written in the order of
    // m_looks.
    out += "<cellXfs count=\"" + std::to_string(m_looks.size()) + "\">";
    for (const auto& [format, numberFormat, fill] : m_looks) {
        out += "<xf numFmtId=\"" + std::to_string(numberFormat) + "\" fontId=\"" +
               (format.bold ? "1" : "0") + "\" fillId=\"" + std::to_string(fill) +
               "\" borderId=\"" + (format.bottomBorder ? "1" : "0") + "\" xfId=\"0\"";
        if (numberFormat != 0)
            out += " applyNumberFormat=\"1\"";
        if (format.bold)
            out += " applyFont=\"1\"";
        if (fill != 0)
            out += " applyFill=\"1\"";
        if (format.bottomBorder)
            out += " applyBorder=\"1\"";
        // Alignment is a child element, so a centred look needs a closing tag where the others
        // close themselves.
        if (format.centred)
            out += " applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf>";
        else
            out += "/>";
    }
    out +=
        "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
        "builtinId=\"0\"/></cellStyles></styleSheet>";
    return out;
}

class BuiltInSheet final : public WorkbookSheet {
public:
    void setColumnWidth(int column, double width) override { m_widths[column] = width; }
    void freezeRows(int rows) override { m_frozenRows = rows; }

    // Turns the cell into XML at once, so the caller's text need not outlive the call. Writing to
    // the same place again replaces the cell, though the look first used there stays in the
    // styles.
    void write(int row, int column, CellValue value, const CellFormat& format) override {
        std::string cell = "<c r=\"" + cellReference(row, column) + "\"";
        if (const int style = m_styles.indexOf(format); style != 0)
            cell += " s=\"" + std::to_string(style) + "\"";
        // Numbers need no t attribute, being the default type. Empty text, or a value that is
        // neither text nor number, leaves an empty cell that still carries its style, so fills and
        // borders show.
        const auto* text = std::get_if<std::string_view>(&value);
        if (const double* number = std::get_if<double>(&value))
            cell += "><v>" + numberText(*number) + "</v></c>";
        else if (text != nullptr && !text->empty())
            cell += " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + escaped(*text) +
                    "</t></is></c>";
        else
            cell += "/>";
        // The map sorts by row and then column, the order the sheet has to be written in, so
        // callers may write cells in any order.
        m_cells[{row, column}] = std::move(cell);
    }

    std::string sheetXml() const;
    const Styles& styles() const { return m_styles; }

private:
    std::map<int, double> m_widths;
    int m_frozenRows = 0;
    std::map<std::pair<int, int>, std::string> m_cells;  // by row, then column
    Styles m_styles;
};

// Views, default row height, columns and cells must follow each other in this order in a
// worksheet.
std::string BuiltInSheet::sheetXml() const {
    std::string out;
    out += "<worksheet xmlns=\"" + std::string(kMainNamespace) + "\" xmlns:r=\"" +
           std::string(kRelationshipNamespace) + "\"><sheetViews><sheetView tabSelected=\"1\" " +
           "workbookViewId=\"0\"";
    // The lower pane starts at the first row that is not frozen: with 1 frozen row,
    // cellReference(1, 0) gives "A2".
    if (m_frozenRows > 0)
        out += "><pane ySplit=\"" + std::to_string(m_frozenRows) + "\" topLeftCell=\"" +
               cellReference(m_frozenRows, 0) +
               "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\"/>"
               "</sheetView>";
    else
        out += "/>";
    out += "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    // The list of columns may not be empty, so it is left out when no width was set.
    if (!m_widths.empty()) {
        out += "<cols>";
        for (const auto& [column, width] : m_widths) {
            const std::string number = std::to_string(column + 1);
            out += "<col min=\"" + number + "\" max=\"" + number + "\" width=\"" +
                   numberText(storedWidth(width)) + "\" customWidth=\"1\"/>";
        }
        out += "</cols>";
    }
    out += "<sheetData>";
    // Empty until the first cell, so the comparison below also opens a row for row 0. A row's
    // cells come together from the sorted map, so each row is opened once.
    std::optional<int> openRow;
    for (const auto& [place, cell] : m_cells) {
        if (place.first != openRow) {
            if (openRow)
                out += "</row>";
            openRow = place.first;
            out += "<row r=\"" + std::to_string(place.first + 1) + "\">";
        }
        out += cell;
    }
    // Closes the last row; a sheet without cells has none to close.
    if (openRow)
        out += "</row>";
    out += "</sheetData></worksheet>";
    return out;
}

// rId1 must be the id of the worksheet in kWorkbookRelationships, which is how the sheet's name is
// tied to its part.
std::string workbookXml(std::string_view sheetName) {
    return "<workbook xmlns=\"" + std::string(kMainNamespace) + "\" xmlns:r=\"" +
           std::string(kRelationshipNamespace) + "\"><sheets><sheet name=\"" + escaped(sheetName) +
           "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

std::string coreXml(std::string_view title) {
    return "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
           "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:dcterms=\"http://purl.org/dc/terms/\" xmlns:dcmitype=\"http://purl.org/dc/"
           "dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>" +
           escaped(title) + "</dc:title></cp:coreProperties>";
}

// The part names here must match the paths in builtInWorkbook, with a leading slash added. The
// relationship parts have no entry of their own and go by their extension.
constexpr std::string_view kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/></Types>";

// Where a reader starts: it leads from the package to the workbook and the title. Targets are
// relative to the package's root.
constexpr std::string_view kPackageRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
    "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/></Relationships>";

// Targets are relative to xl/, the workbook's folder, so "styles.xml" means xl/styles.xml.
constexpr std::string_view kWorkbookRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/></Relationships>";

}  // namespace

std::optional<std::string> builtInWorkbook(const WorkbookTexts& texts, const SheetContent& content,
                                           std::string* /*error*/) {
    BuiltInSheet sheet;
    // The content has to run before the parts are built, since the sheet and style texts are made
    // from what it wrote.
    content(sheet);
    // Owns the finished texts until storedZip returns, and the entries are made from these
    // elements by reference, so they may point into them.
    const std::array<std::pair<std::string_view, std::string>, 7> parts = {{
        {"[Content_Types].xml", withHead(kContentTypes)},
        {"_rels/.rels", withHead(kPackageRelationships)},
        {"xl/workbook.xml", withHead(workbookXml(texts.sheet))},
        {"xl/_rels/workbook.xml.rels", withHead(kWorkbookRelationships)},
        {"xl/worksheets/sheet1.xml", withHead(sheet.sheetXml())},
        {"xl/styles.xml", withHead(sheet.styles().xml())},
        {"docProps/core.xml", withHead(coreXml(texts.title))},
    }};
    std::array<ZipEntry, parts.size()> entries;
    std::transform(parts.begin(), parts.end(), entries.begin(), [](const auto& part) {
        return ZipEntry{part.first, part.second};
    });
    return storedZip(entries);
}

}  // namespace zolta::planning
