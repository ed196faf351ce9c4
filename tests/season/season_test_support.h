#pragma once
// What the season tests share: a platform that answers file dialogs from a queue and records
// every box it was asked to show, and a fresh working folder per test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace zolta::season::testing_support {

namespace fs = std::filesystem;

class QueuedPlatform : public ui::Platform {
public:
    // The next dialog's answer: a path confirms it, none cancels it. An empty queue cancels.
    void answer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }

    bool runFileDialog(ui::FileDialog& dialog) override {
        dialogs.push_back(dialog.name());
        dialogFileNames.push_back(dialog.fileName());
        if (m_answers.empty())
            return false;
        std::optional<std::string> next = m_answers.front();
        m_answers.pop_front();
        if (!next)
            return false;
        dialog.setFileName(*next);
        return true;
    }
    void showError(std::string_view message) override { errors.emplace_back(message); }
    void showMessage(std::string_view message) override { messages.emplace_back(message); }
    ui::CloseAnswer askSaveChanges(std::string_view) override { return ui::CloseAnswer::No; }

    std::vector<std::string> dialogs;
    std::vector<std::string> dialogFileNames;  // the file name each dialog opened with
    std::vector<std::string> errors;
    std::vector<std::string> messages;

private:
    std::deque<std::optional<std::string>> m_answers;
};

// Each test runs in a folder of its own, so side files and season files never leak.
class WorkingFolderTest : public testing::Test {
protected:
    void SetUp() override {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() /
                   ("zolta-season-" + std::to_string(::getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    void TearDown() override {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    static void writeBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_folder;
    fs::path m_previous;
};

// The whole program with a queued platform, started in a fresh folder.
class SeasonAppTest : public WorkingFolderTest {
protected:
    // Starts with "tools.dat" naming `club.kom` that holds `bytes`.
    app::Application& startWith(const std::string& bytes) {
        writeBytes(clubPath(), bytes);
        writeBytes("tools.dat", clubPath().string());
        return start();
    }
    // Starts without a last file; the open dialog is cancelled.
    app::Application& startEmpty() {
        platform.answer(std::nullopt);
        return start();
    }
    app::Application& start() {
        m_app = std::make_unique<app::Application>(platform);
        m_app->start();
        return *m_app;
    }
    // One user event through the program's event boundary.
    void user(const std::function<void()>& action) { m_app->perform(action); }
    fs::path clubPath() const { return m_folder / "club.kom"; }

    QueuedPlatform platform;
    std::unique_ptr<app::Application> m_app;
};

}  // namespace zolta::season::testing_support
