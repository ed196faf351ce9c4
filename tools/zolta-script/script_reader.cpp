/*
 * Parses one script line into a Command by cutting off the first word and choosing the argument
 * rules by it. The verbs answer, set and type keep the rest of the line as raw text, blanks
 * included; the others split it into words and check their count. Bad input leaves as a
 * ScriptError whose text is a usage line or names the wrong word. No state is kept between lines,
 * so a line's meaning never depends on earlier ones.
 */
#include "zolta-script/script_reader.h"

#include <cstdint>
#include <vector>

#include "model/number_text.h"
#include "ui/convert_error.h"

namespace zolta::tools {
namespace {

// The first word of `rest` (up to a blank), with `rest` moved past it and the one blank after it.
std::string_view takeWord(std::string_view& rest) {
    // Without a blank, end is npos: the whole rest is the word and nothing remains. Only one blank
    // is dropped, so "Edit1  x" gives "Edit1" and leaves " x", which lets set and type keep
    // leading blanks in their text.
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

std::vector<std::string_view> words(std::string_view rest) {
    std::vector<std::string_view> result;
    while (!rest.empty()) {
        const std::string_view word = takeWord(rest);
        // Two blanks in a row make takeWord return an empty word; skipping it lets arguments be
        // spaced freely. The words are views into the script line and must not outlive it.
        if (!word.empty())
            result.push_back(word);
    }
    return result;
}

// Turns the conversion error into a ScriptError, the one type that runScript catches, and names
// the argument by `what`, as in "index 'x' is not a whole number".
int number(std::string_view word, std::string_view what) {
    try {
        return model::parseInteger(word);
    } catch (const ui::ConvertError&) {
        throw ScriptError(std::string(what) + " '" + std::string(word) + "' is not a whole number");
    }
}

void expectCount(const std::vector<std::string_view>& args, std::size_t count,
                 std::string_view usage) {
    if (args.size() != count)
        throw ScriptError("usage: " + std::string(usage));
}

// The control name, then the rest of the line after one blank: empty or with blanks of its own.
Command nameAndText(Verb verb, std::string_view rest, std::string_view usage) {
    Command command;
    command.verb = verb;
    command.name = std::string(takeWord(rest));
    if (command.name.empty())
        throw ScriptError("usage: " + std::string(usage));
    command.text = std::string(rest);
    return command;
}

Command answerCommand(std::string_view rest) {
    Command command;
    command.verb = Verb::Answer;
    const std::string_view kind = takeWord(rest);
    // Taken whole, so a path may contain blanks. For close it must match exactly: "yes" with a
    // trailing blank is a usage error.
    command.answer = std::string(rest);
    if (kind == "open" || kind == "save") {
        command.answerKind = kind == "open" ? AnswerKind::Open : AnswerKind::Save;
        if (command.answer.empty())
            throw ScriptError("usage: answer " + std::string(kind) + " PATH|cancel");
        return command;
    }
    if (kind == "close") {
        command.answerKind = AnswerKind::Close;
        if (command.answer != "yes" && command.answer != "no" && command.answer != "cancel")
            throw ScriptError("usage: answer close yes|no|cancel");
        return command;
    }
    throw ScriptError("usage: answer open|save|close ANSWER");
}

}  // namespace

std::optional<Command> readCommand(std::string_view line) {
    // std::getline leaves the carriage return of a CRLF line end; left in place, it would become
    // part of the last argument.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#')
        return std::nullopt;
    std::string_view rest = line.substr(first);
    const std::string_view verb = takeWord(rest);

    if (verb == "answer")
        return answerCommand(rest);
    // Handled before the split into words, which would lose the blanks in the text. "set Edit1"
    // alone is valid and gives an empty text.
    if (verb == "set")
        return nameAndText(Verb::Set, rest, "set NAME TEXT");
    if (verb == "type")
        return nameAndText(Verb::Type, rest, "type NAME TEXT");

    const std::vector<std::string_view> args = words(rest);
    Command command;
    if (verb == "start" || verb == "close" || verb == "dump") {
        expectCount(args, 0, verb);
        command.verb = verb == "start" ? Verb::Start : verb == "close" ? Verb::Close : Verb::Dump;
        return command;
    }
    if (verb == "exit" || verb == "click" || verb == "activate") {
        expectCount(args, 1, std::string(verb) + " NAME");
        command.verb = verb == "exit" ? Verb::Exit : verb == "click" ? Verb::Click : Verb::Activate;
        command.name = std::string(args[0]);
        return command;
    }
    if (verb == "pick" || verb == "spin") {
        const bool pick = verb == "pick";
        expectCount(args, 2, pick ? "pick NAME INDEX" : "spin NAME POSITION");
        command.verb = pick ? Verb::Pick : Verb::Spin;
        command.name = std::string(args[0]);
        command.number = number(args[1], pick ? "index" : "position");
        return command;
    }
    if (verb == "check") {
        expectCount(args, 2, "check NAME 0|1");
        // Compared as text, so "01" or "true" is refused although the first would parse as a
        // number.
        if (args[1] != "0" && args[1] != "1")
            throw ScriptError("usage: check NAME 0|1");
        command.verb = Verb::Check;
        command.name = std::string(args[0]);
        command.number = args[1] == "1" ? 1 : 0;
        return command;
    }
    if (verb == "resize") {
        expectCount(args, 3, "resize NAME W H");
        command.verb = Verb::Resize;
        command.name = std::string(args[0]);
        command.number = number(args[1], "width");
        command.number2 = number(args[2], "height");
        return command;
    }
    if (verb == "print") {
        expectCount(args, 1, "print NAME.PROPERTY");
        const std::string_view target = args[0];
        // The last dot divides, because a control name can hold a dot itself:
        // "Form2.CppWebBrowser1.Text" gives the name "Form2.CppWebBrowser1" and the property
        // "Text". A dot at either end would leave one part empty and is refused.
        const std::size_t dot = target.rfind('.');
        if (dot == std::string_view::npos || dot == 0 || dot + 1 == target.size())
            throw ScriptError("usage: print NAME.PROPERTY");
        command.verb = Verb::Print;
        command.name = std::string(target.substr(0, dot));
        command.property = std::string(target.substr(dot + 1));
        return command;
    }
    throw ScriptError("unknown command '" + std::string(verb) + "'");
}

}  // namespace zolta::tools
