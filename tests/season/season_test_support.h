#pragma once
// What the season tests share: the whole program over a queued platform, started in a fresh
// working folder per test.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "support/queued_platform.h"
#include "support/working_folder.h"

namespace zolta::test_support {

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
    std::filesystem::path clubPath() const { return folder() / "club.kom"; }

    QueuedPlatform platform;
    std::unique_ptr<app::Application> m_app;
};

}  // namespace zolta::test_support
