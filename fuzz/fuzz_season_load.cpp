// Bytes as the season file the user picks with "Загрузить", through the whole program: start-up,
// the load with its refresh and restore, a season report over every record, the chart, and a
// save that must load back to the same season. The window must stay consistent and every box
// must show one of the program's own messages.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/application.h"
#include "model/number_text.h"
#include "reliability/reliability_support.h"

namespace {

using namespace zolta;
using reliability::fs::path;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "season load: %s\n", what);
        std::abort();
    }
}

// One private working folder for the whole run; the program writes its reports and the manual
// there, and each input becomes its season file.
const path& folder() {
    static const path made = [] {
        std::string pattern =
            (reliability::fs::temp_directory_path() / "zolta-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
        reliability::fs::current_path(pattern);
        // Developer mode shows every panel, so the report and its extras run too.
        reliability::writeBytes("debug.zup", "1");
        return path(pattern);
    }();
    return made;
}

void requireConsistentWindow(app::Application& app, reliability::QueuedPlatform& platform) {
    const ui::TForm1& f = app.Form1;
    const int count = app.Season.MatchCount;
    require(!app.finished(), "the program ended");
    require(count >= 0 && count <= season::kMaxStoredCount, "match count outside 0..99");
    require(f.UpDown1.max() == count + 1, "the spinner does not reach the open slot");
    require(f.UpDown1.position() >= 1 && f.UpDown1.position() <= count + 1,
            "the current match is outside 1..count + 1");
    require(f.Edit26.text() == model::formatInteger(f.UpDown1.position()),
            "Edit26 does not show the current match");
    require(app.Season.CurveShape <= 2, "a curve shape outside the three");
    for (const std::string& message : platform.errors)
        require(reliability::isProgramMessage(message), "a box shows a foreign message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const path input = folder() / "input.kom";
    const path saved = folder() / "saved.kom";
    reliability::writeBytes(input, bytes);

    reliability::QueuedPlatform platform;
    app::Application app(platform);
    app.start();
    platform.answerOpen(input.string());
    app.perform([&] { app.Form1.Button5.click(); });
    requireConsistentWindow(app, platform);

    const season::DecodeResult decoded = season::decodeSeason(bytes);
    if (!decoded.season) {
        require(platform.errors.size() == 1, "a refused file without exactly one message");
        require(app.Season.MatchCount == 0, "a refused file changed the season");
        return 0;
    }
    // A file's anchors or records may still make the refresh stop with one of the program's
    // messages (a curve that cannot pass through the anchor); the season is loaded all the same.
    require(app.Season.MatchCount == static_cast<int>(decoded.season->Matches.size()),
            "the count is not the file's");
    require(app.Season.LastFilePath == input.string(), "the loaded file is not remembered");

    // The season report restores every record, whatever list indices the file carries.
    app.perform([&] { app.Form1.Button4.click(); });
    app.perform([&] { app.Form3.activate(); });
    requireConsistentWindow(app, platform);

    platform.answerSave(saved.string());
    const std::size_t errorsBefore = platform.errors.size();
    app.perform([&] { app.seasonFile.SaveSeason(); });
    if (platform.errors.size() != errorsBefore)
        std::fprintf(stderr, "%s\n", platform.errors.back().c_str());
    require(platform.errors.size() == errorsBefore, "the save failed");
    const auto written = reliability::fileBytes(saved);
    require(written.has_value(), "the save wrote nothing");
    require(*written == reliability::seasonImage(app.Season), "the save is not the season");
    require(reliability::reloadedImage(*written) == written,
            "the saved file does not load back to the same season");

    // Loaded again through the window, the program's own file gives the same season.
    platform.answerOpen(saved.string());
    app.perform([&] { app.Form1.Button5.click(); });
    requireConsistentWindow(app, platform);
    if (platform.errors.size() == errorsBefore)
        require(reliability::seasonImage(app.Season) == *written,
                "loading the saved file gave another season");
    return 0;
}
