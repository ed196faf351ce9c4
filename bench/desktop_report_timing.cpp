// zolta_desktop_report_timing [TURNS] [plain]: the extended season report (or with `plain` the
// plain one) on the 98-match season as the desktop program's user sees it: from the press of
// "HTML" to the end of the first paint of the report window's page, in the real windows
// (offscreen). This is the figure the browser edition's
// own press-to-frame time compares with; zolta_report_timing times the core's part alone. It
// prints the median of TURNS turns (20) after as many untimed ones, each report window closed
// before the next press as a user closes it.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTextBrowser>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "qt/front_end.h"
#include "scratch_folder.h"
#include "turn_times.h"

namespace {

// Notes each paint of the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& watched) { watched.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

    bool painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace zolta;
    const int turns = argc > 1 ? std::max(1, std::stoi(argv[1])) : 20;
    const bool extended = !(argc > 2 && std::string(argv[2]) == "plain");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's remarks on every raised window would bury the figure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // The reports are written into a scratch folder, as zolta_report_timing writes them.
    const bench::ScratchFolder scratch;
    bench::QuietPlatform platform;
    app::Application app(platform);
    qt::FrontEnd frontEnd(app);
    app.start();
    bench::fillSeason(app);
    app.perform([&app] { app.Form1.UpDown1.setPosition(app.Season.MatchCount); });
    app.perform([&app, extended] { app.Form1.CheckBox1.setChecked(extended); });
    frontEnd.mainWindow().show();
    QApplication::processEvents();

    auto* button = frontEnd.mainWindow().findChild<QAbstractButton*>(QStringLiteral("Button4"));
    auto* page = frontEnd.reportWindow().findChild<QTextBrowser*>();
    if (button == nullptr || page == nullptr) {
        std::fprintf(stderr, "the main window has no HTML button or the report window no page\n");
        return 1;
    }
    PaintWatch watch(*page->viewport());

    std::vector<double> times;
    for (int turn = 0; turn < 2 * turns; ++turn) {
        watch.painted = false;
        const auto start = std::chrono::steady_clock::now();
        button->click();
        // The paint runs inside the event that delivers it, so the loop ends once it is done.
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        frontEnd.reportWindow().close();
        QApplication::processEvents();
    }
    const bench::TurnTimes took = bench::readTurns(times, turns);
    std::printf(
        "%s report on 98 matches, pressed to painted in the desktop's windows: %.3f ms "
        "(median of %d turns after as many; the first took %.3f ms)\n",
        extended ? "extended" : "plain", took.median, turns, took.first);
    return platform.errors == 0 ? 0 : 1;
}
