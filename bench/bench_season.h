#pragma once
// What the benchmarks share: the 98-match season of full_season.h on screen, in a scratch
// folder, and a run of user events on it.

#include <benchmark/benchmark.h>

#include <string>

#include "app/application.h"
#include "model/number_text.h"
#include "scratch_folder.h"

namespace zolta::bench {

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
