#include "planning/price/price_table_xlsx.h"

#include <array>
#include <string_view>

#include "model/number_text.h"
#include "planning/price/price_table_csv.h"
#include "ui/convert_error.h"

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
std::optional<std::uint32_t> fillColour(Fill fill) {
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
    return std::nullopt;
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

const CellFormat kHeading{.bold = true, .centred = true, .bottomBorder = true};

CellFormat cellFormat(Figure figure, Fill fill, bool bold) {
    CellFormat format;
    format.bold = bold;
    if (const char* code = formatCode(figure))
        format.numberFormat = code;
    format.fill = fillColour(fill);
    return format;
}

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

void writeTable(WorkbookSheet& sheet, const PriceTable& table, bool latin) {
    const auto& headings = priceTableHeadings(latin);
    for (std::size_t column = 0; column < kPriceColumnCount; ++column) {
        const auto col = static_cast<int>(column);
        sheet.setColumnWidth(col, kColumnWidths[column]);
        sheet.write(0, col, headings[column], kHeading);
    }
    sheet.freezeRows(1);

    int line = 1;
    for (const PriceRow& row : table.rows) {
        const Fill fill = rowFill(row.marks);
        const bool bold = row.marks.current;
        const auto figures = rowFigures(row);
        const PriceRowFields texts = priceRowFields(row, latin);
        for (std::size_t column = 0; column < figures.size(); ++column) {
            const auto col = static_cast<int>(column);
            const CellFormat format = cellFormat(kColumnFigures[column], fill, bold);
            if (figures[column])
                sheet.write(line, col, *figures[column], format);
            else if (column == kPriceMarksColumn || !texts[column].empty())
                sheet.write(line, col, std::string_view(texts[column]), format);
            else
                sheet.write(line, col, std::monostate{}, format);
        }
        ++line;
    }

    // One empty line, then what the colours and letters mean.
    ++line;
    for (const auto& [fill, text] : (latin ? kLatin : kRussian).legend) {
        sheet.write(line, 0, std::string_view(text),
                    cellFormat(Figure::Text, fill, fill == Fill::Current));
        ++line;
    }
}

}  // namespace

std::optional<std::string> priceTableWorkbook(const PriceTable& table, bool latin,
                                              std::string* error) {
    return priceTableWorkbook(table, latin, writeWorkbook, error);
}

std::optional<std::string> priceTableWorkbook(const PriceTable& table, bool latin,
                                              WorkbookWriter writer, std::string* error) {
    const SheetTexts& texts = latin ? kLatin : kRussian;
    return writer(
        {.title = texts.title, .sheet = texts.sheet},
        [&](WorkbookSheet& sheet) { writeTable(sheet, table, latin); }, error);
}

}  // namespace zolta::planning
