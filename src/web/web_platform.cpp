/*
 * Keeps what the program wants to show or ask until a request can deal with it. Boxes gather in a
 * list that takeBoxes empties, while a dialog and a question each have one slot holding a
 * continuation, which the matching answer method runs.
 */
#include "web/web_platform.h"

#include <utility>

#include "app/program_messages.h"

namespace zolta::web {

bool WebPlatform::runFileDialog(ui::FileDialog&) {
    return false;
}

ui::CloseAnswer WebPlatform::askSaveChanges(std::string_view) {
    return ui::CloseAnswer::Cancel;
}

void WebPlatform::showError(std::string_view message) {
    m_boxes.push_back({Box::Kind::Error, app::boxTitle(m_latin), std::string(message)});
}

void WebPlatform::showMessage(std::string_view message) {
    m_boxes.push_back({Box::Kind::Message, app::boxTitle(m_latin), std::string(message)});
}

// The dialog is held by address, so it must outlive its answer.
void WebPlatform::runFileDialogThen(ui::FileDialog& dialog, ui::FileDialogAnswered answered) {
    m_dialog = &dialog;
    m_dialogAnswered = std::move(answered);
}

void WebPlatform::askSaveChangesThen(std::string_view question, ui::CloseAnswered answered) {
    m_questionAsked = true;
    m_question = std::string(question);
    m_questionAnswered = std::move(answered);
}

std::vector<Box> WebPlatform::takeBoxes() {
    // The list is emptied in the same step, so a box is handed out once.
    return std::exchange(m_boxes, {});
}

bool WebPlatform::answerDialog(bool confirmed) {
    if (m_dialog == nullptr)
        return false;
    m_dialog = nullptr;
    const ui::FileDialogAnswered answered = std::exchange(m_dialogAnswered, {});
    answered(confirmed);
    return true;
}

bool WebPlatform::answerQuestion(ui::CloseAnswer answer) {
    // A flag marks the waiting question, not its text, so even an empty text counts as asked.
    if (!m_questionAsked)
        return false;
    m_questionAsked = false;
    const ui::CloseAnswered answered = std::exchange(m_questionAnswered, {});
    answered(answer);
    return true;
}

}  // namespace zolta::web
