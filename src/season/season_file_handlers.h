#pragma once
// Loading and saving the season through the file dialogs, and the refresh after every load.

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

    void LoadSeason(bool startup);
    // True when the season was written; false when the dialog was cancelled or the write failed.
    bool SaveSeason();
    // As SaveSeason, but a season that came from a file (or was saved to one) is written back to
    // that file without the dialog; only a season with no file yet asks where.
    bool saveToItsFile();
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

    SaveOutcome save(bool askForFile);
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
