/*
 * Plays the person at the dialogs by answering from first-in, first-out queues. Open, save and
 * close answers wait in separate queues, so order matters only within one kind. An answer must be
 * queued before the action that asks for it, since an empty queue prints a line and counts as
 * cancel.
 */
#include "zolta-script/script_platform.h"

#include <filesystem>

namespace zolta::tools {

std::string withDefaultExtension(const std::string& path, std::string_view defaultExt) {
    // "*.kom" is cut to "kom", so "plan" becomes "plan.kom", while "plan.txt" has an extension and
    // stays.
    while (!defaultExt.empty() && (defaultExt.front() == '*' || defaultExt.front() == '.'))
        defaultExt.remove_prefix(1);
    if (defaultExt.empty() || std::filesystem::path(path).has_extension())
        return path;
    return path + "." + std::string(defaultExt);
}

bool ScriptPlatform::runFileDialog(ui::FileDialog& dialog) {
    const bool open = dialog.mode() == ui::FileDialog::Mode::Open;
    auto& queue = open ? m_open : m_save;
    if (queue.empty()) {
        m_out << "dialog: " << (open ? "open" : "save") << " cancelled (no answer queued)\n";
        return false;
    }
    const std::optional<std::string> answer = std::move(queue.front());
    queue.pop_front();
    // A queued cancel is used up as well, and the dialog keeps its file name and filter.
    if (!answer)
        return false;
    dialog.setFileName(open ? *answer : withDefaultExtension(*answer, dialog.defaultExt()));
    // The type whose extension the name has, as a person choosing that type would; else the
    // first.
    const int type =
        dialog.filterIndexOf(std::filesystem::path(dialog.fileName()).extension().string());
    dialog.setFilterIndex(type > 0 ? type : 1);
    return true;
}

void ScriptPlatform::showError(std::string_view message) {
    m_out << "error: " << message << '\n';
}

void ScriptPlatform::showMessage(std::string_view message) {
    m_out << "message: " << message << '\n';
}

ui::CloseAnswer ScriptPlatform::askSaveChanges(std::string_view) {
    if (m_close.empty()) {
        m_out << "dialog: close cancelled (no answer queued)\n";
        return ui::CloseAnswer::Cancel;
    }
    const ui::CloseAnswer answer = m_close.front();
    m_close.pop_front();
    return answer;
}

}  // namespace zolta::tools
