#pragma once
// Runs user-action scripts against the real program core, headless, in the current directory.

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application.h"
#include "zolta-script/control_properties.h"
#include "zolta-script/script_platform.h"
#include "zolta-script/script_reader.h"

namespace zolta::tools {

class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);

    // Runs one command; throws ScriptError for an unknown control or property, or a command
    // that does not fit the named control.
    void run(const Command& command);
    // The program ended (closed, or a failed file write): the run stops with exitStatus().
    bool finished() const { return m_app->finished(); }
    int exitStatus() const { return m_app->exitStatus(); }

private:
    // A control by script name: "Edit22" (main window), "Form2.CppWebBrowser1", "Form3".
    ui::Control& control(const std::string& name);
    template <typename Kind>
    Kind& controlOf(const std::string& name, std::string_view kindName);
    // Every control and window under its script name, sorted by name.
    std::vector<std::pair<std::string, ui::Control*>> namedControls();
    // The window that holds the control, or the window itself.
    const ui::Form* windowOf(const ui::Control& target);
    // Every property that print and dump show for the control, sorted by name.
    std::vector<Property> properties(const ui::Control& target);

    // Prints the refusal and returns true when a person could not reach the control.
    bool refusedUnreachable(const ui::Control& control);
    void refuse(const std::string& reason);

    void answer(const Command& command);
    void pick(const Command& command);
    // FormWhy.MatchA or FormWhy.MatchB: the item of the match number.
    void pickMatch(ui::ListBox& list, const Command& command);
    void perform(const std::function<void()>& action);
    void print(const Command& command);
    void dump();
    void resize(const Command& command);

    std::ostream& m_out;
    ScriptPlatform m_platform;
    std::unique_ptr<app::Application> m_app;
    bool m_started = false;
};

// Reads the script line by line and runs it. Returns the exit status: the program's own after a
// close that ended it, 0 when the script ends first, 2 after a script error (reported on `err`).
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zolta::tools
