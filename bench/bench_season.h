#pragma once
// What the benchmarks share: a platform that answers nothing and a season of 98 varied matches
// (full_season.h), a scratch working folder and a run of user events on it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "full_season.h"
#include "model/number_text.h"
#include "ui/controls.h"

namespace zolta::bench {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() : m_previous(fs::current_path()) {
        m_folder = fs::temp_directory_path() / ("zolta-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    ~ScratchFolder() {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

private:
    fs::path m_previous;
    fs::path m_folder;
};

// The program in a scratch folder, started with the season loaded and its last match on screen
// once `showLastMatch` has run; a benchmark may change the season in between.
struct SeasonWindow {
    SeasonWindow() {
        app.start();
        fillSeason(app);
    }
    void showLastMatch() {
        app.perform([this] { app.Form1.UpDown1.setPosition(app.Season.MatchCount); });
    }

    ScratchFolder folder;
    QuietPlatform platform;
    app::Application app{platform};
};

// One user event an iteration: a new constant each time, so that every event recalculates and
// an open planning window redraws.
inline void changeTheConstantEachTime(benchmark::State& state, SeasonWindow& window) {
    app::Application& app = window.app;
    int constant = 20000;
    for (auto _ : state) {
        constant = constant == 20000 ? 20001 : 20000;
        const std::string text = model::formatInteger(constant);
        app.perform([&app, &text] { app.Form1.Edit25.userSetText(text); });
    }
    if (window.platform.errors > 0)
        state.SkipWithError("the event failed");
}

}  // namespace zolta::bench
