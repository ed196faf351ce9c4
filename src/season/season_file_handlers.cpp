#include "season/season_file_handlers.h"

#include "model/number_text.h"
#include "season/deferred_error.h"
#include "season/season_file_codec.h"
#include "season/season_messages.h"
#include "ui/file_io.h"

namespace zolta::season {
namespace {

// The season of a start without a file: every field zero but the shape and its anchors.
std::string emptySeasonImage() {
    SeasonData empty;
    empty.ShapeAnchors = kDefaultShapeAnchors;
    return encodeSeason(empty);
}

}  // namespace

std::string backupPath(const std::string& seasonPath) {
    return seasonPath + "~";
}

SeasonFileHandlers::SeasonFileHandlers(ui::TForm1& form, SeasonData& season, ui::Platform& platform,
                                       model::PriceCurveHandlers& priceCurve,
                                       model::StandingHandlers& standing,
                                       MatchEntryHandlers& matchEntry)
    : m_form(form),
      m_season(season),
      m_platform(platform),
      m_priceCurve(priceCurve),
      m_standing(standing),
      m_matchEntry(matchEntry) {}

// A text that is not a number stops the load here, before anything of the season changes.
void SeasonFileHandlers::takeAnchorFields() {
    const std::int32_t anchorPrice = model::parseInteger(m_form.Edit29.text());
    const double anchorCoefficient = model::parseDecimal(m_form.Edit30.text());
    m_season.Anchors[1] = {anchorPrice, anchorCoefficient};
}

void SeasonFileHandlers::LoadSeason(bool startup) {
    takeAnchorFields();

    // At start-up a last file that does not open leads quietly to the open dialog, and a
    // damaged one is reported first and then leads there too, as a first start does.
    if (startup) {
        m_cameFromFile = readSeasonFile(m_season.LastFilePath, false) == ReadOutcome::Loaded;
        if (m_cameFromFile) {
            finishLoad(true, startup);
            return;
        }
    } else {
        m_form.OpenDialog1.setFileName(m_season.LastFilePath);
    }
    m_platform.runFileDialogThen(m_form.OpenDialog1, [this, startup](bool confirmed) {
        openChosenFile(confirmed, startup);
    });
}

void SeasonFileHandlers::openChosenFile(bool confirmed, bool startup) {
    bool loaded = false;
    if (confirmed) {
        const std::string path = m_form.OpenDialog1.fileName();
        if (readSeasonFile(path, true) == ReadOutcome::Loaded) {
            loaded = true;
            rememberPath(path);
            m_cameFromFile = true;
        }
    }
    finishLoad(loaded, startup);
}

void SeasonFileHandlers::finishLoad(bool loaded, bool startup) {
    DeferredError errors;
    refresh(errors);
    if (loaded || startup) {
        m_savedImage = encodeSeason(m_season);
        m_hasSavedImage = true;
    }
    errors.rethrow();
}

void SeasonFileHandlers::restoreUnsaved(const std::string& path) {
    takeAnchorFields();
    const bool loaded = readSeasonFile(path, true) == ReadOutcome::Loaded;
    if (loaded) {
        m_cameFromFile = false;
        // No season's image is empty: the draft stays unsaved whatever it holds.
        m_savedImage.clear();
        m_hasSavedImage = true;
    }
    DeferredError errors;
    refresh(errors);
    errors.rethrow();
}

SeasonFileHandlers::ReadOutcome SeasonFileHandlers::readSeasonFile(const std::string& path,
                                                                   bool reportUnreadable) {
    if (path.empty())
        return ReadOutcome::Unreadable;
    const ui::BoundedRead file = ui::readFileUpTo(path, kMaxFileBytes);
    if (file.status == ui::ReadStatus::Unreadable) {
        if (reportUnreadable)
            m_platform.showError(unreadableFileMessage(path, file.error, m_form.latinCaptions));
        return ReadOutcome::Unreadable;
    }
    // A file longer than any season is damaged by its length alone and is not read at all.
    const DecodeResult decoded =
        file.status == ui::ReadStatus::TooLong
            ? DecodeResult{std::nullopt, {DecodeFault::TooLong, 0, file.fileBytes, kMaxFileBytes}}
            : decodeSeason(file.bytes);
    if (!decoded.season) {
        m_platform.showError(damagedFileMessage(path, decoded.error, m_form.latinCaptions));
        return ReadOutcome::Damaged;
    }

    applySeason(*decoded.season, m_season);
    // The shape list follows the file without its handler: the anchor fields' enabled state
    // and the chart window stay as they are.
    m_form.ComboBox20.setIndex(m_season.CurveShape);
    const model::PricePoint& anchor = m_season.Anchors[1];
    model::setIntegerText(m_form.Edit29, anchor.price);
    m_form.Edit30.setText(model::formatGeneral(anchor.coefficient));
    return ReadOutcome::Loaded;
}

// A path the memory cannot hold is not kept at all: an older path in its place would load
// another season at the next start and be offered as the save target.
void SeasonFileHandlers::rememberPath(const std::string& path) {
    if (path.size() <= kMaxLastFilePathBytes) {
        m_season.LastFilePath = path;
        return;
    }
    m_season.LastFilePath.clear();
    m_platform.showMessage(unrememberedPathMessage(path, m_form.latinCaptions));
}

// Runs after every load attempt, whether a file came in or not. Every step runs even when a
// nested recalculation refuses a field, so that the match range, the current match and the
// count always follow the season that is now in memory; the first refusal is then shown.
void SeasonFileHandlers::refresh(DeferredError& errors) {
    ui::TForm1& f = m_form;
    f.SaveDialog1.setFileName(m_season.LastFilePath);
    errors.run([&] { m_priceCurve.FitPriceCurve(); });
    f.ComboBox6.setIndex(m_season.Division);
    errors.run([&] {
        const int ownRank = model::parseInteger(f.Edit31.text());
        const int opponentRank = model::parseInteger(f.Edit32.text());
        m_standing.CalcK15(ownRank, opponentRank);
        m_standing.CalcK16(ownRank);
        m_standing.CalcK19(ownRank);
    });
    errors.run([&] { f.Edit23.setText(nameText(m_season.TeamName)); });

    // The match count's match is restored exactly once, also when its number is already shown.
    f.UpDown1.setMax(m_season.MatchCount + 1);
    errors.run([&] {
        const std::string shownBefore = f.Edit26.text();
        f.UpDown1.setPosition(m_season.MatchCount);
        if (f.Edit26.text() == shownBefore)
            m_matchEntry.Edit26Change();
    });

    f.Label36.setCaption(model::formatInteger(m_season.MatchCount));
}

void SeasonFileHandlers::save(bool askForFile, SaveDone done) {
    // A file that could not be loaded back is not written at all; the user can mend the
    // season (pick a division) and save again.
    if (const auto reason = unloadableReason(m_season)) {
        m_platform.showError(unsaveableSeasonMessage(*reason, m_form.latinCaptions));
        done(SaveOutcome::Failed);
        return;
    }
    if (!askForFile && hasItsFile()) {
        done(write(m_season.LastFilePath));
        return;
    }
    m_platform.runFileDialogThen(
        m_form.SaveDialog1, [this, done = std::move(done)](bool confirmed) {
            done(confirmed ? write(m_form.SaveDialog1.fileName()) : SaveOutcome::Cancelled);
        });
}

SeasonFileHandlers::SaveOutcome SeasonFileHandlers::write(std::string path) {
    std::string image = encodeSeason(m_season);
    // The file is written beside its target and renamed over it, so a failed write leaves the
    // old file whole; the season and the last-file memory stay as they were. The file's previous
    // content is kept beside it, for a season saved over by mistake.
    const ui::WriteFailure failure = ui::writeFileKeepingBackup(path, image, backupPath(path));
    if (!failure.reason.empty()) {
        m_platform.showError(
            unwritableFileMessage(ui::textOf(failure.file), failure.reason, m_form.latinCaptions));
        return SaveOutcome::Failed;
    }
    rememberPath(path);
    m_cameFromFile = true;
    m_savedImage = std::move(image);
    m_hasSavedImage = true;
    return SaveOutcome::Saved;
}

SeasonFileHandlers::SaveDone SeasonFileHandlers::whenSaved(std::function<void(bool saved)> saved) {
    return [saved = std::move(saved)](SaveOutcome outcome) {
        if (saved)
            saved(outcome == SaveOutcome::Saved);
    };
}

void SeasonFileHandlers::SaveSeason(std::function<void(bool saved)> saved) {
    save(true, whenSaved(std::move(saved)));
}

void SeasonFileHandlers::saveToItsFile(std::function<void(bool saved)> saved) {
    save(false, whenSaved(std::move(saved)));
}

// After a failed write the button stays, so that the user can try another place.
void SeasonFileHandlers::Button3Click() {
    save(true, [this](SaveOutcome outcome) {
        if (outcome != SaveOutcome::Failed)
            m_form.Button3.setVisible(false);
    });
}

void SeasonFileHandlers::Button5Click() {
    LoadSeason(false);
}

bool SeasonFileHandlers::hasUnsavedChanges() const {
    const std::string image = encodeSeason(m_season);
    return m_hasSavedImage ? image != m_savedImage : image != emptySeasonImage();
}

bool SeasonFileHandlers::hasItsFile() const {
    return m_cameFromFile && !m_season.LastFilePath.empty();
}

}  // namespace zolta::season
