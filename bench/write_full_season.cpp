// Writes the benchmarks' season of 98 varied matches as a season file, so that the runners built
// for each system can report on the same season and be compared byte for byte.
// Usage: zolta_full_season FILE.kom

#include <cstdio>
#include <string>

#include "full_season.h"
#include "season/season_file_codec.h"
#include "ui/file_io.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zolta_full_season FILE.kom\n", stderr);
        return 2;
    }
    zolta::bench::QuietPlatform platform;
    zolta::app::Application app(platform);
    zolta::bench::fillSeason(app);
    const std::string error =
        zolta::ui::writeFileAtomically(argv[1], zolta::season::encodeSeason(app.Season));
    if (!error.empty()) {
        std::fprintf(stderr, "zolta_full_season: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
