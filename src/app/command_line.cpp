/*
 * Decides from the arguments and the environment whether the program goes on to its window, and in
 * which folder, or ends at once with a text and a status. The arguments are parsed into a
 * CommandLine and the environment is read into a StartEnvironment; planStart combines the two into
 * a StartPlan and reads no variable itself. It prints nothing: the text, its stream and the exit
 * status all travel in the plan. The remaining functions build messages for failures that show up
 * only after planning, in the same terminal language.
 */
#include "app/command_line.h"

#include <cstdlib>

#include "app/data_folder.h"
#include "app/program_identity.h"
#include "ui/file_io.h"
#include "ui/messages.h"
#include "ui/user_folders.h"

namespace zolta::app {
namespace {

// A usage fault ends the program with 2, as the script runner's script errors do; a start that
// cannot show its window ends with 1.
constexpr int kUsageStatus = 2;
// Also used when no per-user data folder can be worked out, so 1 is not limited to display faults.
constexpr int kNoWindowStatus = 1;

// Matched both as a whole argument and as the part before '='.
constexpr std::string_view kDataDirOption = "--data-dir";

// Both views refer to string literals, so a TerminalText owns nothing and the result of in() stays
// valid for the whole run.
struct TerminalText {
    std::string_view russian;
    std::string_view english;

