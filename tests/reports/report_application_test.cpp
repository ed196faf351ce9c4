// The reports through the whole program: a season put into the Application, restored by the
// spinner with every coefficient handler, and the "HTML" and "Ок" buttons pressed.

#include <gtest/gtest.h>

#include "app/application.h"
#include "report_fixture.h"

namespace zolta::reports {
namespace {

using namespace test_support;

// The Latin C and c of the reports are written \x43 and \x63: a Cyrillic С or с looks the same.
class ReportApplication : public ReportFixture {
protected:
    // The base class also has a form and a season of its own, but these tests use only those
    // inside app. The spinner's maximum is the two matches plus the open slot, and it is raised
    // before the spinner moves to 3.
    void SetUp() override {
        ReportFixture::SetUp();
        app.start();
        setName(app.Season.TeamName, cp("Динамо"));
        addMatch("Зенит", 20, 0, 45000);
        addMatch("Opp & Co", 30, 3, 60000);
        app.Season.MatchCount = 2;
        app.Form1.UpDown1.setMax(3);
        app.perform([this] { app.Form1.UpDown1.setPosition(3); });
    }
    void addMatch(const std::string& name, int priceIndex, int tournament, int attendance) {
        // Takes the next free record but leaves MatchCount alone, so the caller must set the count
        // afterwards.
        season::MatchRecord& r = app.Season.Matches[static_cast<std::size_t>(stored++)];
        r = sampleMatch(name, attendance);
        r.OwnRank = 5;
        r.OpponentRank = 9;
        r.OwnSS14 = 60;
        r.OpponentSS14 = 55;
        // The price in dollars is 60 minus the index: 20 stands for 40$ and 30 for 30$, as the
        // report rows below show.
        r.PriceIndex = static_cast<std::int8_t>(priceIndex);
        r.Tournament = static_cast<std::int8_t>(tournament);
        r.StadiumIndex = 50;
    }

    // Built on the base class's platform, which therefore outlives it and collects the error boxes
    // the tests inspect.
    app::Application app{platform};
    int stored = 0;
};

TEST_F(ReportApplication, HtmlButtonWalksTheRestoredMatches) {
    app.perform([this] { app.Form1.Button4.click(); });
    ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
    const std::string report = readBytes(folder() / "match.htm");
    EXPECT_TRUE(report.starts_with(
        cp("<meta http-equiv='Content-Language' content='ru'> <meta http-equiv='Content-Type' "
           "content='text/html; charset=windows-1251'> Команда: Динамо <br>Константа: ")));
    EXPECT_NE(report.find(cp("<tr> <td align='center'> 1 </td> <td align='center'> Зенит </td> "
                             "<td align='center'> Ч\x43 </td> <td align='center'> 40 </td> ")),
              std::string::npos);
    // The ampersand typed in the name must reach the page as an HTML entity, and tournament 3
    // appears as ЛК.
    EXPECT_NE(report.find(cp("<tr> <td align='center'> 2 </td> <td align='center'> Opp &amp; Co "
                             "</td> <td align='center'> ЛК </td> <td align='center'> 30 </td> ")),
              std::string::npos);
    EXPECT_NE(report.find(" 60000 </td> <td align='center'> <u> "), std::string::npos);
    EXPECT_NE(report.find(cp("матчей <u>\x63</u> учетом 120%)")), std::string::npos);
    // The window is put back on the open slot it showed.
    EXPECT_EQ(app.Form1.UpDown1.position(), 3);
    // The walk fills this field with opponents' names, so an empty text shows that the last match
    // visited was not left behind.
    EXPECT_EQ(app.Form1.Edit24.text(), "");
    EXPECT_EQ(app.Form2.CppWebBrowser1.url(), (folder() / "match.htm").string());
    EXPECT_EQ(app.ChartPoints[0].price, 40);
    EXPECT_EQ(app.ChartPoints[1].price, 30);
    // A zero price marks the end of the list, which is how the chart knows that only two matches
    // are to be drawn.
    EXPECT_EQ(app.ChartPoints[2].price, 0);
}

TEST_F(ReportApplication, ComparingAMatchWithItselfGivesNoDifference) {
    app.Form1.Edit37.setText("2");
    app.Form1.Edit38.setText("2");
    app.perform([this] { app.Form1.Button6.click(); });
    ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
    const std::string file = readBytes(folder() / "matchExt.htm");
    EXPECT_TRUE(file.ends_with(cp("<u>Разница</u>:  <b>0")));
    std::string same;
    // With both sides the same match, all 19 cells in a row must hold the star and no figure.
    for (int s = 0; s < 19; ++s)
        same += "<td align='center'>  <b>* </b> </td> ";
    EXPECT_NE(file.find(same), std::string::npos);
    // Unlike the HTML button, the comparison leaves the spinner on the match compared instead of
    // returning to slot 3.
    EXPECT_EQ(app.Form1.UpDown1.position(), 2);
}

TEST_F(ReportApplication, RefusedComparisonShowsAnErrorBox) {
    app.Form1.Edit37.setText("1");
    // Number 3 is the open slot: the spinner can reach it, but no match is stored there.
    app.Form1.Edit38.setText("3");
    app.perform([this] { app.Form1.Button6.click(); });
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0], "Матча номер 3 нет: для сравнения введите номера от 1 до 2.");
    // The missing file and the unmoved spinner show that the refusal leaves neither a page nor a
    // changed position. The folder is fresh for each test, so no earlier comparison can have left
    // the file.
    EXPECT_FALSE(std::filesystem::exists(folder() / "matchExt.htm"));
    EXPECT_EQ(app.Form1.UpDown1.position(), 3);
}

}  // namespace
}  // namespace zolta::reports
