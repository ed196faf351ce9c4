#pragma once
// The platform of the headless run: file dialogs and the save-changes question are answered from
// queues that the script fills; message boxes become lines of output.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/platform.h"

namespace zolta::tools {

// The path a confirmed save dialog returns: like a real dialog it adds the default extension
// ("*.kom" or "kom" both mean ".kom") when the chosen name has none.
std::string withDefaultExtension(const std::string& path, std::string_view defaultExt);

class ScriptPlatform : public ui::Platform {
public:
    explicit ScriptPlatform(std::ostream& out) : m_out(out) {}

    // Nothing stands for a cancelled dialog.
    void queueOpen(std::optional<std::string> path) { m_open.push_back(std::move(path)); }
    void queueSave(std::optional<std::string> path) { m_save.push_back(std::move(path)); }
    void queueClose(ui::CloseAnswer answer) { m_close.push_back(answer); }

    bool runFileDialog(ui::FileDialog& dialog) override;
    void showError(std::string_view message) override;
    void showMessage(std::string_view message) override;
    ui::CloseAnswer askSaveChanges(std::string_view question) override;

private:
    std::ostream& m_out;
    std::deque<std::optional<std::string>> m_open;
    std::deque<std::optional<std::string>> m_save;
    std::deque<ui::CloseAnswer> m_close;
};

}  // namespace zolta::tools
