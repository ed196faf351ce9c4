// The season report run: the walk over the stored matches, the bytes of "match.htm" and
// "matchExt.htm", the average, the chart points, and what happens when a file cannot be written.

#include "reports/season_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "model/number_text.h"
#include "report_fixture.h"
#include "reports/difference_matrix.h"
#include "reports/extended_row.h"
#include "ui/convert_error.h"

namespace zolta::reports {
namespace {

using namespace test_support;

// The Latin C and c of the reports are written \x43 and \x63: a Cyrillic С or с looks the same.
const std::string kMeta =
    "<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
    "content='text/html; charset=windows-1251'> ";
// The opponent heading of this table starts with a Latin C, while the one in the extended table
// starts with a Cyrillic С. The files are compared as bytes, so the two headings can't be shared
// or evened out.
const std::string kPlainHeader =
    "<br> <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> <td> № </td> "
    "<td>\x43оперник</td> <td align='center'>турнир</td> <td align='center'>Цена</td> <td "
    "align='center'>Прогноз(посещ.)</td> <td align='center'>Итог(посещ.)</td> <td "
    "align='center'>Коефф.</td> </tr> ";
const std::string kExtendedHeader =
    "<br> <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> <td> № </td> "
    "<td>Соперник</td> <td>УсСоп</td> <td>СС-14</td> <td>М</td> <td>СС-14</td> <td>М</td> "
    "<td>ССлиги</td> <td>турнир</td> <td>ЦБ</td> <td>прогноз</td> <td>реально</td> "
    "<td>коефф.</td> <td>Стад.</td> <td>РПосл</td> <td>УПосл</td> <td>ОЧ15</td> <td>СЗ17</td> "
    "<td>Мар</td> <td>Ф-К</td> <td>ФКС</td> </tr> ";
// The header row is left open on purpose of the comparison: the column numbers follow it directly,
// and with no matches the closing table tag comes next.
const std::string kMatrixHeader =
    " <br> <table border=1 bordercolor='#000000'> <tr bgcolor='#C0C0C0'> <td>№</td> "
    "<td>Соперник</td>";

std::string head(const std::string& team, const std::string& constant) {
    // Both files begin with this text, so each expected file is built as head, table header, rows
    // and ending.
    return kMeta + "Команда: " + team + " <br>Константа: " + constant;
}

// The flag selects the wording for an average that leaves full houses out. Only the other wording
// contains the Latin c.
std::string footer(const std::string& average, const std::string& count, bool without) {
    return " <br>Ср.Коефф.: <b>" + average + "</b>  (<b>" + count +
           (without ? "</b> матчей <u>без</u> учета 120%)"
                    : "</b> матчей <u>\x63</u> учетом 120%)");
}

class SeasonReport : public ReportFixture {
protected:
    // The name and the constants must be set before a test calls useSeason. With the third shape
    // shown, the constant printed in each report head is the third one, 10000.
    SeasonReport() {
        setName(season.TeamName, cp("Спартак"));
        season.CorrectionConstants = {7000, 8000, 10000};  // ComboBox20 shows the third shape
    }
    std::string reportFile() { return readBytes(folder() / "match.htm"); }
    std::string extendedFile() { return readBytes(folder() / "matchExt.htm"); }
};

// A run over an empty season still writes both files and shows the plain one. The average of no
// matches is printed as 0 with a count of 0.
TEST_F(SeasonReport, NoMatchesGivesEmptyTablesAndZeroAverage) {
    useSeason({});
    // Zeroed after the season is set up, so the count checked below comes from the button press
    // alone.
    restores = 0;
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();

    EXPECT_EQ(reportFile(),
              cp(head("Спартак", "10000") + kPlainHeader + " </table>" + footer("0", "0", false)));
    EXPECT_EQ(extendedFile(), cp(head("Спартак", "10000") + kExtendedHeader + "</table>" +
                                 kMatrixHeader + "</table>"));
    // A written extended report clears its own check box, so the next press makes only the plain
    // report unless the box is set again.
    EXPECT_FALSE(form.CheckBox1.checked());
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(window.CppWebBrowser1.url(), (folder() / "match.htm").string());
    EXPECT_EQ(window.raiseCount(), 1u);
    // A price of 0 marks a chart point that holds no match.
    EXPECT_EQ(points[0].price, 0);
    EXPECT_TRUE(platform.errors.empty());
}

// A skipped match gets neither a row nor a chart point. An unplayed one gets both, but stays out
// of the average.
TEST_F(SeasonReport, ListsTheMatchesNotSkippedAndCountsThoseWithAnAttendance) {
    ShownMatch skipped;
    skipped.opponent = "Opp1";
    skipped.skip = true;
    ShownMatch cup;
    cup.opponent = "Opp2";
    cup.tournament = 3;
    cup.coefficient = "1,25";
    cup.forecast = "48000";
    cup.real = "60000";
    cup.realAttendance = 60000;
    ShownMatch unplayed;
    unplayed.opponent = "Opp3";
    // An attendance of 0 keeps this coefficient out of the average. Were it counted, the footer
    // would show (1.25 + 0.75) / 2 = 1 over 2 matches instead of 1,25 over 1.
    unplayed.coefficient = "0,75";
    unplayed.real = "0";
    unplayed.realAttendance = 0;
    unplayed.priceIndex = 30;
    useSeason({skipped, cup, unplayed});
    handlers.Button4Click();

    // The rows keep the match numbers of the season, so the first listed row is number 2. 1,25 is
    // green because it is above 1.1 and underlined because the tournament index is not 0; 0,75 is
    // red because it is below 0.9. The price 40 and the forecast 1000 are not set above and come
    // from the defaults of ShownMatch.
    const std::string rows =
        "<tr> <td align='center'> 2 </td> <td align='center'> Opp2 </td> <td align='center'> ЛК "
        "</td> <td align='center'> 40 </td> <td align='center'> 48000 </td> <td align='center'> "
        "60000 </td> <td align='center'> <u> <b> <font color='#006400'> 1,25</b> </u>  </td> "
        "</tr> "
        "<tr> <td align='center'> 3 </td> <td align='center'> Opp3 </td> <td align='center'> Ч\x43 "
        "</td> <td align='center'> 30 </td> <td align='center'> 1000 </td> <td align='center'> 0 "
        "</td> <td align='center'> <b> <font color='#FF0000'> 0,75</b>  </td> </tr> ";
    EXPECT_EQ(reportFile(), cp(head("Спартак", "10000") + kPlainHeader + rows + " </table>" +
                               footer("1,25", "1", false)));
    // CheckBox1 is not set in this test, so the press leaves no extended file behind.
    EXPECT_FALSE(std::filesystem::exists(folder() / "matchExt.htm"));
    // Back on the open slot the press found.
    EXPECT_EQ(form.UpDown1.position(), 4);

    // The points are packed without a gap for the skipped match: the first point belongs to match
    // 2 and the second to match 3. The price 0 after them shows that no third point was filled.
    EXPECT_EQ(points[0].price, 40);
    EXPECT_EQ(points[0].coefficient, 1.25);
    EXPECT_EQ(points[1].price, 30);
    EXPECT_EQ(points[1].coefficient, 0.75);
    EXPECT_EQ(points[2].price, 0);
}

// Full means reaching the ceiling exactly: 120000 is a full house and 119999 is not. With
// CheckBox2 set only 0.5 is averaged, over 1 match; without it (1 + 0.5) / 2 = 0.75 over 2.
TEST_F(SeasonReport, FullHousesAreLeftOutOfTheAverageOnlyWithCheckBox2) {
    ShownMatch full;
    full.coefficient = "1";
    full.real = "120000";
    full.realAttendance = 120000;
    ShownMatch almost;
    almost.coefficient = "0,5";
    almost.real = "119999";
    almost.realAttendance = 119999;
    useSeason({full, almost});

    form.CheckBox2.setChecked(true);
    handlers.Button4Click();
    EXPECT_TRUE(reportFile().ends_with(cp(footer("0,5", "1", true))));
    // The chart point carries the full house flag on its own, apart from the choice of what the
    // average counts.
    EXPECT_EQ(points[0].fullHouse, 1);
    EXPECT_EQ(points[1].fullHouse, 0);

    form.CheckBox2.setChecked(false);
    // The second press replaces the file of the first, so reading the same path gives the new
    // footer.
    handlers.Button4Click();
    EXPECT_TRUE(reportFile().ends_with(cp(footer("0,75", "2", false))));
}

// The two tables of the extended file cover different matches. The rows list only those not
// skipped, while the matrix has a row and a column for each of the three.
TEST_F(SeasonReport, ExtendedReportHasRowsForListedMatchesAndAFullMatrix) {
    ShownMatch first;
    first.opponent = "Opp1";
    ShownMatch second;
    second.opponent = "Opp2";
    // A matrix cell is the column's match minus the row's match. Row 1, column 2 is therefore 1.7
    // - 1.2 = 0.5 in green, and row 2, column 1 is -0.5 in red.
    second.factors[0] = "1,7";  // K7 0.5 above the first match
    ShownMatch skipped;
    skipped.opponent = "Opp3";
    skipped.skip = true;
    useSeason({first, second, skipped});
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();

    // The default row still fits the second match, since the factor changed above shows only in
    // the matrix.
    std::string secondRow = defaultExtendedRow(2, "Opp2");
    // The expected text starts by closing the table of rows, because the matrix is a table of its
    // own after it.
    const std::string matrix =
        "</table>" + kMatrixHeader +
        " <td>1 </td> <td>2 </td> <td>3 </td>"
        " <tr> <td>1. </td> <td>Opp1 </td> <td> <b>0 </b> </td> <td> <b> <font color='#006400'> "
        "0,5 </b> </td> <td> <b>0 </b> </td> </tr>"
        " <tr> <td>2. </td> <td>Opp2 </td> <td> <b> <font color='#FF0000'> -0,5 </b> </td> <td> "
        "<b>0 </b> </td> <td> <b> <font color='#FF0000'> -0,5 </b> </td> </tr>"
        " <tr> <td>3. </td> <td>Opp3 </td> <td> <b>0 </b> </td> <td> <b> <font color='#006400'> "
        "0,5 </b> </td> <td> <b>0 </b> </td> </tr>"
        "</table>";
    EXPECT_EQ(extendedFile(), cp(head("Спартак", "10000") + kExtendedHeader +
                                 defaultExtendedRow(1, "Opp1") + secondRow + matrix));
    EXPECT_FALSE(form.CheckBox1.checked());
    EXPECT_EQ(form.UpDown1.position(), 4);
}

// The first press collects the factors of the matches by the usual way, the second is forced into
// the slower one. Equal files show that both ways agree on each cell and on the rows.
TEST_F(SeasonReport, MatrixIsTheSameWhicheverWayTheVectorsAreGathered) {
    std::vector<ShownMatch> matches(4);
    const char* k7[] = {"1,2", "1,05", "0,9", "1,13"};
    const char* k4[] = {"1", "1,4", "0,85", "2,1"};
    // The four matches differ in both factors, so a cell computed from the wrong match would not
    // go unnoticed.
    for (std::size_t i = 0; i < matches.size(); ++i) {
        matches[i].opponent = "Opp" + std::to_string(i + 1);
        matches[i].factors[0] = k7[i];
        matches[i].factors[4] = k4[i];
    }
    useSeason(matches);
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();
    const std::string gathered = extendedFile();
    EXPECT_EQ(form.UpDown1.position(), 5);

    // A list index outside its list makes every cell restore both of its matches.
    season.Matches[1].Status = 99;
    // Starting from match 2 and not from the open slot shows that the run returns to wherever it
    // began, even after restoring matches for each cell.
    form.UpDown1.setPosition(2);
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();
    EXPECT_EQ(extendedFile(), gathered);
    EXPECT_EQ(form.UpDown1.position(), 2);
}

// With 98 matches and names of 46 or 47 characters the output grows large: the matrix alone has 98
// * 98 = 9604 cells. Checking the last row, the cell count and both endings shows that nothing is
// cut off.
TEST_F(SeasonReport, LongSeasonsAreWrittenWhole) {
    std::vector<ShownMatch> matches(98);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        matches[i].opponent = std::string(45, 'N') + std::to_string(i + 1);
        matches[i].tournament = 2;
        matches[i].coefficient = "1,25";
    }
    useSeason(matches);
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();

