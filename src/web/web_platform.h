#pragma once
// The platform of the browser page: boxes are queued for the page to show after the request,
// and the season dialogs and the close question wait, with what follows the answer, until the
// page answers them in a request of their own.

#include <string>
#include <string_view>
#include <vector>

#include "ui/platform.h"

namespace zolta::web {

struct Box {
    enum class Kind { Error, Message };
    Kind kind;
    std::string title;
    std::string text;
};

class WebPlatform : public ui::Platform {
public:
    // The boxes' titles follow the window's caption mode.
    void setLatinCaptions(bool latin) { m_latin = latin; }

    // A page cannot stop inside a handler: a dialog asked this way is cancelled, a question
    // cancelled. Every handler of the program asks with the *Then forms.
    bool runFileDialog(ui::FileDialog& dialog) override;
    ui::CloseAnswer askSaveChanges(std::string_view question) override;
    void showError(std::string_view message) override;
    void showMessage(std::string_view message) override;
    void runFileDialogThen(ui::FileDialog& dialog, ui::FileDialogAnswered answered) override;
    void askSaveChangesThen(std::string_view question, ui::CloseAnswered answered) override;

    // The boxes shown since the last call, in their order.
    std::vector<Box> takeBoxes();

    ui::FileDialog* pendingDialog() const { return m_dialog; }
    const std::string* pendingQuestion() const { return m_questionAsked ? &m_question : nullptr; }
    // The answers: false when nothing waits. The continuation is let go before it runs, so that
    // it may ask again.
    bool answerDialog(bool confirmed);
    bool answerQuestion(ui::CloseAnswer answer);

private:
    bool m_latin = false;
    std::vector<Box> m_boxes;
    ui::FileDialog* m_dialog = nullptr;
    ui::FileDialogAnswered m_dialogAnswered;
    bool m_questionAsked = false;
    std::string m_question;
    ui::CloseAnswered m_questionAnswered;
};

}  // namespace zolta::web
