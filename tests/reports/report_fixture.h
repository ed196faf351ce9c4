#pragma once
// A bare main window with a stand-in restore: moving the current match fills the controls from a
// table of shown matches, so the report walk is tested apart from the coefficient handlers. Each
// test runs in a fresh working folder of its own.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/forecast_handlers.h"
#include "model/number_text.h"
#include "reports/chart_points.h"
#include "reports/report_handlers.h"
#include "season/season_data.h"
#include "support/queued_platform.h"
#include "support/sample_match.h"
#include "support/working_folder.h"
#include "ui/cp1251.h"
#include "ui/form1_controls.h"
#include "ui/secondary_windows.h"

namespace zolta::test_support {

// What the window shows for one stored match once the restore has run.
struct ShownMatch {
    std::string opponent = "Opp";
    int realAttendance = 900;  // the record's figure, used for counting
    int tournament = 0;
    int priceIndex = 20;  // 40$
    std::string forecast = "1000";
    std::string real = "900";
    std::string coefficient = "0,9";
    bool skip = false;
    int stadiumIndex = 0;
    std::string opponentSS = "50";
    std::string leagueSS = "50";
    std::string ownSS = "50";
    std::string opponentPlace = "3";
    std::string ownPlace = "5";
    int success = 0;
    int result = 1;
    int tactic = 6;
    int marketing = 8;
    int fans = 8;
    int opponentFans = 8;
    // The coefficient panel: K7, K14, K13, K5, K4, K8, K1, extra, K10, K2, K18, K11, K12.
    std::vector<std::string> factors = {"1,2", "1", "1", "1", "1", "0,75", "1",
                                        "1",   "1", "3", "1", "1", "1"};
};

inline void setName(season::NameBuffer& buffer, std::string_view bytes) {
    buffer.fill('\0');
    std::memcpy(buffer.data(), bytes.data(), std::min(bytes.size(), buffer.size() - 1));
}

// Expected texts are written in UTF-8 here and compared as the code page bytes of the file.
inline std::string cp(std::string_view utf8) {
    return ui::toCp1251(utf8);
}

// The Latin C and c of the reports are written \x43 and \x63: a Cyrillic С or с looks the same.

// The extended row of a match shown with the fixture's defaults.
inline std::string defaultExtendedRow(int k, const std::string& opponent) {
    const std::string n = std::to_string(k);
    return "<tr> <td> " + n + " </td> <td align='center'> " + opponent +
           " </td> <td align='center'> Д1-1м </td> <td align='center'> 50 </td> <td "
           "align='center'> 3 </td> <td align='center'> 50 </td> <td align='center'> 5 </td> <td "
           "align='center'> 50 </td> <td align='center'> Ч\x43 </td> <td align='center'> "
           "<b>40</b> </td> <td align='center'> 1000 </td> <td align='center'> 900 </td> <td "
           "align='center'> 0,9 </td> <td align='center'> 100 </td> <td align='center'>Нич.</td> "
           "<td align='center'>Норм</td> <td align='center'> 3 </td> <td align='center'> 1 </td> "
           "<td align='center'> 0 </td> <td align='center'> 0 </td> <td align='center'> 0 </td> "
           "</tr> ";
}

class ReportFixture : public WorkingFolderTest {
protected:
    ReportFixture() : handlers(form, window, season, platform, points, forecast) {
        form.Edit26.onChange([this] { restore(model::parseInteger(form.Edit26.text())); });
    }

    // Stores the matches as a season of that many matches and moves to its open slot.
    void useSeason(std::vector<ShownMatch> matches) {
        shown = std::move(matches);
        season.MatchCount = static_cast<int>(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            season::MatchRecord& r = season.Matches[i];
            r = sampleMatch(shown[i].opponent, shown[i].realAttendance);
            r.LastHomeResult = static_cast<std::int8_t>(shown[i].result);
            r.PriceIndex = static_cast<std::int8_t>(shown[i].priceIndex);
            r.Tournament = static_cast<std::int8_t>(shown[i].tournament);
            r.OpponentSuccess = static_cast<std::int8_t>(shown[i].success);
            r.StadiumIndex = static_cast<std::int8_t>(shown[i].stadiumIndex);
            r.LastTactic = static_cast<std::int8_t>(shown[i].tactic);
            r.MarketingIndex = static_cast<std::int8_t>(shown[i].marketing);
            r.FanClubIndex = static_cast<std::int8_t>(shown[i].fans);
            r.OpponentFanClubIndex = static_cast<std::int8_t>(shown[i].opponentFans);
            r.Skip = shown[i].skip ? 1 : 0;
        }
        form.UpDown1.setMax(season.MatchCount + 1);
        form.UpDown1.setPosition(season.MatchCount + 1);
    }

    void restore(int n) {
        ++restores;
        if (n < 1 || n > static_cast<int>(shown.size()))
            return;
        const ShownMatch& m = shown[static_cast<std::size_t>(n - 1)];
        form.Edit24.setText(m.opponent);
        form.ComboBox5.setIndex(m.tournament);
        form.ComboBox4.setIndex(m.priceIndex);
        form.Edit22.setText(m.forecast);
        form.Edit27.setText(m.real);
        form.Label39.setCaption(m.coefficient);
        form.CheckBox3.setChecked(m.skip);
        form.ComboBox8.setIndex(m.stadiumIndex);
        form.Edit19.setText(m.opponentSS);
        form.Edit20.setText(m.leagueSS);
        form.Edit18.setText(m.ownSS);
        form.Edit32.setText(m.opponentPlace);
        form.Edit31.setText(m.ownPlace);
        form.ComboBox7.setIndex(m.success);
        form.ComboBox1.setIndex(m.result);
        form.ComboBox10.setIndex(m.tactic);
        form.ComboBox11.setIndex(m.marketing);
        form.ComboBox12.setIndex(m.fans);
        form.ComboBox121.setIndex(m.opponentFans);
        ui::EditField* fields[] = {&form.Edit7,  &form.Edit14, &form.Edit13, &form.Edit5,
                                   &form.Edit4,  &form.Edit8,  &form.Edit1,  &form.Edit39,
                                   &form.Edit10, &form.Edit2,  &form.Edit33, &form.Edit11,
                                   &form.Edit12};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            fields[i]->setText(m.factors[i]);
    }

    ui::TForm1 form;
    ui::TForm2 window;
    season::SeasonData season;
    QueuedPlatform platform;
    reports::ChartPointList points{};
    std::array<std::int32_t, 3> constants{};
    model::ForecastHandlers forecast{form, constants};  // its K9 only, which stays 0
    reports::ReportHandlers handlers;
    std::vector<ShownMatch> shown;
    int restores = 0;
};

}  // namespace zolta::test_support
