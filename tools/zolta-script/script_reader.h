#pragma once
// Turns one line of a user-action script into a command. The reader knows the command words and
// their arguments; whether a named control or property exists is the runner's business.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zolta::tools {

// A mistake in the script itself: the run stops with exit status 2.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

enum class Verb {
    Answer,
    Start,
    Set,
    Exit,
    Pick,
    Type,
    Spin,
    Check,
    Click,
    Activate,
    Resize,
    Close,
    Print,
    Dump
};

enum class AnswerKind { Open, Save, Close };

struct Command {
    Verb verb = Verb::Start;
    std::string name;      // control or window; for print the part before the last dot
    std::string property;  // print only
    std::string text;      // set and type: the rest of the line after one blank
    // answer: a path (the rest of the line) or "cancel" for open and save; "yes", "no" or
    // "cancel" for close.
    AnswerKind answerKind = AnswerKind::Open;
    std::string answer;
    int number = 0;   // pick: index, spin: position, check: 0 or 1, resize: width
    int number2 = 0;  // resize: height
};

// Nothing for a blank line or a line starting with '#'; throws ScriptError for anything that is
// not a command.
std::optional<Command> readCommand(std::string_view line);

}  // namespace zolta::tools
