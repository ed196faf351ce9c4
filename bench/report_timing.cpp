// zolta_report_timing [TURNS]: the extended season report on the 98-match season, timed inside
// the process so that a WebAssembly build is timed without Node's start, beside the native
// build. In the current folder it leaves the season as season98.kom and the report the last turn
// wrote, for comparing both builds byte for byte; it prints the median of TURNS turns (50).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "season/season_file_codec.h"
#include "scratch_folder.h"
#include "ui/file_io.h"

int main(int argc, char** argv) {
    using namespace zolta;
    const int turns = argc > 1 ? std::max(1, std::stoi(argv[1])) : 50;
    bench::QuietPlatform platform;
    app::Application app(platform);
    app.start();
    bench::fillSeason(app);
    if (const std::string failure =
            ui::writeFileAtomically("season98.kom", season::encodeSeason(app.Season));
        !failure.empty()) {
        std::fprintf(stderr, "cannot write season98.kom: %s\n", failure.c_str());
        return 1;
    }
    // From the last match, as the report benchmark starts its turns.
    app.perform([&app] { app.Form1.UpDown1.setPosition(app.Season.MatchCount); });
    app.Form1.CheckBox1.setChecked(true);

    std::vector<double> times;
    for (int turn = 0; turn < turns; ++turn) {
        const auto start = std::chrono::steady_clock::now();
        app.perform([&app] { app.Form1.Button4.click(); });
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("extended report on 98 matches: %.3f ms (median of %d)\n", times[times.size() / 2],
                turns);
    return platform.errors == 0 ? 0 : 1;
}