    const std::string report = reportFile();
    EXPECT_NE(report.find("<td align='center'> 98 </td> <td align='center'> " +
                          std::string(45, 'N') + "98 </td>"),
              std::string::npos);
    EXPECT_TRUE(report.ends_with(cp(footer("1,25", "98", false))));
    const std::string extended = extendedFile();
    // The searched opening occurs in matrix cells only, as the column numbers are not bold.
    // Stepping on by one character after each hit lets the search reach the next cell.
    std::size_t cells = 0;
    for (auto at = extended.find(" <td> <b>"); at != std::string::npos;
         at = extended.find(" <td> <b>", at + 1))
        ++cells;
    EXPECT_EQ(cells, 98u * 98u);
    // The last cell compares match 98 with itself, so it must be a plain 0.
    EXPECT_TRUE(extended.ends_with(" <td> <b>0 </b> </td> </tr></table>"));
}

// Team and opponent names go through the escaping of markup characters in both files. The reports
// use no italic tag themselves, so finding one could only mean that the name was copied as it
// stands.
TEST_F(SeasonReport, NamesAreEscaped) {
    setName(season.TeamName, "<A&B>");
    ShownMatch match;
    match.opponent = "\"Z\" <i>";
    useSeason({match});
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();
    const std::string report = reportFile();
    EXPECT_NE(report.find(cp("Команда: &lt;A&amp;B&gt; <br>")), std::string::npos);
    EXPECT_NE(report.find("&quot;Z&quot; &lt;i&gt;"), std::string::npos);
    EXPECT_EQ(report.find("<i>"), std::string::npos);
    EXPECT_NE(extendedFile().find("<td>&quot;Z&quot; &lt;i&gt; </td>"), std::string::npos);
}

TEST_F(SeasonReport, UnwritableReportIsReportedAndTheProgramGoesOn) {
    useSeason({ShownMatch{}});
    // A directory under the report's name makes opening the file for writing fail without any
    // change of permissions.
    std::filesystem::create_directory(folder() / "match.htm");
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find((folder() / "match.htm").string()), std::string::npos);
    // The browser is neither sent to the file nor is the window raised when the plain report could
    // not be written.
    EXPECT_EQ(window.CppWebBrowser1.navigations(), 0u);
    EXPECT_EQ(window.raiseCount(), 0u);
    // The extended report does not depend on the plain one.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder() / "matchExt.htm"));
    EXPECT_FALSE(form.CheckBox1.checked());
}

