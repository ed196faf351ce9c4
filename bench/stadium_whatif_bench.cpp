// The stadium what-if on the 98-match season: the table, the totals and the income at every
// size from inputs already read, reading them from the window, which walks the season, and one
// user event with the what-if's window open, which it follows in full.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "planning/stadium/stadium_whatif.h"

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

void benchConstantChangeStadiumOpen(benchmark::State& state) {
    StadiumWindow window;
    window.app.perform([&window] { window.app.Form1.ButtonStadium.click(); });
    bench::changeTheConstantEachTime(state, window);
}

BENCHMARK(benchStadiumWhatIf)->Name("StadiumWhatIf")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchStadiumInputsFromWindow)
    ->Name("StadiumInputsFromWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangeStadiumOpen)
    ->Name("ConstantChangeStadiumOpen")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
