/*
 * Sets up an application that can run with nobody at the screen. QuietPlatform answers its
 * dialogs, ScratchFolder moves the whole process into a temporary working folder and back, and
 * fillSeason writes the records straight into app.Season. The values depend on the match's index
 * alone, so each run gets the same season.
 */
#pragma once
// The season the timings run on: a platform that answers nothing, a scratch working folder and a
// season of 98 varied matches. Without Google Benchmark, so that a WebAssembly build can time
// the same report.

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "ui/controls.h"
#include "ui/cp1251.h"
#include "ui/platform.h"

namespace zolta::bench {

namespace fs = std::filesystem;

// Errors are counted rather than shown, so a run goes on and its caller can check the count at the
// end.
class QuietPlatform : public ui::Platform {
public:
    bool runFileDialog(ui::FileDialog&) override { return false; }
    void showError(std::string_view) override { ++errors; }
    void showMessage(std::string_view) override {}
    ui::CloseAnswer askSaveChanges(std::string_view) override { return ui::CloseAnswer::No; }
    int errors = 0;
};

// The folder's name comes from the process id, so keep one object alive at a time: a second would
// clear the first one's folder.
class ScratchFolder {
public:
    ScratchFolder() : m_previous(fs::current_path()) {
        m_folder = fs::temp_directory_path() / ("zolta-bench-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    ~ScratchFolder() {
        // Steps out first, so that the folder being removed is not the current one.
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

private:
    fs::path m_previous;
    fs::path m_folder;
};

// A season of 98 varied matches, as "Добавить матч" allows at most.
inline void fillSeason(app::Application& app) {
    season::SeasonData& s = app.Season;
    const std::string team = ui::toCp1251("Динамо");
    std::memcpy(s.TeamName.data(), team.data(), team.size());
    s.CorrectionConstants = {9000, 9500, 10000};
    for (int i = 0; i < season::kMaxCountedMatches; ++i) {
        season::MatchRecord& r = s.Matches[static_cast<std::size_t>(i)];
        const std::string name = ui::toCp1251("Соперник " + std::to_string(i + 1));
        std::memcpy(r.OpponentName.data(), name.data(), name.size());
        r.OwnRank = 1 + i % 64;
        // 7 shares no factor with 64, so the rank repeats only after 64 matches: 1, 8, 15 and so
        // on.
        r.OpponentRank = 1 + (i * 7) % 64;
        r.OwnSS14 = 50 + i % 30;
        r.OwnSZ17 = 40 + i % 20;
        r.OpponentSS14 = 40 + (i * 3) % 45;
        r.OpponentSZ17 = 35 + i % 25;
        r.LeagueSS14 = 55;
        r.LastHomeResult = static_cast<std::int8_t>(i % 9);
        r.LastResults = {static_cast<std::int8_t>(i % 3), 1, static_cast<std::int8_t>((i + 1) % 3),
                         0, 2};
        r.PriceIndex = static_cast<std::int8_t>(10 + i % 30);
        // Every fifth match gets a nonzero index from 1 to 27; i = 30 gives 4.
        r.Tournament = static_cast<std::int8_t>(i % 5 == 0 ? 1 + i % 27 : 0);
        r.OpponentSuccess = static_cast<std::int8_t>(i % 64);
        r.StadiumIndex = static_cast<std::int8_t>(40 + i % 20);
        r.LastTactic = static_cast<std::int8_t>(i % 15);
        r.MarketingIndex = static_cast<std::int8_t>(i % 9);
        r.FanClubIndex = static_cast<std::int8_t>((i + 3) % 9);
        r.OpponentFanClubIndex = static_cast<std::int8_t>((i + 5) % 9);
        r.Status = static_cast<std::int8_t>(i % 4);
        r.RealAttendance = 30000 + 500 * (i % 40);
        r.Skip = i % 17 == 0 ? 1 : 0;
    }
    s.MatchCount = season::kMaxCountedMatches;
    // Reads the count set just above; callers then move UpDown1 to the last match, which the limit
    // must allow.
    app.Form1.UpDown1.setMax(s.MatchCount + 1);
}

}  // namespace zolta::bench