// The reverse of the test above: the plain report is written and shown as usual, one error names
// the extended file, and the check box stays set, so another press tries it again.
TEST_F(SeasonReport, UnwritableExtendedReportKeepsCheckBox1ForAnotherTry) {
    useSeason({ShownMatch{}});
    std::filesystem::create_directory(folder() / "matchExt.htm");
    form.CheckBox1.setChecked(true);
    handlers.Button4Click();
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find("matchExt.htm"), std::string::npos);
    EXPECT_TRUE(form.CheckBox1.checked());
    EXPECT_EQ(window.CppWebBrowser1.url(), (folder() / "match.htm").string());
}

// The coefficient texts are converted before any file is opened, so a bad second match leaves no
// half-written report of the first. The handler is called directly here, which lets the exception
// reach the test.
TEST_F(SeasonReport, UnparsableCoefficientStopsTheRunBeforeAnyFile) {
    ShownMatch good;
    ShownMatch bad;
    bad.coefficient = "x";
    useSeason({good, bad});
    try {
        handlers.Button4Click();
        FAIL() << "no error";
    } catch (const ui::ConvertError& error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid floating point value");
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "match.htm"));
    EXPECT_EQ(window.raiseCount(), 0u);
}

// The average is cut, not rounded to nearest: 2 / 3 gives 0,66666 where rounding would give
// 0,66667, and 3.123456 / 3 = 1.041152 gives 1,04115. A count of 0 gives 0 without dividing.
TEST(SeasonReportPieces, AverageIsRoundedDownAtTheFifthDecimal) {
    struct Case {
        const char* name;
        double sum;
        int count;
        const char* shown;
    };
    const Case cases[] = {
        {"SixthDecimalDropped", 3.123456, 3, "1,04115"},
        {"Thirds", 2.0, 3, "0,66666"},
        {"Exact", 1.25, 1, "1,25"},
        {"NothingCounted", 0.0, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model::formatGeneral(averageCoefficient(c.sum, c.count)), c.shown);
    }
}

