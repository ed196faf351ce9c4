// The program: the Qt front-end around the core. Start-up may show the open dialog before the
// main window appears; the event loop then runs until the program has ended.

#include <QApplication>

#include "app/application.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing the report, chart or manual window only hides it; the program ends by its own
    // shutdown, which the main window's close runs.
    QApplication::setQuitOnLastWindowClosed(false);

    zolta::qt::QtPlatform platform;
    zolta::app::Application app(platform);
    zolta::qt::FrontEnd frontEnd(app);
    platform.setParentWindow(&frontEnd.mainWindow());

    app.start();
    if (app.finished())
        return app.exitStatus();
    frontEnd.mainWindow().show();
    return QApplication::exec();
}
