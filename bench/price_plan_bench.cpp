// The planning windows on the 98-match season: the price planner's table for the match on
// screen, reading its inputs from the window, which walks the season for the counted match
// coefficients, and one user event with the planner's or the factor waterfall's window open,
// which each follows in full, and with both closed.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "planning/price/plan_inputs.h"
#include "planning/price/price_plan.h"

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

void constantChange(benchmark::State& state, ui::Button ui::TForm1::*opener) {
    PlannedWindow window;
    app::Application& app = window.app;
    if (opener != nullptr)
        app.perform([&app, opener] { (app.Form1.*opener).click(); });
    bench::changeTheConstantEachTime(state, window);
    if (app.FormWhy.visible() && !app.why.waterfall())
        state.SkipWithError("the waterfall has no comparison");
}

void benchConstantChangePlannerOpen(benchmark::State& state) {
    constantChange(state, &ui::TForm1::ButtonPlan);
}
void benchConstantChangeWaterfallOpen(benchmark::State& state) {
    constantChange(state, &ui::TForm1::ButtonWhy);
}
void benchConstantChangePlannerClosed(benchmark::State& state) {
    constantChange(state, nullptr);
}

BENCHMARK(benchPriceTable)->Name("PriceTable")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchPlanInputsFromWindow)->Name("PlanInputsFromWindow")->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangePlannerOpen)
    ->Name("ConstantChangePlannerOpen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangeWaterfallOpen)
    ->Name("ConstantChangeWaterfallOpen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangePlannerClosed)
    ->Name("ConstantChangePlannerClosed")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
