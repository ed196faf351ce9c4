/*
 * Loads an HTML file as text and prepares a page for display by writing row colours onto cells.
 * The rewriting is one pass over the tags with a stack of row colours, not a full parse; whatever
 * it does not recognise is copied through unchanged.
 */
#include "qt/html_view.h"

#include <QRegularExpression>
#include <filesystem>
#include <vector>

#include "ui/cp1251.h"
#include "ui/file_io.h"

namespace zolta::qt {
namespace {

struct Tag {
    bool closing = false;
    QString name;       // lower case
    qsizetype nameEnd;  // offset in the tag just past its name
};

// Comments and doctypes do not match the pattern and give an empty name, so the caller copies them
// as they are. For "</TR>" the result is closing, "tr" and 4.
Tag readTag(QStringView tag) {
    static const QRegularExpression kName(QStringLiteral(R"(^<\s*(/?)\s*([A-Za-z0-9]+))"));
    const QRegularExpressionMatch match = kName.match(tag);
    if (!match.hasMatch())
        return {false, QString(), 0};
    return {match.capturedLength(1) > 0, match.captured(2).toLower(), match.capturedEnd(2)};
}

// The tag's bgcolor value as written, quotes included; empty when it has none.
QString colourAttribute(QStringView tag) {
    static const QRegularExpression kColour(
        QStringLiteral(R"(\sbgcolor\s*=\s*('[^']*'|"[^"]*"|[^\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return kColour.match(tag).captured(1);
}

}  // namespace

std::optional<QString> readHtmlFile(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    const std::optional<std::string> bytes = ui::readFile(std::filesystem::path(path));
    if (!bytes)
        return std::nullopt;
    // fromStdString reads UTF-8, so the bytes must be converted first.
    return QString::fromStdString(ui::fromCp1251(*bytes));
}

QString withRowColoursOnCells(const QString& html) {
    QString result;
    result.reserve(html.size());
    // The colour of the present row of each open table, innermost last; empty for none.
    std::vector<QString> rowColours;
    qsizetype pos = 0;
    while (pos < html.size()) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), pos);
        const qsizetype close = open < 0 ? -1 : html.indexOf(QLatin1Char('>'), open);
        // Either no tag is left or the last one is never closed; the remainder is kept as it
        // stands.
        if (close < 0) {
            result += QStringView(html).mid(pos);
            break;
        }
        result += QStringView(html).mid(pos, open - pos);
        const QStringView tag = QStringView(html).mid(open, close + 1 - open);
        pos = close + 1;

        const Tag parsed = readTag(tag);
        // Each table starts with no colour, so cells of a nested table do not take the outer
        // row's. Its closing tag brings the outer colour back, and a stray one is ignored.
        if (parsed.name == u"table") {
            if (!parsed.closing)
                rowColours.emplace_back();
            else if (!rowColours.empty())
                rowColours.pop_back();
        } else if (parsed.name == u"tr" && !rowColours.empty()) {
            // A row without a colour stores an empty one, so the previous row's colour ends even
            // where its closing tag was left out.
            rowColours.back() = parsed.closing ? QString() : colourAttribute(tag);
        } else if ((parsed.name == u"td" || parsed.name == u"th") && !parsed.closing &&
                   !rowColours.empty() && !rowColours.back().isEmpty() &&
                   colourAttribute(tag).isEmpty()) {
            // In a row with bgcolor="#FFCC00", "<td align=right>" has nameEnd 3 and becomes "<td
            // bgcolor="#FFCC00" align=right>". The continue then keeps the original tag from being
            // added as well.
            result += tag.first(parsed.nameEnd);
            result += QStringLiteral(" bgcolor=") + rowColours.back();
            result += tag.sliced(parsed.nameEnd);
            continue;
        }
        result += tag;
    }
    return result;
}

}  // namespace zolta::qt
