// The planner's table as a CSV file: byte for byte (the byte-order mark, the headings in both
// caption languages, every field quoted, ';' between fields, decimal commas, empty range fields
// without a spread, CR LF line ends), and read back by an importer that takes the comma, the
// semicolon and the tab all as separators, as a spreadsheet's import dialog in a Russian locale
// does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planning/price/price_table_csv.h"
#include "price_table_sample.h"

namespace zolta::planning {
namespace {

using Record = std::vector<std::string>;

// Every one of ",;\t" ends a field outside quotes; a quote opens and closes a quoted stretch and
// two quotes inside it stand for one; CR LF or LF ends a record.
std::vector<Record> importWithEverySeparator(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == ';' || c == '\t') {
            record.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    return records;
}

TEST(PriceTableCsv, WritesEveryRowQuotedUnderTheHeadingsOfTheCaptionMode) {
    struct Case {
        const char* name;
        bool latin;
        std::string headings;
    };
    const Case cases[] = {
        {"Russian", false,
         R"("Цена, $";"K4";"Прогноз";"Ожидается";"% мест";"Доход";"Доход мин.";"Доход макс.";)"
         "\"Отметки\";\"Доход ожид.\";\"Доход осторож.\"\r\n"},
        {"Latin", true,
         R"("Cena, $";"K4";"Prognoz";"Ozhidaetsia";"% mest";"Dohod";"Dohod min.";"Dohod maks.";)"
         "\"Otmetki\";\"Dohod ozhid.\";\"Dohod ostorozh.\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected =
            "\xEF\xBB\xBF" + c.headings +
            R"("60";"0,0473333333333334";"1979";"1979";"4,0";"118740";"60000";"180000";"CO";"";"")"
            "\r\n"
            R"("59";"2,4";"10551";"10551";"105,5";"622509";"";"";"SA";"";"")"
            "\r\n";
        for (int price = 58; price >= 5; --price)
            expected +=
                "\"" + std::to_string(price) + R"(";"1";"0";"0";"0,0";"0";"";"";"";"";"")" + "\r\n";
        EXPECT_EQ(priceTableCsv(samplePriceTable(), c.latin), expected);
    }
}

TEST(PriceTableCsv, KeepsEveryFieldWholeWhenCommasAndTabsSeparateToo) {
    const PriceTable table = samplePriceTable();
    const std::string csv = priceTableCsv(table, false);
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    const std::vector<Record> records = importWithEverySeparator(csv.substr(3));
    ASSERT_EQ(records.size(), 1 + table.rows.size());

    const auto& headings = priceTableHeadings(false);
    EXPECT_EQ(records[0], Record(headings.begin(), headings.end())) << "\"Цена, $\" stays whole";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        SCOPED_TRACE(table.rows[i].price);
        const PriceRowFields fields = priceRowFields(table.rows[i], false);
        EXPECT_EQ(records[i + 1], Record(fields.begin(), fields.end()));
    }
    EXPECT_EQ(records[1][1], "0,0473333333333334");
    EXPECT_EQ(records[2][4], "105,5");
}

}  // namespace
}  // namespace zolta::planning
