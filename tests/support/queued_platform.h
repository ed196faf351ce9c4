#pragma once
// The platform the tests run the program with: file dialogs and the save question answer from
// queues, and every dialog, box and question is recorded for the test to read back.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/platform.h"

namespace zolta::test_support {

class QueuedPlatform : public ui::Platform {
public:
    // The next dialog's answer, open or save alike: a path confirms it, none cancels it.
    void answer(std::optional<std::string> path) { m_any.push_back(std::move(path)); }
    // The next open or save dialog's answer; these are taken before the common queue.
    void answerOpen(std::optional<std::string> path) { m_open.push_back(std::move(path)); }
    void answerSave(std::optional<std::string> path) { m_save.push_back(std::move(path)); }
    // The next save question's answer; with none queued, `closeAnswer` is given.
    void answerClose(ui::CloseAnswer answer) { m_close.push_back(answer); }
    void clearAnswers() {
        m_any.clear();
        m_open.clear();
        m_save.clear();
        m_close.clear();
    }

    // With no answer queued the dialog is cancelled, as a user closing it would.
    bool runFileDialog(ui::FileDialog& dialog) override {
        dialogs.push_back(dialog.name());
        dialogFileNames.push_back(dialog.fileName());
        ++dialogsRun;
        auto& own = dialog.mode() == ui::FileDialog::Mode::Open ? m_open : m_save;
        auto& queue = own.empty() ? m_any : own;
        if (queue.empty())
            return false;
        const std::optional<std::string> next = std::move(queue.front());
        queue.pop_front();
        if (!next)
            return false;
        dialog.setFileName(*next);
        return true;
    }
    void showError(std::string_view message) override { errors.emplace_back(message); }
    void showMessage(std::string_view message) override { messages.emplace_back(message); }
    ui::CloseAnswer askSaveChanges(std::string_view question) override {
        questions.emplace_back(question);
        if (m_close.empty())
            return closeAnswer;
        const ui::CloseAnswer next = m_close.front();
        m_close.pop_front();
        return next;
    }

    std::vector<std::string> dialogs;          // each dialog's name, in the order they ran
    std::vector<std::string> dialogFileNames;  // the file name each dialog opened with
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    int dialogsRun = 0;  // a counter the test may reset between its steps
    ui::CloseAnswer closeAnswer = ui::CloseAnswer::No;

private:
    std::deque<std::optional<std::string>> m_any;
    std::deque<std::optional<std::string>> m_open;
    std::deque<std::optional<std::string>> m_save;
    std::deque<ui::CloseAnswer> m_close;
};

}  // namespace zolta::test_support