    std::string_view in(TerminalLanguage language) const {
        return language == TerminalLanguage::Russian ? russian : english;
    }
};

// Adjacent literals join into one string, and only the comma after the last Russian line separates
// the two languages. An option added to one half has to be added to the other as well.
constexpr TerminalText kHelp{
    "Использование: zolta-tickets [--data-dir [ПАПКА]]\n"
    "Прогноз посещаемости и дохода от билетов для клуба в онлайн-игре ЗОЛТА.\n"
    "\n"
    "  --data-dir [ПАПКА]  работать в папке ПАПКА, которая создаётся при первом запуске;\n"
    "                      без ПАПКИ — в $XDG_DATA_HOME/zolta-tickets\n"
    "                      (обычно ~/.local/share/zolta-tickets), так запускает пункт меню\n"
    "  -h, --help          показать эту справку\n"
    "  -v, --version       показать версию\n"
    "\n"
    "Без --data-dir программа работает в текущей папке: там она хранит tools.dat,\n"
    "lat.dat, debug.zup, отчёты и справку. Файлы сезонов (*.kom) лежат там, где их\n"
    "сохранили. Программе нужен графический сеанс (X11 или Wayland); на сервере без\n"
    "экрана её запускают через xvfb-run: xvfb-run zolta-tickets\n",
    "Usage: zolta-tickets [--data-dir [FOLDER]]\n"
    "Attendance and ticket income forecast for a club in the online football-manager game ZOLTA.\n"
    "\n"
    "  --data-dir [FOLDER]  work in FOLDER, which is created on first use; without FOLDER\n"
    "                       in $XDG_DATA_HOME/zolta-tickets (usually\n"
    "                       ~/.local/share/zolta-tickets), as the menu entry starts it\n"
    "  -h, --help           show this help\n"
    "  -v, --version        show the version\n"
    "\n"
    "Without --data-dir the program works in the current directory: it keeps tools.dat,\n"
    "lat.dat, debug.zup, the reports and the manual there. Season files (*.kom) stay where\n"
    "they were saved. The program needs a graphical session (X11 or Wayland); on a server\n"
    "without a display start it through xvfb-run: xvfb-run zolta-tickets\n"};

constexpr TerminalText kNoDisplay{
    "zolta-tickets: нет графического сеанса (не заданы DISPLAY и WAYLAND_DISPLAY).\n",
    "zolta-tickets: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"};

constexpr TerminalText kDisplayUnreachable{
    "zolta-tickets: не удалось открыть окно, графический сеанс недоступен (см. выше).\n",
    "zolta-tickets: cannot open a window, the graphical session is out of reach (see above).\n"};

// Second half of two messages: it is appended to kNoDisplay and to kDisplayUnreachable, so both of
// those must end with a newline.
constexpr TerminalText kDisplayNeeded{
    "Программе нужен экран: запустите её в графическом сеансе, а на сервере без экрана —\n"
    "через xvfb-run: xvfb-run zolta-tickets\n",
    "The program needs a display: start it in a graphical session, or on a server without\n"
    "a display through xvfb-run: xvfb-run zolta-tickets\n"};

// The {} is filled by ui::fillIn, so both languages need the same number of placeholders.
constexpr TerminalText kUnknownArgument{
    "zolta-tickets: неизвестный аргумент «{}»\nСправка: zolta-tickets --help\n",
    "zolta-tickets: unknown argument '{}'\nHelp: zolta-tickets --help\n"};

constexpr TerminalText kEmptyDataDir{
    "zolta-tickets: после «--data-dir=» нужна папка\nСправка: zolta-tickets --help\n",
    "zolta-tickets: '--data-dir=' needs a folder\nHelp: zolta-tickets --help\n"};

constexpr TerminalText kNoHome{
    "zolta-tickets: неизвестна папка данных пользователя (не заданы XDG_DATA_HOME и HOME)\n",
    "zolta-tickets: no per-user data folder (neither XDG_DATA_HOME nor HOME is set)\n"};

// The folder is passed first and the reason second; both translations have to keep that order.
constexpr TerminalText kDataFolderFailure{"zolta-tickets: не удалось открыть папку данных {}: {}\n",
                                          "zolta-tickets: cannot use the data folder {}: {}\n"};

// An unset variable and one set to nothing both come back as an empty string, so callers test only
// for empty. The check for null is needed because a std::string must not be built from a null
// pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The toolkit names platforms with options after a colon ("xcb:nomitshm") and tries a list
// separated by semicolons in turn.
bool platformHasDisplay(std::string_view name, std::string_view display,
                        std::string_view waylandDisplay) {
    // "xcb:nomitshm" becomes "xcb"; without a colon find gives npos and the whole name stays.
    name = name.substr(0, name.find(':'));
    if (name == "xcb")
        return !display.empty();
    // A prefix test, so that names such as "wayland-egl" count as Wayland too.
    if (name.starts_with("wayland"))
        return !waylandDisplay.empty();
    // Any other platform, "offscreen" for example, is taken to need neither variable.
    return true;
}

// Builds a plan that ends the program: a set exitStatus is what marks it so, and dataFolder stays
// unset.
StartPlan endsWith(int status, std::string text, bool toStandardError, TerminalLanguage language) {
    StartPlan plan;
    plan.exitStatus = status;
    plan.text = std::move(text);
    plan.toStandardError = toStandardError;
    plan.language = language;
    return plan;
}

}  // namespace

// Reads from left to right. Help, version and an empty "--data-dir=" return at once, so whichever
// comes first decides and later arguments are not looked at. A repeated --data-dir or -platform
// overwrites the earlier value.
CommandLine parseCommandLine(std::span<const std::string> args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            line.action = CommandAction::ShowHelp;
            return line;
        }
        if (arg == "-v" || arg == "--version") {
            line.action = CommandAction::ShowVersion;
            return line;
        }
        if (arg == kDataDirOption) {
            // The program takes no other arguments, so a following one that is no option is
            // the folder.
            const bool folderFollows = i + 1 < args.size() && !args[i + 1].starts_with('-');
            // "--data-dir /srv/z" takes "/srv/z" and steps over it, while "--data-dir --help"
            // leaves "--help" for the next round and stores an empty string, which stands for the
            // default folder. A folder whose name starts with '-' can be given only in the '='
            // form.
            line.dataDir = folderFollows ? args[++i] : std::string();
        } else if (arg.starts_with(kDataDirOption) && arg[kDataDirOption.size()] == '=') {
            // The option is 10 characters long, so in "--data-dir=/srv" index 10 is '=' and the
            // folder starts at 11. "--data-directory" has 'e' at index 10 and goes to the others.
            line.dataDir = arg.substr(kDataDirOption.size() + 1);
            // Unlike the bare option, the '=' form does not fall back to the default folder:
            // nothing after the sign is a usage fault.
            if (line.dataDir->empty()) {
                line.action = CommandAction::Refuse;
                line.fault = arg;
                return line;
            }
        } else {
            // The value is noted for the display check, yet both words must still reach the
            // toolkit. The option is pushed here and i moves on, so the push below adds the value:
            // "-platform xcb" leaves both in others, in order. That push has to use args[i],
            // because arg still refers to the option. A trailing "-platform" is passed on alone.
            if ((arg == "-platform" || arg == "--platform") && i + 1 < args.size()) {
                line.others.push_back(arg);
                line.platform = args[++i];
            }
            line.others.push_back(args[i]);
        }
    }
    return line;
}

