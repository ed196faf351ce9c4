// The stadium what-if on the 98-match season: the table, the totals and the income at every
// size from inputs already read, reading them from the window, which walks the season, and one
// user event with the what-if's window open, which it follows in full.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "model/number_text.h"
#include "planning/stadium_whatif.h"

namespace {

using namespace zolta;

struct StadiumWindow : bench::SeasonWindow {
    StadiumWindow() { showLastMatch(); }
    planning::StadiumInputs inputs() const {
        return planning::collectStadiumInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                              app.priceCurve.coefficients());
    }
};

void benchStadiumWhatIf(benchmark::State& state) {
    StadiumWindow window;
    const planning::StadiumInputs inputs = window.inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::stadiumWhatIf(inputs, 60));
    if (inputs.matches.empty())
        state.SkipWithError("the season counted no match");
}

void benchStadiumInputsFromWindow(benchmark::State& state) {
    StadiumWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.inputs());
}

// A new constant each time, so that every event recalculates and the open window redraws.
void benchConstantChangeStadiumOpen(benchmark::State& state) {
    StadiumWindow window;
    app::Application& app = window.app;
    app.perform([&app] { app.Form1.ButtonStadium.click(); });
    int constant = 20000;
    for (auto _ : state) {
        constant = constant == 20000 ? 20001 : 20000;
        const std::string text = model::formatInteger(constant);
        app.perform([&app, &text] { app.Form1.Edit25.userSetText(text); });
    }
    if (window.platform.errors > 0)
        state.SkipWithError("the event failed");
}

BENCHMARK(benchStadiumWhatIf)->Name("StadiumWhatIf")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchStadiumInputsFromWindow)
    ->Name("StadiumInputsFromWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangeStadiumOpen)
    ->Name("ConstantChangeStadiumOpen")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
