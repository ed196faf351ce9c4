// The planner's table as a CSV file, byte for byte: the byte-order mark, the headings in both
// caption languages, ';' between fields, decimal commas, empty range fields without a spread,
// and CR LF line ends.

#include <gtest/gtest.h>

#include <string>

#include "planning/price_table_csv.h"

namespace zolta::planning {
namespace {

// Two rows worth reading; every other row is its price with K4 "1" and nothing sold.
PriceTable sampleTable() {
    PriceTable table;
    for (int i = 0; i < kPriceCount; ++i) {
        PriceRow& row = table.rows[static_cast<std::size_t>(i)];
        row.priceIndex = i;
        row.price = 60 - i;
        row.k4Text = std::string(1, '1');
    }
    table.rows[0] = {.priceIndex = 0,
                     .price = 60,
                     .k4Text = "0,0473333333333334",
                     .forecast = 1979,
                     .expected = 1979,
                     .percentTenths = 40,
                     .income = 118740,
                     .range = AttendanceRange{1000, 3000, 60000, 180000},
                     .marks = {.current = true, .bestIncome = true}};
    table.rows[1] = {.priceIndex = 1,
                     .price = 59,
                     .k4Text = "2,4",
                     .forecast = 10551,
                     .expected = 10551,
                     .percentTenths = 1055,
                     .income = 622509,
                     .marks = {.sellOut = true, .advised = true}};
    return table;
}

TEST(PriceTableCsv, WritesEveryRowUnderTheHeadingsOfTheCaptionMode) {
    struct Case {
        const char* name;
        bool latin;
        std::string headings;
    };
    const Case cases[] = {
        {"Russian", false,
         "Цена, $;K4;Прогноз;Ожидается;% мест;Доход;Доход мин.;Доход макс.;Отметки\r\n"},
        {"Latin", true,
         "Cena, $;K4;Prognoz;Ozhidaetsia;% mest;Dohod;Dohod min.;Dohod maks.;Otmetki\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = "\xEF\xBB\xBF" + c.headings +
                               "60;0,0473333333333334;1979;1979;4,0;118740;60000;180000;CO\r\n"
                               "59;2,4;10551;10551;105,5;622509;;;SA\r\n";
        for (int price = 58; price >= 5; --price)
            expected += std::to_string(price) + ";1;0;0;0,0;0;;;\r\n";
        EXPECT_EQ(priceTableCsv(sampleTable(), c.latin), expected);
    }
}

}  // namespace
}  // namespace zolta::planning
