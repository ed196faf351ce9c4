// The "HTML" button on a season of 98 matches, with and without the extended report, run through
// the whole program in a scratch working folder.

#include <benchmark/benchmark.h>

#include "bench_season.h"

namespace {

using namespace zolta;
using bench::fillSeason;
using bench::QuietPlatform;
using bench::ScratchFolder;

void runReport(benchmark::State& state, bool extended) {
    ScratchFolder folder;
    QuietPlatform platform;
    app::Application app(platform);
    app.start();
    fillSeason(app);
    for (auto _ : state) {
        app.Form1.CheckBox1.setChecked(extended);
        app.perform([&app] { app.Form1.Button4.click(); });
    }
    if (platform.errors != 0)
        state.SkipWithError("the report showed an error box");
}

void benchPlainReport(benchmark::State& state) {
    runReport(state, false);
}
void benchExtendedReport(benchmark::State& state) {
    runReport(state, true);
}

BENCHMARK(benchPlainReport)->Name("PlainReport")->Unit(benchmark::kMillisecond);
BENCHMARK(benchExtendedReport)->Name("ExtendedReport")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