// Both limits are strict, so 1.1 and 0.9 stay uncoloured. The underline depends on the tournament
// index alone: any of the tried values other than 0 gets it, even -1. The caption is printed as
// given, and the number only picks the colour.
TEST(SeasonReportPieces, CoefficientCellColoursAndUnderline) {
    struct Case {
        const char* name;
        int tournament;
        const char* caption;
        double value;
        const char* content;
    };
    const Case cases[] = {
        {"AboveOnePointOne", 0, "1,101", 1.101, "<b> <font color='#006400'> 1,101</b> "},
        {"ExactlyOnePointOne", 0, "1,1", 1.1, "1,1"},
        {"ExactlyZeroPointNine", 0, "0,9", 0.9, "0,9"},
        {"BelowZeroPointNine", 0, "0,899", 0.899, "<b> <font color='#FF0000'> 0,899</b> "},
        {"CupMatch", 5, "1", 1.0, "<u> 1</u> "},
        {"CupMatchColoured", 1, "0,5", 0.5, "<u> <b> <font color='#FF0000'> 0,5</b> </u> "},
        {"NoTournament", -1, "1", 1.0, "<u> 1</u> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlWriter out;
        appendCoefficientContent(out, c.tournament, c.caption, c.value);
        EXPECT_EQ(out.bytes(), c.content);
    }
}

// Rounding goes towards minus infinity: 0.0005 is 0.5 thousandths and becomes 0, while -0.0005 is
// -0.5 thousandths and becomes -0,001. A difference of exactly 0.4 either way is not coloured, and
// a negative zero is printed without its sign.
TEST(DifferenceMatrix, CellsAreColouredBeyondFourTenthsAndRoundedDown) {
    struct Case {
        const char* name;
        double d;
        const char* cell;
    };
    const Case cases[] = {
        {"FourTenths", 0.4, " <td> <b>0,4 </b> </td>"},
        {"MinusFourTenths", -0.4, " <td> <b>-0,4 </b> </td>"},
        {"Above", 0.401, " <td> <b> <font color='#006400'> 0,401 </b> </td>"},
        {"Below", -0.401, " <td> <b> <font color='#FF0000'> -0,401 </b> </td>"},
        {"HalfAThousandth", 0.0005, " <td> <b>0 </b> </td>"},
        {"MinusHalfAThousandth", -0.0005, " <td> <b>-0,001 </b> </td>"},
        {"Zero", 0.0, " <td> <b>0 </b> </td>"},
        {"NegativeZero", -0.0, " <td> <b>0 </b> </td>"},
        {"LastIntegerThousandths", 999999999999.9999,
         " <td> <b> <font color='#006400'> 999999999999,999 </b> </td>"},
        {"BeyondIntegerThousandths", 2e12,
         " <td> <b> <font color='#006400'> 2000000000000 </b> </td>"},
        {"Huge", -1.5e300, " <td> <b> <font color='#FF0000'> -1,5E300 </b> </td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlWriter out;
        appendMatrixCell(out, c.d);
        EXPECT_EQ(out.bytes(), c.cell);
    }
    HtmlWriter out;
    // NaN has no figure to print, so it must raise the conversion error and not end up as text in
    // a cell.
    EXPECT_THROW(appendMatrixCell(out, std::nan("")), ui::ConvertError);
}

// A cell's figure is the general format of the value rounded down to thousandths, whichever way
// the writer takes: over random sums of many sizes and signs, and their neighbours.
TEST(DifferenceMatrix, CellFigureIsTheGeneralFormatOfTheThousandths) {
    // The fixed seed makes the run repeatable, so a failing value comes back on the next run.
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        // The powers of ten run from -4 to 17. The remainder is cast to int before 4 is
        // subtracted, since in its unsigned type 0 - 4 would wrap round to a huge number.
        const double d = unit(random) * std::pow(10.0, static_cast<int>(random() % 22) - 4);
        // Besides the value itself, its nearest neighbour towards zero and the thousandth just
        // below it are tried, where rounding down is most easily off by one step.
        for (const double value : {d, std::nextafter(d, 0.0), std::floor(d * 1000) / 1000}) {
            HtmlWriter out;
            appendMatrixCell(out, value);
            // Between the opening tags with the colour, if any, and the closing tags.
            std::string figure = out.bytes().substr(9, out.bytes().size() - 9 - 11);
            // The 9 characters cut in front and the 11 behind are the cell and bold tags. A
            // coloured cell still begins with its font tag here, so everything up to the end of
            // that tag and the space after it goes too.
            if (figure.starts_with(" <font"))
                figure.erase(0, figure.find("> ") + 2);
            // The hexadecimal form in the message gives the exact bits of the value, which a short
            // decimal could lose.
            ASSERT_EQ(figure, model::formatGeneral(floorToThousandths(value)))
                << std::hexfloat << value;
        }
    }
}

}  // namespace
}  // namespace zolta::reports
