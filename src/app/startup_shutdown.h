#pragma once
// Program start-up (window position, shape anchors, marker files, captions, the last-file memory,
// the start-up load) and shutdown (the last-file memory written back, the manual removed).

#include <functional>
#include <string>
#include <utility>

#include "reports/manual_window.h"
#include "season/season_data.h"
#include "season/season_file_handlers.h"
#include "ui/form1_controls.h"
#include "ui/platform.h"

namespace zolta::app {

class StartupShutdown {
public:
    StartupShutdown(ui::TForm1& form, season::SeasonData& season, ui::Platform& platform,
                    season::SeasonFileHandlers& seasonFile, reports::ManualWindow& manual);

    // Set when the program works in a data folder: the season dialogs then start in the last
    // season's folder or in this home folder instead of the working directory.
    void setSeasonHome(std::string home) { m_seasonHome = std::move(home); }

    void FormCreate();
    // Asks about unsaved changes; `decided` gets true when the window may close, once the
    // question (and the save dialog a season without a file leads to) is answered.
    void FormCloseQuery(std::function<void(bool mayClose)> decided);
    // The program's exit status: 0, or 1 when "tools.dat" could not be written.
    int FormDestroy();

private:
    // "Да" closes once the season is written where it belongs; "Отмена" keeps the window.
    void closeAnswered(ui::CloseAnswer answer, const std::function<void(bool mayClose)>& decided);

    ui::TForm1& m_form;
    season::SeasonData& m_season;
    ui::Platform& m_platform;
    season::SeasonFileHandlers& m_seasonFile;
    reports::ManualWindow& m_manual;
    std::string m_seasonHome;
};

}  // namespace zolta::app
