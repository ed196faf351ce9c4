// The program from its process start to the first paint of its main window, offscreen, with the
// 98-match season as the last season it loads; beside it, the same for the least Qt Widgets
// window of the main window's size. All are started the same way, with first_paint_exit loaded
// into them, which ends each at its first paint. `vs_minimal` is the program's median over that
// of the minimal window with one line of text: like the program, it loads a font, which costs
// about as much again as the rest of an empty window's start. `vs_empty` is over the empty
// window, which loads none.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/side_files.h"
#include "bench_season.h"
#include "paired_timing.h"
#include "season/season_file_codec.h"
#include "ui/file_io.h"

extern char** environ;

namespace {

using namespace zolta;

constexpr int kStartTimeoutMs = 20000;

// The environment of this process with the offscreen platform and the first-paint library.
std::vector<std::string> childEnvironment(const std::string& sizeReport) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("LD_PRELOAD="))
            env.emplace_back(text);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back(std::string("LD_PRELOAD=") + ZOLTA_FIRST_PAINT_LIBRARY);
    env.emplace_back("FIRST_PAINT_REPORT=" + sizeReport);
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Starts the program with its arguments and waits for its end; the seconds from the start to the
// end, or none when it failed or took longer than the time-out (it is then killed).
std::optional<double> timedRun(std::vector<std::string> command, std::vector<std::string> env) {
    std::vector<char*> argv = pointers(command);
    std::vector<char*> envp = pointers(env);
    pid_t pid = 0;
    double seconds = 0;
    bool ended = false;
    seconds = bench::PairedTiming::timed([&] {
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            return;
        const int handle = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        pollfd end{handle, POLLIN, 0};
        ended = handle >= 0 && ::poll(&end, 1, kStartTimeoutMs) == 1;
        if (handle >= 0)
            ::close(handle);
    });
    if (pid == 0)
        return std::nullopt;
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return seconds;
}

// The season file and the side file that names it, so the start loads it without a dialog.
void writeLastSeason() {
    bench::QuietPlatform platform;
    app::Application app(platform);
    app.start();
    bench::fillSeason(app);
    const std::string path = (bench::fs::current_path() / "season.kom").string();
    ui::writeFileAtomically(path, season::encodeSeason(app.Season), ui::Durability::Unsynced);
    ui::writeFileAtomically(app::kToolsFile, path, ui::Durability::Unsynced);
}

void benchStartup(benchmark::State& state) {
    bench::ScratchFolder folder;
    writeLastSeason();
    const std::string sizeReport = (bench::fs::current_path() / "first-paint-size").string();
    const std::vector<std::string> env = childEnvironment(sizeReport);

    if (!timedRun({ZOLTA_PROGRAM}, env)) {
        state.SkipWithError("the program did not reach its first paint");
        return;
    }
    std::string width;
    std::string height;
    std::ifstream(sizeReport) >> width >> height;
    if (width.empty() || height.empty()) {
        state.SkipWithError("the program's window size was not reported");
        return;
    }

    bench::PairedTiming timing;
    std::vector<double> empty;
    for (auto _ : state) {
        const std::optional<double> program = timedRun({ZOLTA_PROGRAM}, env);
        const std::optional<double> minimal =
            timedRun({ZOLTA_MINIMAL_WINDOW, width, height, "text"}, env);
        const std::optional<double> emptyWindow =
            timedRun({ZOLTA_MINIMAL_WINDOW, width, height}, env);
        if (!program || !minimal || !emptyWindow) {
            state.SkipWithError("a start did not reach its first paint");
            return;
        }
        timing.add(state, *program, *minimal);
        empty.push_back(*emptyWindow);
    }
    timing.report(state, "vs_minimal", "minimal_ms");
    const double emptyMedian = bench::PairedTiming::median(empty);
    state.counters["vs_empty"] = timing.measuredMedian() / emptyMedian;
    state.counters["empty_ms"] = emptyMedian * 1e3;
}

BENCHMARK(benchStartup)
    ->Name("Startup")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace
