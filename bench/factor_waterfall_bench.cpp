// The factor waterfall on the 98-match season: one user event with its window open, which
// restores both matches on values, splits the difference and draws the chart, and closed.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "model/number_text.h"

namespace {

using namespace zolta;

// A new constant each time, so that every event recalculates and the open window redraws.
void constantChange(benchmark::State& state, bool windowOpen) {
    bench::SeasonWindow window;
    window.showLastMatch();
    app::Application& app = window.app;
    if (windowOpen)
        app.perform([&app] { app.Form1.ButtonWhy.click(); });
    int constant = 20000;
    for (auto _ : state) {
        constant = constant == 20000 ? 20001 : 20000;
        const std::string text = model::formatInteger(constant);
        app.perform([&app, &text] { app.Form1.Edit25.userSetText(text); });
    }
    if (window.platform.errors > 0 || (windowOpen && !app.why.waterfall()))
        state.SkipWithError("the event failed");
}

void benchConstantChangeWaterfallOpen(benchmark::State& state) {
    constantChange(state, true);
}
void benchConstantChangeWaterfallClosed(benchmark::State& state) {
    constantChange(state, false);
}

BENCHMARK(benchConstantChangeWaterfallOpen)
    ->Name("ConstantChangeWaterfallOpen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangeWaterfallClosed)
    ->Name("ConstantChangeWaterfallClosed")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