StartEnvironment readStartEnvironment() {
    StartEnvironment env;
    env.lcAll = environment("LC_ALL");
    env.lcMessages = environment("LC_MESSAGES");
    env.lang = environment("LANG");
    env.qpaPlatform = environment("QT_QPA_PLATFORM");
    env.display = environment("DISPLAY");
    env.waylandDisplay = environment("WAYLAND_DISPLAY");
    env.xdgDataHome = ui::dataHome();
    env.home = ui::homeFolder();
    return env;
}

// The first variable that is not empty decides alone: LC_ALL "en_US.UTF-8" with LANG "ru_RU.UTF-8"
// gives English. With all three empty the result is English too.
TerminalLanguage terminalLanguage(const StartEnvironment& env) {
    std::string_view locale = env.lcAll;
    if (locale.empty())
        locale = env.lcMessages;
    if (locale.empty())
        locale = env.lang;
    return locale.starts_with("ru") ? TerminalLanguage::Russian : TerminalLanguage::English;
}

// With no platform named, either display is enough. Otherwise one usable entry in the list
// suffices: for "wayland;xcb" with only DISPLAY set, the first entry fails and the second
// succeeds.
bool hasDisplay(std::string_view platform, std::string_view display,
                std::string_view waylandDisplay) {
    if (platform.empty())
        return !display.empty() || !waylandDisplay.empty();
    while (!platform.empty()) {
        const std::size_t end = platform.find(';');
        if (platformHasDisplay(platform.substr(0, end), display, waylandDisplay))
            return true;
        // Drops the entry and its semicolon. After the last entry there is no semicolon, so the
        // rest is removed whole and the loop ends.
        platform.remove_prefix(end == std::string_view::npos ? platform.size() : end + 1);
    }
    return false;
}

// Help, version and usage faults are settled before the display check, so they work on a machine
// without a screen.
StartPlan planStart(std::span<const std::string> args, const StartEnvironment& env) {
    const TerminalLanguage language = terminalLanguage(env);
    const CommandLine line = parseCommandLine(args);
    switch (line.action) {
        case CommandAction::ShowHelp:
            return endsWith(0, std::string(kHelp.in(language)), false, language);
        case CommandAction::ShowVersion:
            return endsWith(0, "zolta-tickets " + std::string(kProgramVersion) + "\n", false,
                            language);
        case CommandAction::Refuse:
            return endsWith(kUsageStatus, std::string(kEmptyDataDir.in(language)), true, language);
        case CommandAction::Run:
            break;
    }
    // Both choices are const strings that outlive the view, so the conditional yields a reference
    // and no temporary. Making one of them non-const or returning it by value would leave the view
    // dangling.
    const std::string_view platform = line.platform.empty() ? env.qpaPlatform : line.platform;
    if (!hasDisplay(platform, env.display, env.waylandDisplay))
        return endsWith(kNoWindowStatus,
                        std::string(kNoDisplay.in(language)).append(kDisplayNeeded.in(language)),
                        true, language);

    StartPlan plan;
    plan.language = language;
    plan.dataFolder = chooseDataFolder(line.dataDir, env.xdgDataHome, env.home);
    // No folder at all means the current directory and is fine; a folder that is present but empty
    // means neither variable gave one, and the start ends here instead of passing on an empty
    // path.
    if (plan.dataFolder && plan.dataFolder->empty())
        return endsWith(kNoWindowStatus, std::string(kNoHome.in(language)), true, language);
    return plan;
}

std::string unknownArgumentText(std::string_view argument, TerminalLanguage language) {
    return ui::fillIn(kUnknownArgument.in(language), {argument});
}

std::string dataFolderFailureText(const std::filesystem::path& folder, std::string_view reason,
                                  TerminalLanguage language) {
    return ui::fillIn(kDataFolderFailure.in(language), {ui::textOf(folder), reason});
}

std::string unreachableDisplayText(TerminalLanguage language) {
    return std::string(kDisplayUnreachable.in(language)).append(kDisplayNeeded.in(language));
}

}  // namespace zolta::app
