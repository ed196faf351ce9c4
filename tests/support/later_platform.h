#pragma once
// The queued platform as a web page answers: each season dialog and close question waits, with
// the handler that asked it stopped there, until the test answers it as an event of its own.
// The answers come from the same queues as the queued platform's.

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "app/application.h"
#include "support/queued_platform.h"

namespace zolta::test_support {

class LaterPlatform : public QueuedPlatform {
public:
    void runFileDialogThen(ui::FileDialog& dialog, ui::FileDialogAnswered answered) override {
        m_waiting.push_back(
            [this, &dialog, answered = std::move(answered)] { answered(runFileDialog(dialog)); });
    }
    void askSaveChangesThen(std::string_view question, ui::CloseAnswered answered) override {
        m_waiting.push_back([this, asked = std::string(question), answered = std::move(answered)] {
            answered(askSaveChanges(asked));
        });
    }

    bool waiting() const { return !m_waiting.empty(); }
    int answeredLater() const { return m_answeredLater; }
    // Answers every waiting question in turn, and those the answers lead to, each as a user
    // event of its own.
    void answerWaiting(app::Application& app) {
        while (!m_waiting.empty()) {
            const std::function<void()> next = std::move(m_waiting.front());
            m_waiting.pop_front();
            ++m_answeredLater;
            app.perform(next);
        }
    }

private:
    std::deque<std::function<void()>> m_waiting;
    int m_answeredLater = 0;
};

}  // namespace zolta::test_support
