#include "planning/price/price_table_xlsx.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <string_view>
#include <tuple>

#include "model/number_text.h"
#include "planning/price/price_table_csv.h"
#include "planning/price/xlsx_writer.h"
#include "ui/classic_numbers.h"
#include "ui/convert_error.h"
#include "ui/file_io.h"

namespace zolta::planning {
namespace {

enum class Figure { Whole, Coefficient, Grouped, Tenths, Text };

// The display format of each column, in the order of the headings: Excel's codes, which a
// spreadsheet shows with the reader's own decimal and grouping marks.
constexpr std::array<Figure, kPriceColumnCount> kColumnFigures = {
    Figure::Whole,  Figure::Coefficient, Figure::Grouped, Figure::Grouped,
    Figure::Tenths, Figure::Grouped,     Figure::Grouped, Figure::Grouped,
    Figure::Text,   Figure::Grouped,     Figure::Grouped};
// In characters of the default font: each heading and the widest figure under it fit.
constexpr std::array<double, kPriceColumnCount> kColumnWidths = {8,  9,  11, 11, 8, 12,
                                                                 12, 12, 9,  12, 15};

const char* formatCode(Figure figure) {
    switch (figure) {
        case Figure::Whole:
            return "0";
        case Figure::Coefficient:
            return "0.000";
        case Figure::Grouped:
            return "#,##0";
        case Figure::Tenths:
            return "0.0";
        case Figure::Text:
            break;
    }
    return nullptr;
}

enum class Fill { None, BestIncome, SellOut, Current };

// Light enough that the figures stay readable in print.
lxw_color_t fillColour(Fill fill) {
    switch (fill) {
        case Fill::BestIncome:
            return 0xC6EFCE;
        case Fill::SellOut:
            return 0xFFEB9C;
        case Fill::Current:
            return 0xDDEBF7;
        case Fill::None:
            break;
    }
    return LXW_COLOR_WHITE;
}

// A row with several marks takes the first colour of best income, sell-out and current; the
// current row is in bold besides, so it shows also under another colour.
Fill rowFill(const PriceMarks& marks) {
    if (marks.bestIncome)
        return Fill::BestIncome;
    if (marks.sellOut)
        return Fill::SellOut;
    return marks.current ? Fill::Current : Fill::None;
}

struct SheetTexts {
    const char* sheet;
    const char* title;
    std::array<std::pair<Fill, const char*>, 5> legend;
};

constexpr SheetTexts kRussian{"Подбор цены",
                              "Подбор цены билета",
                              {{{Fill::Current, "C - текущая цена (жирным)"},
                                {Fill::BestIncome, "O - наибольший доход"},
                                {Fill::SellOut, "S - наивысшая цена с аншлагом"},
                                {Fill::None, "A - прогноз 105-108% мест"},
                                {Fill::None, "E - наибольший ожидаемый доход"}}}};
constexpr SheetTexts kLatin{"Podbor ceny",
                            "Podbor ceny bileta",
                            {{{Fill::Current, "C - tekuschaia cena (zhirnym)"},
                              {Fill::BestIncome, "O - naibol'shii dohod"},
                              {Fill::SellOut, "S - naivysshaia cena s anshlagom"},
                              {Fill::None, "A - prognoz 105-108% mest"},
                              {Fill::None, "E - naibol'shii ozhidaemyi dohod"}}}};

class SheetFormats {
public:
    SheetFormats(const XlsxWriter& x, lxw_workbook* workbook) : m_x(x), m_workbook(workbook) {}

    lxw_format* heading() {
        if (m_heading == nullptr) {
            m_heading = m_x.workbookAddFormat(m_workbook);
            m_x.formatSetBold(m_heading);
            m_x.formatSetAlign(m_heading, LXW_ALIGN_CENTER);
            m_x.formatSetBottom(m_heading, LXW_BORDER_THIN);
        }
        return m_heading;
    }

