// The command line and what the start decides before any window: which options are the
// program's, which are left for the toolkit, when there is no display, and which language the
// terminal gets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace zolta::app {
namespace {

// Runs tables of arguments and environment values through the steps that decide a start: splitting
// the arguments, judging whether a display is there, picking the terminal language, and planStart,
// which gives either an exit status with its text or a folder to run in. The first three steps are
// checked on their own, then planStart on its combined result. The planStart tests begin from the
// environment desktop() returns and take away or change one thing at a time, so the altered field
// explains the outcome. No state passes from one test to another.
struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    CommandAction action;
    // Absent and empty differ: nullopt means the option was not given, while an empty string means
    // it came without a folder. The refused "--data-dir=" leaves an empty string as well, so only
    // the action tells it from a bare "--data-dir".
    std::optional<std::string> dataDir;
    std::string platform;
    // What is left over, in its original order. A platform option is read into the platform field
    // and still kept here with its value, because the toolkit has to see it too.
    std::vector<std::string> others;
};

TEST(CommandLine, TakesItsOwnOptionsAndLeavesTheRestForTheToolkit) {
    // A word after "--data-dir" is its folder only if it does not look like an option: with
    // "--data-dir -style fusion" the folder stays empty and both words go to the toolkit. Help
    // outranks a refusal, so "-h" before an empty "--data-dir=" still shows help and leaves
    // dataDir unset. Names must match whole, which is why "--data-directory" passes through as a
    // stray argument.
    const ParseCase cases[] = {
        {"Nothing", {}, CommandAction::Run, std::nullopt, "", {}},
        {"DataDirAlone", {"--data-dir"}, CommandAction::Run, "", "", {}},
        {"DataDirWithFolder", {"--data-dir", "/srv/z"}, CommandAction::Run, "/srv/z", "", {}},
        {"DataDirEquals", {"--data-dir=rel/z"}, CommandAction::Run, "rel/z", "", {}},
        {"DataDirBeforeAnOption",
         {"--data-dir", "-style", "fusion"},
         CommandAction::Run,
         "",
         "",
         {"-style", "fusion"}},
        {"EmptyEquals", {"--data-dir="}, CommandAction::Refuse, "", "", {}},
        {"HelpWinsOverTheRest",
         {"--bogus", "-h", "--data-dir="},
         CommandAction::ShowHelp,
         std::nullopt,
         "",
         {"--bogus"}},
        {"LongHelp", {"--help"}, CommandAction::ShowHelp, std::nullopt, "", {}},
        {"Version", {"-v"}, CommandAction::ShowVersion, std::nullopt, "", {}},
        {"Platform",
         {"-platform", "offscreen", "--data-dir"},
         CommandAction::Run,
         "",
         "offscreen",
         {"-platform", "offscreen"}},
        {"DoubleDashPlatform",
         {"--platform", "xcb"},
         CommandAction::Run,
         std::nullopt,
         "xcb",
         {"--platform", "xcb"}},
        {"StrayArguments",
         {"season.kom", "--data-directory"},
         CommandAction::Run,
         std::nullopt,
         "",
         {"season.kom", "--data-directory"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.dataDir, c.dataDir);
        EXPECT_EQ(line.platform, c.platform);
        EXPECT_EQ(line.others, c.others);
    }
}

TEST(CommandLine, NoDisplayMeansTheXAndWaylandPlatformsWithoutTheirDisplay) {
    struct Case {
        const char* name;
        const char* platform;
        const char* display;
        const char* wayland;
        bool usable;
    };
    // An empty platform accepts either display, while a named one needs its own: xcb with only
    // wayland-0 set is unusable. Options after a colon and suffixes such as "-egl" do not change
    // which display is needed. In a list one workable entry is enough, so "wayland;xcb" runs with
    // just ":0". Platforms outside these two families need neither variable.
    const Case cases[] = {
        {"DefaultWithNeither", "", "", "", false},
        {"DefaultWithX", "", ":0", "", true},
        {"DefaultWithWayland", "", "", "wayland-0", true},
        {"XcbWithoutX", "xcb", "", "wayland-0", false},
        {"XcbWithOptions", "xcb:nomitshm", ":1", "", true},
        {"WaylandWithoutWayland", "wayland", ":0", "", false},
        {"WaylandEgl", "wayland-egl", "", "wayland-0", true},
        {"ListFallsBackToX", "wayland;xcb", ":0", "", true},
        {"ListWithNeither", "wayland;xcb", "", "", false},
        {"Offscreen", "offscreen", "", "", true},
        {"FrameBuffer", "linuxfb", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasDisplay(c.platform, c.display, c.wayland), c.usable);
    }
}

TEST(CommandLine, TerminalLanguageFollowsTheMessagesLocale) {
    struct Case {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        TerminalLanguage language;
    };
    // The first non-empty value decides, in the order lcAll, lcMessages, lang. "C.UTF-8" in
    // lcMessages therefore gives English even though lang is Russian. The language part counts and
    // not the territory, so ru_UA is Russian as well.
    const Case cases[] = {
        {"Unset", "", "", "", TerminalLanguage::English},
        {"RussianLang", "", "", "ru_RU.UTF-8", TerminalLanguage::Russian},
        {"MessagesOverLang", "", "C.UTF-8", "ru_RU.UTF-8", TerminalLanguage::English},
        {"AllOverTheRest", "ru_UA.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", TerminalLanguage::Russian},
        {"OtherLanguage", "", "", "de_DE.UTF-8", TerminalLanguage::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEnvironment env;
        env.lcAll = c.lcAll;
        env.lcMessages = c.lcMessages;
        env.lang = c.lang;
        EXPECT_EQ(terminalLanguage(env), c.language);
    }
}

// A desktop session: X11, Russian messages, a home folder.
StartEnvironment desktop() {
    StartEnvironment env;
    // Set alone, with no lcAll or lcMessages above it, this is enough to make the planned texts
    // Russian.
    env.lang = "ru_RU.UTF-8";
    env.display = ":0";
    env.home = "/home/fan";
    return env;
}

TEST(CommandLine, HelpVersionAndRefusalsEndBeforeTheWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        bool toStandardError;
        // Only the beginning is compared, so the rest of the text, such as the number after the
        // program's name, can change without touching this table.
        const char* starts;
    };
    const Case cases[] = {
        {"Help", {"--help"}, 0, false, "Использование: zolta-tickets [--data-dir [ПАПКА]]\n"},
        {"Version", {"--version"}, 0, false, "zolta-tickets "},
        {"EmptyDataDir", {"--data-dir="}, 2, true, "zolta-tickets: после «--data-dir=»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartPlan plan = planStart(c.args, desktop());
        // An assertion that stops the test, since the next line dereferences the optional and that
        // is undefined when it is empty.
        ASSERT_TRUE(plan.exitStatus.has_value());
        EXPECT_EQ(*plan.exitStatus, c.status);
        EXPECT_EQ(plan.toStandardError, c.toStandardError);
        EXPECT_TRUE(plan.text.starts_with(c.starts)) << plan.text;
    }
}

TEST(CommandLine, WithoutADisplayTheStartEndsWithStatusOneAndNamesXvfbRun) {
    StartEnvironment env = desktop();
    // desktop() sets no Wayland display either, so clearing this one leaves the default platform
    // with nothing to open on.
    env.display.clear();
    env.lang = "en_GB.UTF-8";
    const StartPlan plan = planStart({}, env);
    ASSERT_TRUE(plan.exitStatus.has_value());
    EXPECT_EQ(*plan.exitStatus, 1);
    EXPECT_TRUE(plan.toStandardError);
    EXPECT_TRUE(plan.text.starts_with("zolta-tickets: no graphical session")) << plan.text;
    EXPECT_NE(plan.text.find("xvfb-run zolta-tickets"), std::string::npos);
    // Help needs no display.
    EXPECT_EQ(planStart(std::vector<std::string>{"--help"}, env).exitStatus, 0);
    // Nor does an offscreen start, asked for on the command line or in the environment.
    EXPECT_FALSE(planStart(std::vector<std::string>{"-platform", "offscreen"}, env).exitStatus);
    env.qpaPlatform = "offscreen";
    // An empty exitStatus means the start goes on. The check is for presence, so even a planned
    // exit with status 0 would fail it.
    EXPECT_FALSE(planStart({}, env).exitStatus);
}

TEST(CommandLine, RunsInTheFolderTheOptionChooses) {
    const StartEnvironment env = desktop();
    // No option gives no folder at all, which leaves the program in the current directory.
    EXPECT_EQ(planStart({}, env).dataFolder, std::nullopt);
    EXPECT_EQ(planStart(std::vector<std::string>{"--data-dir"}, env).dataFolder,
              std::filesystem::path("/home/fan/.local/share/zolta-tickets"));
    EXPECT_EQ(planStart(std::vector<std::string>{"--data-dir", "/tmp/z"}, env).dataFolder,
              std::filesystem::path("/tmp/z"));

    StartEnvironment homeless = env;
    // With no home and no XDG data folder in the environment, a bare "--data-dir" has nothing to
    // resolve against, so the start ends with status 1. The same option with a folder named would
    // not need either.
    homeless.home.clear();
    const StartPlan plan = planStart(std::vector<std::string>{"--data-dir"}, homeless);
    EXPECT_EQ(plan.exitStatus, 1);
    EXPECT_NE(plan.text.find("XDG_DATA_HOME"), std::string::npos);
}

}  // namespace
}  // namespace zolta::app
