/*
 * Prepares the main window and the season data at start, settles whether the window may close, and
 * writes the last season's path back at the end. FormCreate must run before FormDestroy, since it
 * fixes the path of the file that FormDestroy writes. The answer to a close request travels
 * through a callback, because a question or a save may come first.
 */
#include "app/startup_shutdown.h"

#include <filesystem>

#include "app/captions.h"
#include "app/data_folder.h"
#include "app/program_messages.h"
#include "app/side_files.h"
#include "ui/file_io.h"
#include "ui/messages.h"

namespace zolta::app {

// Keeps references only, so all five objects must outlive this one.
StartupShutdown::StartupShutdown(ui::TForm1& form, season::SeasonData& season,
                                 ui::Platform& platform, season::SeasonFileHandlers& seasonFile,
                                 reports::ManualWindow& manual)
    : m_form(form),
      m_season(season),
      m_platform(platform),
      m_seasonFile(seasonFile),
      m_manual(manual) {}

// A season home has to be set before this call, which is where it is used.
void StartupShutdown::FormCreate() {
    m_form.setPosition(5, 35);
    m_season.ShapeAnchors = season::kDefaultShapeAnchors;

    // Tests whether the file is there, not what it holds: an empty one yields '\0' and still shows
    // the first two panels. Only a leading '1' shows the third.
    if (const auto marker = readDebugMarker()) {
        m_form.Panel1.setVisible(true);
        m_form.Panel2.setVisible(true);
        if (*marker == '1')
            m_form.Panel3.setVisible(true);
    } else {
        m_form.Panel1.setVisible(false);
        m_form.Panel2.setVisible(false);
    }

    m_form.latinCaptions = hasLatinMarker();
    if (m_form.latinCaptions)
        setLatinCaptions(m_form);
    else
        setCyrillicCaptions(m_form);

    m_form.Edit34.setText("0");
    m_form.Edit35.setText("0");

    // Fixed now: a dialog that changes the current directory later does not move it.
    const std::string here = ui::currentDirectory();
    m_season.ToolsFilePath = ui::textOf(ui::pathOf(here) / kToolsFile);
    m_season.LastFilePath = readLastFilePath(m_season.ToolsFilePath);

    // Needs LastFilePath, so it has to follow the read above.
    const std::string dialogFolder =
        m_seasonHome.empty() ? here : seasonDialogFolder(m_season.LastFilePath, m_seasonHome);
    m_form.SaveDialog1.setInitialDir(dialogFolder);
    m_form.OpenDialog1.setInitialDir(dialogFolder);

    m_season.Anchors[0] = {10, 2.4};
    m_season.Anchors[2] = {40, 0.375};

    // Comes last, when captions, paths and anchors are set.
    m_seasonFile.LoadSeason(true);
}

void StartupShutdown::FormCloseQuery(std::function<void(bool mayClose)> decided) {
    if (!m_seasonFile.hasUnsavedChanges()) {
        decided(true);
        return;
    }
    // The callback captures this, so the object must still exist when the answer arrives.
    m_platform.askSaveChangesThen(saveChangesQuestion(m_form.latinCaptions),
                                  [this, decided = std::move(decided)](ui::CloseAnswer answer) {
                                      closeAnswered(answer, decided);
                                  });
}

void StartupShutdown::closeAnswered(ui::CloseAnswer answer,
                                    const std::function<void(bool mayClose)>& decided) {
    switch (answer) {
        case ui::CloseAnswer::Yes:
            // The decision is handed on, so the save itself reports whether the window may close.
            m_seasonFile.saveToItsFile(decided);
            return;
        case ui::CloseAnswer::No:
            decided(true);
            return;
        case ui::CloseAnswer::Cancel:
            break;
    }
    decided(false);
}

int StartupShutdown::FormDestroy() {
    const std::string error =
        ui::writeFileAtomically(m_season.ToolsFilePath, m_season.LastFilePath);
    if (!error.empty()) {
        m_platform.showError(
            ui::unwritableFileMessage(m_season.ToolsFilePath, error, m_form.latinCaptions));
        // Returning here skips the removal of the manual.
        return 1;
    }
    m_manual.releaseAndDelete();
    return 0;
}

}  // namespace zolta::app
