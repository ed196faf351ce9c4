// Loaded into a Qt Widgets program before it starts (LD_PRELOAD): when the program's first window
// has painted, the process ends at once, so the time from its start to its exit is the time to
// its first paint. With FIRST_PAINT_REPORT naming a file, the painted window's size is written
// there first, as "width height".

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr)
            return false;
        m_painted = true;
        reportSize(*widget->window());
        // Queued behind the rest of this paint, which draws the whole window.
        QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    static void reportSize(const QWidget& window) {
        const char* path = std::getenv("FIRST_PAINT_REPORT");
        if (path == nullptr)
            return;
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%d %d\n", window.width(), window.height());
            std::fclose(file);
        }
    }

    bool m_painted = false;
};

void installFirstPaintExit() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintExit(application));
}

}  // namespace

// Registered as the library is loaded, before the program's main; it runs inside the
// construction of the program's QApplication.
Q_COREAPP_STARTUP_FUNCTION(installFirstPaintExit)
