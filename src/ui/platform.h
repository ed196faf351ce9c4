#pragma once
// What only a front-end can do: run a file dialog, show a message box, ask a question. The Qt
// front-end shows real dialogs; the script runner answers from the script.

#include <functional>
#include <string_view>

namespace zolta::ui {

class FileDialog;

enum class CloseAnswer { Yes, No, Cancel };

// What the program does with an answer; `confirmed`: the dialog's file name is then set.
using FileDialogAnswered = std::function<void(bool confirmed)>;
using CloseAnswered = std::function<void(CloseAnswer answer)>;

class Platform {
public:
    virtual ~Platform() = default;
    // Runs the dialog modally; on confirm it sets the dialog's file name and returns true.
    virtual bool runFileDialog(FileDialog& dialog) = 0;
    virtual void showError(std::string_view message) = 0;
    virtual void showMessage(std::string_view message) = 0;
    // "Save changes?" with Yes, No and Cancel.
    virtual CloseAnswer askSaveChanges(std::string_view question) = 0;

    // The season dialogs and the close question as the handlers ask them: `answered` runs once
    // with the answer, at once or later. A front-end that cannot wait inside a handler (a web
    // page) answers later, as an event of its own run through Application::perform, and keeps
    // its window from other input meanwhile. By default the modal forms above answer at once.
    virtual void runFileDialogThen(FileDialog& dialog, FileDialogAnswered answered) {
        answered(runFileDialog(dialog));
    }
    virtual void askSaveChangesThen(std::string_view question, CloseAnswered answered) {
        answered(askSaveChanges(question));
    }
};

}  // namespace zolta::ui
