#pragma once
// Loading and saving the season through the file dialogs, and the refresh after every load.

#include <functional>
#include <string>

#include "model/price_curve_handlers.h"
#include "model/standing_handlers.h"
#include "season/deferred_error.h"
#include "season/match_entry_handlers.h"
#include "season/season_data.h"
#include "ui/form1_controls.h"
#include "ui/platform.h"

namespace zolta::season {

// The longest path the last-file memory keeps, in the file system's bytes.
inline constexpr std::size_t kMaxLastFilePathBytes = 255;

// Where a save over a season file keeps that file's previous content: beside it, as it is named.
std::string backupPath(const std::string& seasonPath);

class SeasonFileHandlers {
public:
    SeasonFileHandlers(ui::TForm1& form, SeasonData& season, ui::Platform& platform,
                       model::PriceCurveHandlers& priceCurve, model::StandingHandlers& standing,
                       MatchEntryHandlers& matchEntry);

    // The handlers that ask go on once the dialog is answered, at once or later (ui/platform.h).
    void LoadSeason(bool startup);
    // `saved` gets true when the season was written; false when the dialog was cancelled or the
    // write failed.
    void SaveSeason(std::function<void(bool saved)> saved = {});
    // As SaveSeason, but a season that came from a file (or was saved to one) is written back to
    // that file without the dialog; only a season with no file yet asks where.
    void saveToItsFile(std::function<void(bool saved)> saved);
    // Takes the season kept in `path` (a draft of changes never saved) as a load does, but as a
    // season with no file of its own whose changes are unsaved until it is saved.
    void restoreUnsaved(const std::string& path);
    void Button3Click();  // "Сохранить в файл"
    void Button5Click();  // "Загрузить"

    // The season differs from what was last loaded or saved (or from the empty season).
    bool hasUnsavedChanges() const;
    // The season was loaded from the file in LastFilePath or saved there, so saveToItsFile
    // writes it without asking.
    bool hasItsFile() const;

private:
    enum class SaveOutcome { Saved, Cancelled, Failed };
    enum class ReadOutcome { Loaded, Unreadable, Damaged };

    using SaveDone = std::function<void(SaveOutcome)>;

    // The anchor fields as the curve takes them; a text that is not a number stops the load.
    void takeAnchorFields();
    // What follows the open dialog's answer, and the load's end whether a file came in or not.
    void openChosenFile(bool confirmed, bool startup);
    void finishLoad(bool loaded, bool startup);
    void save(bool askForFile, SaveDone done);
    // Tells a caller of SaveSeason or saveToItsFile (if it asked) whether the season was written.
    static SaveDone whenSaved(std::function<void(bool saved)> saved);
    SaveOutcome write(std::string path);
    // Reads the file and, when it is whole, puts it into the season and the shape controls.
    ReadOutcome readSeasonFile(const std::string& path, bool reportUnreadable);
    void rememberPath(const std::string& path);
    void refresh(DeferredError& errors);

    ui::TForm1& m_form;
    SeasonData& m_season;
    ui::Platform& m_platform;
    model::PriceCurveHandlers& m_priceCurve;
    model::StandingHandlers& m_standing;
    MatchEntryHandlers& m_matchEntry;
    // The file image last loaded or saved; empty until the start-up load has run.
    std::string m_savedImage;
    bool m_hasSavedImage = false;
    // Not so for an empty season, nor after a start whose last file did not load.
    bool m_cameFromFile = false;
};

}  // namespace zolta::season
