#pragma once
// The program's command line and what the start decides before any window: the help, the
// version, a start without a display, and the folder the program works in. The texts go to the
// terminal in its language (Russian or English), since the caption mode is not known yet.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolta::app {

enum class CommandAction { Run, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    // Set by --data-dir: the folder given, or empty for the per-user default folder.
    std::optional<std::string> dataDir;
    // The toolkit's platform asked for with -platform, which it prefers to QT_QPA_PLATFORM.
    std::string platform;
    // The arguments that are not the program's own, in their order: the toolkit takes its own
    // options from them, and whatever it leaves is refused.
    std::vector<std::string> others;
    // For Refuse: the argument at fault.
    std::string fault;
};

// The arguments without the program's name.
CommandLine parseCommandLine(std::span<const std::string> args);

// What the start depends on in the environment, read once by the program.
struct StartEnvironment {
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
    std::string qpaPlatform;
    std::string display;
    std::string waylandDisplay;
    std::string xdgDataHome;
    std::string home;
};

StartEnvironment readStartEnvironment();

enum class TerminalLanguage { Russian, English };

// Russian when the messages' locale (LC_ALL, then LC_MESSAGES, then LANG) is a Russian one.
TerminalLanguage terminalLanguage(const StartEnvironment& env);

// Whether the toolkit can open a window: not when its platform is the X11 or the Wayland one
// (or the default, which is one of them) and no display of that kind is named.
bool hasDisplay(std::string_view platform, std::string_view display,
                std::string_view waylandDisplay);

struct StartPlan {
    // Set when the program ends before its window opens, with the text to print.
    std::optional<int> exitStatus;
    std::string text;
    bool toStandardError = false;
    // The folder to work in; none for the current directory.
    std::optional<std::filesystem::path> dataFolder;
    TerminalLanguage language = TerminalLanguage::English;
};

StartPlan planStart(std::span<const std::string> args, const StartEnvironment& env);

// "zolta-tickets: unknown argument ARG" with the hint to --help.
std::string unknownArgumentText(std::string_view argument, TerminalLanguage language);
// The data folder could not be made or entered.
std::string dataFolderFailureText(const std::filesystem::path& folder, std::string_view reason,
                                  TerminalLanguage language);
// The toolkit found no usable display after all (one named but not reachable); its own
// messages before this one say why.
std::string unreachableDisplayText(TerminalLanguage language);

}  // namespace zolta::app
