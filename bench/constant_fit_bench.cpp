// The constant fit on the 98-match season, every sixth match sold out: reading its inputs from
// the window (one walk of the season report), the plain fit and the fit with sold-out matches
// as lower bounds from those inputs, the season check, all of it as the window would run it, and
// one user event with the fit's window open, which it follows in full.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "planning/fit/censored_fit.h"
#include "planning/fit/constant_fit.h"
#include "planning/fit/fit_points.h"
#include "planning/fit/season_check.h"

namespace {

using namespace zolta;

struct FittedWindow : bench::SeasonWindow {
    FittedWindow() {
        for (int i = 0; i < app.Season.MatchCount; i += 6) {
            season::MatchRecord& r = app.Season.Matches[static_cast<std::size_t>(i)];
            r.RealAttendance = model::attendanceCeiling(r.StadiumIndex);
        }
        showLastMatch();
    }
    planning::FitInputs inputs() const {
        return planning::collectFitInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                          app.priceCurve.coefficients());
    }
};

void benchFitInputs(benchmark::State& state) {
    FittedWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.inputs());
}

void benchPlainFit(benchmark::State& state) {
    FittedWindow window;
    const planning::FitInputs inputs = window.inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::fitPlainConstant(inputs));
}

void benchCensoredFit(benchmark::State& state) {
    FittedWindow window;
    const planning::FitInputs inputs = window.inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::fitCensoredConstant(inputs));
    const planning::CensoredFit fit = planning::fitCensoredConstant(inputs);
    if (fit.failure || fit.soldOut == 0)
        state.SkipWithError("the season gave no censored fit");
}

void benchSeasonCheck(benchmark::State& state) {
    FittedWindow window;
    const planning::FitInputs inputs = window.inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::checkSeason(inputs, window.app.Season, false));
}

void benchWholeFit(benchmark::State& state) {
    FittedWindow window;
    for (auto _ : state) {
        const planning::FitInputs inputs = window.inputs();
        const planning::PlainFit plain = planning::fitPlainConstant(inputs);
        benchmark::DoNotOptimize(planning::fitCensoredConstant(inputs));
        benchmark::DoNotOptimize(planning::fitPoints(inputs, plain.constant));
        benchmark::DoNotOptimize(planning::checkSeason(inputs, window.app.Season, false));
    }
}

void benchConstantChangeFitOpen(benchmark::State& state) {
    FittedWindow window;
    app::Application& app = window.app;
    app.perform([&app] { app.Form1.ButtonFit.click(); });
    bench::changeTheConstantEachTime(state, window);
    if (!app.fit.results())
        state.SkipWithError("the fit window has no results");
}

BENCHMARK(benchFitInputs)->Name("FitInputsFromWindow")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchPlainFit)->Name("PlainConstantFit")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchCensoredFit)->Name("CensoredConstantFit")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchSeasonCheck)->Name("SeasonCheck")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchWholeFit)->Name("FitWindowContents")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangeFitOpen)->Name("ConstantChangeFitOpen")->Unit(benchmark::kMicrosecond);

}  // namespace
