/*
 * Turns a price table into rows of text and joins them into one CSV string. priceTableCsv sends
 * the headings and then the fields of each row through appendLine, which does all the quoting.
 * Columns are matched by position alone, so the two heading arrays, the field order in
 * priceRowFields and kPriceMarksColumn have to change together.
 */
#include "planning/price/price_table_csv.h"

#include "model/number_text.h"
#include "planning/planning_messages.h"

namespace zolta::planning {
namespace {

constexpr std::array<std::string_view, kPriceColumnCount> kRussianHeadings = {
    "Цена, $",    "K4",          "Прогноз", "Ожидается",   "% мест",        "Доход",
    "Доход мин.", "Доход макс.", "Отметки", "Доход ожид.", "Доход осторож."};
constexpr std::array<std::string_view, kPriceColumnCount> kLatinHeadings = {
    "Cena, $",    "K4",          "Prognoz", "Ozhidaetsia",  "% mest",         "Dohod",
    "Dohod min.", "Dohod maks.", "Otmetki", "Dohod ozhid.", "Dohod ostorozh."};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Every field in double quotes: a spreadsheet that takes the comma as a separator too (as
// import dialogs in a Russian locale tick it) then keeps "105,5" whole instead of splitting it.
template <typename Fields>
void appendLine(std::string& out, const Fields& fields) {
    // The separator goes before every field but the first, so no line ends in an empty extra
    // column.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ';';
        out += '"';
        for (const char c : fields[i]) {
            // A quote inside a field is doubled, or it would end the field early: a"b is written
            // as "a""b".
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += kLineEnd;
}

}  // namespace

PriceRowFields priceRowFields(const PriceRow& row, bool latin) {
    const auto whole = [](std::int32_t value) { return model::formatInteger(value); };
    if (row.curveFault != CurveFault::None) {
        // Any fault other than Rising gets the not-positive reason, so a new CurveFault value
        // needs its own case here.
        const std::string_view reason = row.curveFault == CurveFault::Rising
                                            ? risingK4Reason(latin)
                                            : notPositiveK4Reason(latin);
        // Fields not set below stay empty strings, so the row still has all its columns and the
        // marks stay under their heading.
        PriceRowFields fields;
        fields[0] = whole(row.price);
        fields[1] = row.k4Text;
        fields[2] = std::string(reason);
        fields[kPriceMarksColumn] = markLetters(row.marks);
        return fields;
    }
    const std::optional<ExpectedIncome>& expected = row.expectedIncome;
    // The order is that of the headings. A missing range or expected income gives an empty field,
    // not "0", which would read as a computed income.
    return {whole(row.price),
            row.k4Text,
            whole(row.forecast),
            whole(row.expected),
            percentText(row.percentTenths),
            whole(row.income),
            row.range ? whole(row.range->lowIncome) : std::string(),
            row.range ? whole(row.range->highIncome) : std::string(),
            markLetters(row.marks),
            expected ? model::formatInteger(expected->mean) : std::string(),
            expected ? model::formatInteger(expected->cautious) : std::string()};
}

const std::array<std::string_view, kPriceColumnCount>& priceTableHeadings(bool latin) {
    return latin ? kLatinHeadings : kRussianHeadings;
}

std::string priceTableCsv(const PriceTable& table, bool latin) {
    // The mark must be the very first bytes, before the opening quote of the first heading.
    std::string out(kByteOrderMark);
    appendLine(out, priceTableHeadings(latin));
    // Rows with a curve fault are written too, so the file has a line for each price.
    for (const PriceRow& row : table.rows)
        appendLine(out, priceRowFields(row, latin));
    return out;
}

}  // namespace zolta::planning
