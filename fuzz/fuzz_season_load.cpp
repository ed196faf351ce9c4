// Bytes as the season file the user picks with "Загрузить", through the whole program: start-up,
// the load with its refresh and restore, a season report over every record, the chart, and a
// save that must load back to the same season. The window must stay consistent and every box
// must show one of the program's own messages.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/program_messages.h"
#include "model/number_text.h"
#include "season/season_file_codec.h"
#include "ui/controls.h"
#include "ui/file_io.h"
#include "ui/messages.h"
#include "ui/platform.h"

namespace {

using namespace zolta;
namespace fs = std::filesystem;
using fs::path;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "season load: %s\n", what);
        std::abort();
    }
}

// Each file dialog takes the path queued for it; every error box is kept for the checks.
class FuzzPlatform : public ui::Platform {
public:
    void answer(std::string path) { m_next = std::move(path); }
    bool runFileDialog(ui::FileDialog& dialog) override {
        if (!m_next)
            return false;
        dialog.setFileName(*std::exchange(m_next, std::nullopt));
        return true;
    }
    void showError(std::string_view message) override { errors.emplace_back(message); }
    void showMessage(std::string_view) override {}
    ui::CloseAnswer askSaveChanges(std::string_view) override { return ui::CloseAnswer::No; }

    std::vector<std::string> errors;

private:
    std::optional<std::string> m_next;
};

void writeFile(const path& file, std::string_view bytes) {
    require(ui::writeFileAtomically(file, bytes, ui::Durability::Unsynced).empty(),
            "a file of the run cannot be written");
}

bool isProgramMessage(std::string_view message) {
    return std::ranges::any_of(app::programMessages(), [message](const ui::Message& known) {
        return ui::fitsMessage(message, known);
    });
}

// The file's bytes decoded into a fresh season and written back; none when the reader refuses.
std::optional<std::string> reloadedImage(std::string_view bytes) {
    const season::DecodeResult decoded = season::decodeSeason(bytes);
    if (!decoded.season)
        return std::nullopt;
    season::SeasonData fresh;
    season::applySeason(*decoded.season, fresh);
    return season::encodeSeason(fresh);
}

// One private working folder for the whole run; the program writes its reports and the manual
// there, and each input becomes its season file.
const path& folder() {
    static const path made = [] {
        std::string pattern = (fs::temp_directory_path() / "zolta-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
        fs::current_path(pattern);
        // Developer mode shows every panel, so the report and its extras run too.
        writeFile("debug.zup", "1");
        return path(pattern);
    }();
    return made;
}

void requireConsistentWindow(app::Application& app, const FuzzPlatform& platform) {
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
        require(isProgramMessage(message), "a box shows a foreign message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const path input = folder() / "input.kom";
    const path saved = folder() / "saved.kom";
    writeFile(input, bytes);

    FuzzPlatform platform;
    app::Application app(platform);
    app.start();
    platform.answer(input.string());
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

    platform.answer(saved.string());
    const std::size_t errorsBefore = platform.errors.size();
    app.perform([&] { app.seasonFile.SaveSeason(); });
    if (platform.errors.size() != errorsBefore)
        std::fprintf(stderr, "%s\n", platform.errors.back().c_str());
    require(platform.errors.size() == errorsBefore, "the save failed");
    const std::optional<std::string> written = ui::readFile(saved);
    require(written.has_value(), "the save wrote nothing");
    require(*written == season::encodeSeason(app.Season), "the save is not the season");
    require(reloadedImage(*written) == written,
            "the saved file does not load back to the same season");

    // Loaded again through the window, the program's own file gives the same season.
    platform.answer(saved.string());
    app.perform([&] { app.Form1.Button5.click(); });
    requireConsistentWindow(app, platform);
    if (platform.errors.size() == errorsBefore)
        require(season::encodeSeason(app.Season) == *written,
                "loading the saved file gave another season");
    return 0;
}
