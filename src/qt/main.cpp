// The program: the Qt front-end around the core. The command line and the display are settled
// before the toolkit starts, so --help, --version and a start without a display need no window.
// Start-up may show the open dialog before the main window appears; the event loop then runs
// until the program has ended.

#include <QApplication>
#include <QStringList>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/program_identity.h"
#include "app/side_files.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"
#include "qt/toolkit_translations.h"
#include "qt/window_system_guard.h"

namespace {

// The arguments the toolkit left after taking its own options.
std::vector<std::string> argumentsLeftByToolkit() {
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> left;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        left.push_back(arguments[i].toStdString());
    return left;
}

}  // namespace

int main(int argc, char* argv[]) {
    using zolta::app::kDesktopId;
    using zolta::app::kProgramVersion;

    const zolta::app::StartEnvironment environment = zolta::app::readStartEnvironment();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const zolta::app::StartPlan plan = zolta::app::planStart(arguments, environment);
    if (plan.exitStatus) {
        (plan.toStandardError ? std::cerr : std::cout) << plan.text;
        return *plan.exitStatus;
    }
    if (plan.dataFolder) {
        const std::string reason = zolta::app::enterDataFolder(*plan.dataFolder);
        if (!reason.empty()) {
            std::cerr << zolta::app::dataFolderFailureText(*plan.dataFolder, reason, plan.language);
            return 1;
        }
    }

    std::optional<zolta::qt::WindowSystemGuard> guard(std::in_place, plan.language);
    QApplication application(argc, argv);
    guard.reset();
    const std::vector<std::string> left =
        zolta::app::parseCommandLine(argumentsLeftByToolkit()).others;
    if (!left.empty()) {
        std::cerr << zolta::app::unknownArgumentText(left.front(), plan.language);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("zolta-tickets"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
    // Ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopId.data(), kDesktopId.size()));
    // Closing the report, chart or manual window only hides it; the program ends by its own
    // shutdown, which the main window's close runs.
    QApplication::setQuitOnLastWindowClosed(false);
    // The caption mode is the one start-up reads from the same marker file.
    const bool latinCaptions = zolta::app::hasLatinMarker();
    const zolta::qt::ToolkitTranslations translations(latinCaptions);

    zolta::qt::QtPlatform platform;
    platform.setLatinCaptions(latinCaptions);
    zolta::app::Application app(platform);
    if (plan.dataFolder)
        app.startupShutdown.setSeasonHome(environment.home);
    zolta::qt::FrontEnd frontEnd(app, zolta::qt::WindowPlaces::userFile());
    platform.setParentWindow(&frontEnd.mainWindow());

    app.start();
    if (app.finished())
        return app.exitStatus();
    frontEnd.mainWindow().show();
    return QApplication::exec();
}
