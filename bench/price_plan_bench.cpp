// The price planner on the 98-match season: the table for the match on screen, reading its
// inputs from the window, which walks the season for the counted match coefficients, and one
// user event with the planner's window open and closed, which it follows in full.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "planning/plan_inputs.h"
#include "planning/price_plan.h"

namespace {

using namespace zolta;

struct PlannedWindow : bench::SeasonWindow {
    PlannedWindow() { showLastMatch(); }
    planning::PlanInputs inputs() const {
        return planning::collectPlanInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                           app.priceCurve.coefficients());
    }
};

void benchPriceTable(benchmark::State& state) {
    PlannedWindow window;
    const planning::PlanInputs inputs = window.inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::planPrices(inputs));
    if (!planning::planPrices(inputs).spread)
        state.SkipWithError("the season gave no spread");
}

void benchPlanInputsFromWindow(benchmark::State& state) {
    PlannedWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.inputs());
}

void constantChange(benchmark::State& state, bool plannerOpen) {
    PlannedWindow window;
    app::Application& app = window.app;
    if (plannerOpen)
        app.perform([&app] { app.Form1.ButtonPlan.click(); });
    bench::typeConstantEachRun(state, app);
    if (window.platform.errors > 0)
        state.SkipWithError("the event failed");
}

void benchConstantChangePlannerOpen(benchmark::State& state) {
    constantChange(state, true);
}
void benchConstantChangePlannerClosed(benchmark::State& state) {
    constantChange(state, false);
}

BENCHMARK(benchPriceTable)->Name("PriceTable")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchPlanInputsFromWindow)->Name("PlanInputsFromWindow")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangePlannerOpen)
    ->Name("ConstantChangePlannerOpen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangePlannerClosed)
    ->Name("ConstantChangePlannerClosed")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
