#pragma once
// What only a front-end can do: run a file dialog, show a message box, ask a question. The Qt
// front-end shows real dialogs; the script runner answers from the script.

#include <string_view>

namespace zolta::ui {

class FileDialog;

enum class CloseAnswer { Yes, No, Cancel };

class Platform {
public:
    virtual ~Platform() = default;
    // Runs the dialog modally; on confirm it sets the dialog's file name and returns true.
    virtual bool runFileDialog(FileDialog& dialog) = 0;
    virtual void showError(std::string_view message) = 0;
    virtual void showMessage(std::string_view message) = 0;
    // "Save changes?" with Yes, No and Cancel.
    virtual CloseAnswer askSaveChanges(std::string_view question) = 0;
};

}  // namespace zolta::ui
