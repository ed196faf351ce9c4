// The "HTML" button on a season of 98 matches, with and without the extended report, run through
// the whole program in a scratch working folder. Each turn also runs the baseline that writes the
// same bytes the simplest way (report_baseline.h); `vs_baseline` is the report's median over the
// baseline's.

#include <benchmark/benchmark.h>

#include "bench_season.h"
#include "paired_timing.h"
#include "report_baseline.h"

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
    // From the last match, as every turn after the first starts: the report's first restore
    // then always runs, and the open slot the start left on screen shows in no row.
    app.perform([&app] { app.Form1.UpDown1.setPosition(app.Season.MatchCount); });
    const auto pressHtml = [&app, extended] {
        app.Form1.CheckBox1.setChecked(extended);
        app.perform([&app] { app.Form1.Button4.click(); });
    };
    pressHtml();
    const bench::ReportBaseline baseline = bench::ReportBaseline::capture(app, extended);
    if (!baseline.matchesReport()) {
        state.SkipWithError("the baseline does not write the report's bytes");
        return;
    }

    bench::PairedTiming timing;
    for (auto _ : state) {
        const double report = bench::PairedTiming::timed(pressHtml);
        const double reference = bench::PairedTiming::timed([&baseline] { baseline.write(); });
        timing.add(state, report, reference);
    }
    timing.report(state, "vs_baseline", "baseline_ms");
    if (platform.errors != 0)
        state.SkipWithError("the report showed an error box");
}

void benchPlainReport(benchmark::State& state) {
    runReport(state, false);
}
void benchExtendedReport(benchmark::State& state) {
    runReport(state, true);
}

BENCHMARK(benchPlainReport)->Name("PlainReport")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(benchExtendedReport)
    ->Name("ExtendedReport")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
