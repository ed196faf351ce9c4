// The season review on the 98-match season: the review from inputs already read (a planner's
// table per match from the matches before it, and a plain fit per prefix for the accuracy),
// reading them from the window, which walks the season, and one user event with the review's
// window open, which it follows in full.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "planning/review/season_review.h"

namespace {

using namespace zolta;

struct ReviewWindow : bench::SeasonWindow {
    ReviewWindow() { showLastMatch(); }
    planning::ReviewInputs inputs() const {
        return planning::collectReviewInputs(app.Form1, app.Season, app.forecast.k9Value(),
                                             app.priceCurve.coefficients());
    }
};

void benchSeasonReview(benchmark::State& state) {
    ReviewWindow window;
    const planning::ReviewInputs inputs = window.inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(planning::reviewSeason(inputs));
    if (inputs.matches.size() < 90)
        state.SkipWithError("the season counted too few matches");
}

void benchReviewInputsFromWindow(benchmark::State& state) {
    ReviewWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.inputs());
}

void benchConstantChangeReviewOpen(benchmark::State& state) {
    ReviewWindow window;
    window.app.perform([&window] { window.app.Form1.ButtonReview.click(); });
    bench::changeTheConstantEachTime(state, window);
}

BENCHMARK(benchSeasonReview)->Name("SeasonReview")->Unit(benchmark::kMillisecond);
BENCHMARK(benchReviewInputsFromWindow)
    ->Name("ReviewInputsFromWindow")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(benchConstantChangeReviewOpen)
    ->Name("ConstantChangeReviewOpen")
    ->Unit(benchmark::kMillisecond);

}  // namespace
