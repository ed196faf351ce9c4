// zolta_report_timing [TURNS] [FOLDER]: the extended season report on the 98-match season, timed
// inside the process so that a WebAssembly build is timed without Node's start, beside the native
// build. The turns write their reports in a scratch folder inside FOLDER, by default the system's
// temp folder: the disk's on a desktop, and in the WebAssembly timing the file system in memory
// that the browser edition works in. It prints the median of TURNS turns (50) after as many
// untimed ones, as WebAssembly's engine optimises a function only once it has run hot, and the
// first turn's time; then it leaves the season as season98.kom and one more report in the current
// folder, for comparing both builds byte for byte.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "season/season_file_codec.h"
#include "turn_times.h"
#include "ui/file_io.h"

int main(int argc, char** argv) {
    using namespace zolta;
    namespace fs = std::filesystem;
    const int turns = argc > 1 ? std::max(1, std::stoi(argv[1])) : 50;
    const fs::path home = fs::current_path();
    bench::QuietPlatform platform;
    app::Application app(platform);
    app.start();
    bench::fillSeason(app);
    // From the last match, as the report benchmark starts its turns.
    app.perform([&app] { app.Form1.UpDown1.setPosition(app.Season.MatchCount); });
    app.Form1.CheckBox1.setChecked(true);

    std::vector<double> times;
    {
        const bench::ScratchFolder scratch =
            argc > 2 ? bench::ScratchFolder(argv[2]) : bench::ScratchFolder();
        for (int turn = 0; turn < 2 * turns; ++turn) {
            const auto start = std::chrono::steady_clock::now();
            app.perform([&app] { app.Form1.Button4.click(); });
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    const bench::TurnTimes took = bench::readTurns(times, turns);
    std::printf(
        "extended report on 98 matches: %.3f ms (median of %d turns after as many; the "
        "first took %.3f ms)\n",
        took.median, turns, took.first);

    fs::current_path(home);
    if (const std::string failure =
            ui::writeFileAtomically("season98.kom", season::encodeSeason(app.Season));
        !failure.empty()) {
        std::fprintf(stderr, "cannot write season98.kom: %s\n", failure.c_str());
        return 1;
    }
    app.perform([&app] { app.Form1.Button4.click(); });
    return platform.errors == 0 ? 0 : 1;
}