    // One format for each mix of display format, fill and bold, made when first asked for.
    lxw_format* cell(Figure figure, Fill fill, bool bold) {
        lxw_format*& format = m_cells[{figure, fill, bold}];
        if (format == nullptr) {
            format = m_x.workbookAddFormat(m_workbook);
            if (const char* code = formatCode(figure))
                m_x.formatSetNumFormat(format, code);
            if (fill != Fill::None) {
                m_x.formatSetPattern(format, LXW_PATTERN_SOLID);
                m_x.formatSetBgColor(format, fillColour(fill));
            }
            if (bold)
                m_x.formatSetBold(format);
        }
        return format;
    }

private:
    const XlsxWriter& m_x;
    lxw_workbook* m_workbook;
    lxw_format* m_heading = nullptr;
    std::map<std::tuple<Figure, Fill, bool>, lxw_format*> m_cells;
};

// The row's figures as numbers, in the order of the headings; none for an empty range field
// and for the marks, which are letters.
std::array<std::optional<double>, kPriceColumnCount> rowFigures(const PriceRow& row) {
    std::optional<double> k4;
    try {
        k4 = model::parseDecimal(row.k4Text);
    } catch (const ui::ConvertError&) {
        // A K4 text that reads as no number is written as the text it is.
    }
    // A price whose curve means nothing has no figures: its reason goes into the forecast column.
    if (row.curveFault != CurveFault::None)
        return {row.price, k4, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    const auto low = row.range ? std::optional<double>(row.range->lowIncome) : std::nullopt;
    const auto high = row.range ? std::optional<double>(row.range->highIncome) : std::nullopt;
    const auto& expected = row.expectedIncome;
    return {row.price,
            k4,
            row.forecast,
            row.expected,
            row.percentTenths / 10.0,
            static_cast<double>(row.income),
            low,
            high,
            std::nullopt,
            expected ? std::optional(static_cast<double>(expected->mean)) : std::nullopt,
            expected ? std::optional(static_cast<double>(expected->cautious)) : std::nullopt};
}

void writeTable(const XlsxWriter& x, lxw_worksheet* sheet, SheetFormats& formats,
                const PriceTable& table, bool latin) {
    const auto& headings = priceTableHeadings(latin);
    for (std::size_t column = 0; column < kPriceColumnCount; ++column) {
        const auto col = static_cast<lxw_col_t>(column);
        x.worksheetSetColumn(sheet, col, col, kColumnWidths[column], nullptr);
        x.worksheetWriteString(sheet, 0, col, std::string(headings[column]).c_str(),
                               formats.heading());
    }
    x.worksheetFreezePanes(sheet, 1, 0);

    lxw_row_t line = 1;
    for (const PriceRow& row : table.rows) {
        const Fill fill = rowFill(row.marks);
        const bool bold = row.marks.current;
        const auto figures = rowFigures(row);
        const PriceRowFields texts = priceRowFields(row, latin);
        for (std::size_t column = 0; column < figures.size(); ++column) {
            const auto col = static_cast<lxw_col_t>(column);
            lxw_format* format = formats.cell(kColumnFigures[column], fill, bold);
            if (figures[column])
                x.worksheetWriteNumber(sheet, line, col, *figures[column], format);
            else if (column == kPriceMarksColumn || !texts[column].empty())
                x.worksheetWriteString(sheet, line, col, texts[column].c_str(), format);
            else
                x.worksheetWriteBlank(sheet, line, col, format);
        }
        ++line;
    }

    // One empty line, then what the colours and letters mean.
    ++line;
    for (const auto& [fill, text] : (latin ? kLatin : kRussian).legend) {
        x.worksheetWriteString(sheet, line, 0, text,
                               formats.cell(Figure::Text, fill, fill == Fill::Current));
        ++line;
    }
}

}  // namespace

std::optional<std::string> priceTableWorkbook(const PriceTable& table, bool latin,
                                              std::string* error) {
    const auto fail = [error](std::string reason) -> std::optional<std::string> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    std::string unavailable;
    const XlsxWriter* library = xlsxWriter(&unavailable);
    if (library == nullptr)
        return fail(unavailable);
    const XlsxWriter& x = *library;
    const ui::ScratchFile scratch;
    if (scratch.path().empty())
        return fail(scratch.error());

    const ui::ClassicNumbers classic;
    const SheetTexts& texts = latin ? kLatin : kRussian;
    lxw_workbook* workbook = x.workbookNew(scratch.path().c_str());
    if (workbook == nullptr)
        return fail(std::strerror(errno != 0 ? errno : ENOMEM));
    std::string title(texts.title);
    lxw_doc_properties properties{};
    properties.title = title.data();
    x.workbookSetProperties(workbook, &properties);
    lxw_worksheet* sheet = x.workbookAddWorksheet(workbook, texts.sheet);
    SheetFormats formats(x, workbook);
    if (sheet != nullptr)
        writeTable(x, sheet, formats, table, latin);
    // Closing writes the file and frees the workbook, whatever it returns.
    const lxw_error closed = x.workbookClose(workbook);
    if (sheet == nullptr)
        return fail("the worksheet could not be added");
    if (closed != LXW_NO_ERROR)
        return fail(x.lxwStrerror(closed));

    std::string reason;
    std::optional<std::string> bytes = ui::readFile(scratch.path(), &reason);
    if (!bytes)
        return fail(reason);
    return bytes;
}

}  // namespace zolta::planning
