/*
 * Drives the application core as a person at the screen would, one command at a time. runScript
 * reads the lines, readCommand parses them, and ScriptRunner::run finds the named control, checks
 * that it can be reached and passes the action to the application. Two kinds of failure are kept
 * apart: a refusal is a line of output after which the script goes on, while a ScriptError ends
 * the run with status 2. Answers for dialogs go into the platform's queues, from which the
 * application's dialogs are later served.
 */
#include "zolta-script/script_runner.h"

#include <algorithm>

#include "model/number_text.h"
#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/string_grid.h"

namespace zolta::tools {
namespace {

// Larger than any screen; keeps the chart's scale arithmetic far from overflow.
constexpr int kMaxClientSize = 32767;

}  // namespace

// The application is built on m_platform, so that member must stay declared before m_app: members
// are built in declaration order and destroyed in reverse.
ScriptRunner::ScriptRunner(std::ostream& out)
    : m_out(out), m_platform(out), m_app(std::make_unique<app::Application>(m_platform)) {}

// Built anew on each call from the application's current forms. The pointers refer to controls the
// vector doesn't own, so they stay usable after it is gone.
std::vector<std::pair<std::string, ui::Control*>> ScriptRunner::namedControls() {
    std::vector<std::pair<std::string, ui::Control*>> result;
    for (ui::Form* form : m_app->forms()) {
        result.emplace_back(form->name(), form);
        // Controls of Form1 go by their bare name, such as "Edit22"; those of other windows get
        // the window's name in front, which keeps equal names in different windows apart.
        const bool mainWindow = form == &m_app->Form1;
        for (ui::Control* child : form->controls())
            result.emplace_back(mainWindow ? child->name() : form->name() + "." + child->name(),
                                child);
    }
    std::sort(result.begin(), result.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

ui::Control& ScriptRunner::control(const std::string& name) {
    std::string_view wanted = name;
    // The main window's controls may also be written with their window's name.
    if (wanted.starts_with("Form1."))
        wanted.remove_prefix(6);
    for (const auto& [controlName, found] : namedControls())
        if (controlName == wanted)
            return *found;
    // The message quotes the name as the script wrote it, with any "Form1." still in front.
    throw ScriptError("unknown control '" + name + "'");
}

// A name that exists but belongs to another kind of control is a mistake in the script, so it
// throws instead of printing a refusal.
template <typename Kind>
Kind& ScriptRunner::controlOf(const std::string& name, std::string_view kindName) {
    if (auto* found = dynamic_cast<Kind*>(&control(name)))
        return *found;
    throw ScriptError(name + " is not " + std::string(kindName));
}

void ScriptRunner::refuse(const std::string& reason) {
    m_out << "refused: " << reason << '\n';
}

// Compares addresses, not names, so equal control names in two windows can't be confused. The
// result is null when no form is or holds the target.
const ui::Form* ScriptRunner::windowOf(const ui::Control& target) {
    for (ui::Form* form : m_app->forms()) {
        if (form == &target)
            return form;
        for (const ui::Control* child : form->controls())
            if (child == &target)
                return form;
    }
    return nullptr;
}

// The checks run from the outside in and the first that fails gives the reason: program not
// started, window closed, control hidden, control disabled. A window passed as the target skips
// the second check and is judged by its own isShowing.
bool ScriptRunner::refusedUnreachable(const ui::Control& target) {
    if (!m_started) {
        refuse("the program has not started");
        return true;
    }
    // Nobody reaches into a window that is closed.
    if (const ui::Form* window = windowOf(target);
        window != nullptr && window != &target && !window->visible()) {
        refuse(window->name() + " is hidden");
        return true;
    }
    if (!target.isShowing()) {
        refuse(target.name() + " is hidden");
        return true;
    }
    if (!target.enabled()) {
        refuse(target.name() + " is disabled");
        return true;
    }
    return false;
}

// Callers' actions capture the command and their local variables by reference, so an action has to
// run before this returns and must not be stored. The flush puts the action's output out before
// the next command.
void ScriptRunner::perform(const std::function<void()>& action) {
    m_app->perform(action);
    m_out.flush();
}

void ScriptRunner::run(const Command& command) {
    switch (command.verb) {
        // Needs no started program, so a script can queue answers ahead of start. Print and dump
        // also work before it.
        case Verb::Answer:
            answer(command);
            return;
        case Verb::Start:
            if (m_started) {
                refuse("the program is already running");
                return;
            }
            // Set before the call, so a second start is refused and other commands pass the first
            // check of refusedUnreachable from here on.
            m_started = true;
            m_app->start();
            m_out.flush();
            return;
        case Verb::Set: {
            auto& field = controlOf<ui::EditField>(command.name, "an edit field");
            if (refusedUnreachable(field))
                return;
            if (field.readOnly()) {
                refuse(field.name() + " is read-only");
                return;
            }
            // Only the text is entered here; leaving the field is a separate exit command.
            perform([&field, &command] { field.userSetText(command.text); });
            return;
        }
        case Verb::Exit: {
            auto& field = controlOf<ui::EditField>(command.name, "an edit field");
            if (refusedUnreachable(field))
                return;
            perform([&field] { field.exit(); });
            return;
        }
        case Verb::Pick:
            pick(command);
            return;
        case Verb::Type: {
            auto& list = controlOf<ui::ListBox>(command.name, "a list");
            if (refusedUnreachable(list))
                return;
            perform([&list, &command] { list.userType(command.text); });
            return;
        }
        case Verb::Spin: {
            auto& spin = controlOf<ui::SpinButton>(command.name, "a spin button");
            if (refusedUnreachable(spin))
                return;
            // The position is passed on as the script gave it, with no range check here.
            perform([&spin, &command] { spin.setPosition(command.number); });
            return;
        }
        case Verb::Check: {
            auto& box = controlOf<ui::CheckBox>(command.name, "a check box");
            if (refusedUnreachable(box))
                return;
            perform([&box, &command] { box.setChecked(command.number == 1); });
            return;
        }
        case Verb::Click: {
            auto& button = controlOf<ui::Button>(command.name, "a button");
            if (refusedUnreachable(button))
                return;
            perform([&button] { button.click(); });
            return;
        }
        case Verb::Activate: {
            auto& form = controlOf<ui::Form>(command.name, "a window");
            if (refusedUnreachable(form))
                return;
            perform([&form] { form.activate(); });
            return;
        }
        case Verb::Resize:
            resize(command);
            return;
        case Verb::Close:
            if (!m_started) {
                refuse("the program has not started");
                return;
            }
            // Afterwards runScript asks finished(), so the script goes on if the program did not
            // end, for instance because the close was cancelled.
            m_app->close();
            m_out.flush();
            return;
        case Verb::Print:
            print(command);
            return;
        case Verb::Dump:
            dump();
            return;
    }
}

// A list's item, or a row of the planner's table: of the window FormPlan or of its grid. The
// waterfall's match lists take the match number.
void ScriptRunner::pick(const Command& command) {
    ui::Control& target = control(command.name);
    auto* grid = dynamic_cast<ui::StringGrid*>(&target);
    // Naming the window selects in its grid, but target remains the window, so reachability is
    // checked on FormPlan and not on the table.
    if (&target == &m_app->FormPlan)
        grid = &m_app->FormPlan.priceTable;
    // Must come before the general list case, which counts items from 0, while these two lists are
    // picked by match number from 1.
    if (&target == &m_app->FormWhy.MatchA || &target == &m_app->FormWhy.MatchB) {
        pickMatch(static_cast<ui::ListBox&>(target), command);
        return;
    }
    if (grid == nullptr) {
        auto& list = controlOf<ui::ListBox>(command.name, "a list");
        if (refusedUnreachable(list))
            return;
        if (!list.holds(command.number)) {
            const int count = static_cast<int>(list.items().size());
            refuse(list.name() + " has no item " + model::formatInteger(command.number) +
                   " (0 to " + model::formatInteger(count - 1) + ")");
            return;
        }
        perform([&list, &command] { list.userPick(command.number); });
        return;
    }
    if (refusedUnreachable(target))
        return;
    const int count = static_cast<int>(grid->rows().size());
    if (count == 0) {
        refuse(command.name + " has no rows");
        return;
    }
    // Rows count from 0: with 5 rows, 0 to 4 are accepted and 5 is refused.
    if (command.number < 0 || command.number >= count) {
        refuse(command.name + " has no row " + model::formatInteger(command.number) + " (0 to " +
               model::formatInteger(count - 1) + ")");
        return;
    }
    perform([grid, &command] { grid->userSelect(command.number); });
}

void ScriptRunner::pickMatch(ui::ListBox& list, const Command& command) {
    if (refusedUnreachable(list))
        return;
    const int count = static_cast<int>(list.items().size());
    // Handled apart because the range in the message below would read "1 to 0".
    if (count == 0) {
        refuse(command.name + " has no matches");
        return;
    }
    if (command.number < 1 || command.number > count) {
        refuse(command.name + " has no match " + model::formatInteger(command.number) + " (1 to " +
               model::formatInteger(count) + ")");
        return;
    }
    // Match numbers start at 1 and list items at 0, so match 3 is item 2.
    perform([&list, &command] { list.userPick(command.number - 1); });
}

void ScriptRunner::answer(const Command& command) {
    // The word "cancel" becomes an empty optional, which the platform treats as a cancelled
    // dialog. A file of that very name can be given as "./cancel".
    const auto path = [&command]() -> std::optional<std::string> {
        if (command.answer == "cancel")
            return std::nullopt;
        return command.answer;
    };
    switch (command.answerKind) {
        case AnswerKind::Open:
            m_platform.queueOpen(path());
            return;
        case AnswerKind::Save:
            m_platform.queueSave(path());
            return;
        case AnswerKind::Close:
            // The reader lets only yes, no and cancel through, so the last branch stands for
            // cancel.
            m_platform.queueClose(command.answer == "yes"  ? ui::CloseAnswer::Yes
                                  : command.answer == "no" ? ui::CloseAnswer::No
                                                           : ui::CloseAnswer::Cancel);
            return;
    }
}

void ScriptRunner::resize(const Command& command) {
    auto& form = controlOf<ui::Form>(command.name, "a window");
    // Only the chart window's content follows its size; the other windows have none to follow.
    if (&form != &m_app->Form3)
        throw ScriptError("only Form3 can be resized");
    // Both limits are allowed: 1 and 32767 pass, 0 and 32768 throw. This and the window check come
    // before the reachability test, so a wrong size is a script error even when the program has
    // not started.
    if (command.number < 1 || command.number > kMaxClientSize || command.number2 < 1 ||
        command.number2 > kMaxClientSize)
        throw ScriptError("a client area is 1 to " + model::formatInteger(kMaxClientSize) +
                          " pixels each way");
    if (refusedUnreachable(form))
        return;
    // The size goes to the image inside Form3, not to the window.
    perform([this, &command] { m_app->Form3.Image1.setSize(command.number, command.number2); });
}

// Five windows add values computed from the application's data to the general ones of
// propertiesOf. To show more for another window, add a branch here, and print and dump both pick
// it up.
std::vector<Property> ScriptRunner::properties(const ui::Control& target) {
    std::vector<Property> result = propertiesOf(target);
    std::vector<Property> own;
    if (&target == &m_app->FormPlan)
        own = plannerProperties(m_app->plan.table(), m_app->Form1.latinCaptions);
    else if (&target == &m_app->FormFit)
        own = fitProperties(m_app->fit, m_app->Form1.latinCaptions);
    else if (&target == &m_app->FormWhy)
        own = waterfallProperties(m_app->why.waterfall());
    else if (&target == &m_app->FormStadium)
        own = stadiumProperties(m_app->stadium.whatIf());
    else if (&target == &m_app->FormReview)
        own = reviewProperties(m_app->review.review());
    else
        return result;
    for (Property& property : own)
        result.push_back(std::move(property));
    // The appended properties would otherwise follow the general ones and break the name order
    // that dump prints. A control without extra properties returned earlier, in the order
    // propertiesOf gave.
    std::sort(result.begin(), result.end(),
              [](const Property& a, const Property& b) { return a.name < b.name; });
    return result;
}

void ScriptRunner::print(const Command& command) {
    const ui::Control& target = control(command.name);
    // No reachability test: hidden and disabled controls can be printed too. A property with
    // several lines prints one per output line, and one with no lines prints nothing.
    for (const Property& property : properties(target)) {
        if (property.name != command.property)
            continue;
        for (const std::string& line : property.lines)
            m_out << line << '\n';
        m_out.flush();
        return;
    }
    throw ScriptError("unknown property '" + command.property + "' of " + command.name);
}

void ScriptRunner::dump() {
    // Joining with '|' keeps a property on one line, as in "Edit22.Text=abc", and the sorted names
    // keep the order steady, so two dumps can be compared line by line.
    for (const auto& [name, target] : namedControls())
        for (const Property& property : properties(*target))
            m_out << name << '.' << property.name << '=' << joined(property.lines, '|') << '\n';
    m_out.flush();
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    ScriptRunner runner(out);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error message matches the line
    // in an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        // A byte-order mark some editors put before the first line.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        // Covers parsing and running alike, so mistakes found by the reader and by the runner are
        // reported the same way. Exceptions of other types pass through to the caller.
        try {
            if (const auto command = readCommand(line))
                runner.run(*command);
        } catch (const ScriptError& error) {
            // Flushed first, so that output from earlier commands comes before the error when both
            // streams go to the same place.
            out.flush();
            err << "script error: line " << number << ": " << error.what() << '\n';
            return 2;
        }
        // Asked after each line, since any action may end the program; the lines after that are
        // not read.
        if (runner.finished())
            return runner.exitStatus();
    }
    return 0;
}

}  // namespace zolta::tools
